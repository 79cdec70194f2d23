#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vantle {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly QCoreApplication::quit()
// through a self-pipe, so destructors run and stores close cleanly.
class SignalQuitter : public QObject
{
    Q_OBJECT

public:
    explicit SignalQuitter(QObject* parent = nullptr);
    ~SignalQuitter() override;

    // The application's own way out (it may finish work first); without
    // one, the event loop ends at once.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    static void handle(int signal);
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_quit;
};

} // namespace vantle
