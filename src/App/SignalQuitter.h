#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vantle {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly end of the event loop
// through a self-pipe, so destructors run and stores close cleanly. The
// notifier runs on the GUI thread's loop, which a modal dialog's loop runs
// too, so a signal is also taken while a start-up error is on screen.
class SignalQuitter : public QObject
{
    Q_OBJECT

public:
    explicit SignalQuitter(QObject* parent = nullptr);
    ~SignalQuitter() override;

    // The application's own way out (it may finish work first), for once its
    // main loop runs; until then every running loop ends at once:
    // QCoreApplication::quit() does nothing before exec(), and a modal
    // dialog of the start-up runs its own loop.
    // Before it is set, a signal that no loop takes within a moment ends
    // the process at once (the start-up may be busy on the GUI thread).
    void setQuit(std::function<void()> quit);
    // A signal came before the application's way out was set.
    [[nodiscard]] bool quitRequested() const { return m_requested; }

private:
    static void handle(int signal);
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_quit;
    bool m_requested = false;
};

} // namespace vantle
