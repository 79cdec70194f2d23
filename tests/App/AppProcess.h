#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vantle::test {

// A private session bus (dbus-daemon) for the length of a test.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    [[nodiscard]] const QString& address() const { return m_address; }
    // Whether some process owns `name` on this bus.
    [[nodiscard]] bool hasOwner(const QString& name) const;

private:
    QProcess m_daemon;
    QString m_address;
};

// The application binary started in folders of its own, its stderr collected.
// Any QML fault it logged (a TypeError, a binding loop) fails the running test
// when the process object goes.
class AppProcess
{
public:
    enum class Tour { seen, firstLaunch };

    // `busAddress` empty: no session bus at all. The folders' preferences
    // record the welcome tour as seen, so the window shows no tour over
    // what a test looks at, unless the test asks for a first launch.
    AppProcess(const QString& root, const QString& busAddress, const QString& platform, Tour tour = Tour::seen);
    ~AppProcess();

    // Changes one variable of the environment the process starts with.
    void setEnvironment(const QString& name, const QString& value);
    // Turns on the lines of a logging category ("vantle.notch.frames.debug=true"), before start().
    void addLoggingRule(const QString& rule);
    // Turns on the main window's input, focus and rest lines ("Window
    // input", "Window focus: …", "Window at rest"; see RunningAppWindow.h).
    void logWindowRests() { addLoggingRule(QStringLiteral("vantle.window.rest.debug=true")); }
    void start(const QStringList& arguments);
    // Sends SIGTERM.
    void terminate() { m_process.terminate(); }
    // Waits for the process to end; its exit code, or -1 when it did not end in time.
    int waitForExit(int timeoutMs = 20000);
    // Waits until stderr holds `text`. The program's start (every QML module,
    // the first frame drawn in software) took over 20 s with an x11 test on
    // every core of a loaded machine; the wait ends as soon as the text shows.
    bool waitForOutput(const QString& text, int timeoutMs = 60000);
    [[nodiscard]] QString output();
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    // Under X11: the id of the main window (the largest of the process's
    // visible windows; the notch's is another) and its size; empty when
    // none showed in time.
    QString mainWindow(int timeoutMs = 10000, int* width = nullptr, int* height = nullptr);
    // Under X11: activates the main window (the largest of the process's
    // visible windows; the notch's is another) and clicks at a point given
    // as fractions of its width and height. False when no window showed.
    bool clickInMainWindow(double x, double y, int timeoutMs = 10000);

private:
    QProcess m_process;
    QString m_output;
    bool m_started = false;
};

} // namespace vantle::test
