#pragma once

#include <QObject>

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

private:
    static void handle(int signal);
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vantle
