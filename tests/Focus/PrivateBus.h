/*
 * Runs a private dbus-daemon and puts fake services on it, so code that speaks D-Bus can be tested
 * against canned answers. A test starts the bus, checks that it came up and hands its address to a
 * fake service, which opens its own connection from a worker thread. Calls sent over the bus reach
 * that thread, are recorded under a mutex and get the reply function's answer, while the test
 * thread reads the record back.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>

#include <mutex>
#include <vector>

namespace vantle::test {

// A session bus of our own (dbus-daemon) for the life of the object, so the
// tests never reach the desktop's services.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        // The daemon prints its address on standard output, so the first line read is the address
        // to connect to. On a timeout it stays empty, which is what ok() reports.
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("vantle-test-client"));
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

    [[nodiscard]] bool ok() const { return !m_address.isEmpty(); }
    [[nodiscard]] QString address() const { return m_address; }
    [[nodiscard]] QDBusConnection client() const { return QDBusConnection::connectToBus(m_address, QStringLiteral("vantle-test-client")); }

private:
    QProcess m_daemon;
    QString m_address;
};

// Answers every call to one object path of one service name and records it,
// on a thread of its own so that blocking calls from the test thread get an
// answer.
class FakeBusService
{
public:
    struct Call {
        QString member;
        QList<QVariant> arguments;
    };

    FakeBusService(
        const QString& address, const QString& service, const QString& path, std::function<QVariant(const QString& member)> reply)
        : m_reply(std::move(reply))
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        // Blocks until the lambda has run on the worker thread, so m_registered is settled before
        // the constructor returns. The object goes in before the service name, so no caller finds
        // the name without its answerer.
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, address, service, path] {
                m_object = new Recorder(this);
                m_connectionName = QStringLiteral("fake-") + service;
                QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
                bus.registerVirtualObject(path, m_object);
                m_registered = bus.registerService(service);
            },
            Qt::BlockingQueuedConnection);
    }
    ~FakeBusService()
    {
        // The recorder lives on the worker thread, so it is deleted there, after the connection
        // that routes calls to it is closed. This needs a running event loop, hence quit() comes
        // later.
        QMetaObject::invokeMethod(
            &m_anchor,
            [this] {
                QDBusConnection::disconnectFromBus(m_connectionName);
                delete m_object;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    [[nodiscard]] bool registered() const { return m_registered; }
    [[nodiscard]] std::vector<Call> calls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }
    [[nodiscard]] std::vector<QString> members() const
    {
        std::vector<QString> result;
        for (const Call& call : calls())
            result.push_back(call.member);
        return result;
    }

private:
    class Recorder final : public QDBusVirtualObject
    {
    public:
        explicit Recorder(FakeBusService* owner)
            : m_owner(owner)
        { }
        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            {
                // Recorded before the reply leaves, so a caller that has its answer finds the call
                // in calls(). The lock ends before m_reply runs, which lets a reply function use
                // calls() without a deadlock.
                const std::lock_guard lock(m_owner->m_mutex);
                m_owner->m_calls.push_back({ message.member(), message.arguments() });
            }
            connection.send(message.createReply(m_owner->m_reply(message.member())));
            return true;
        }

    private:
        FakeBusService* m_owner;
    };

    struct Anchor : QObject {
        using QObject::QObject;
    };

    std::function<QVariant(const QString&)> m_reply;
    QThread m_thread;
    Anchor m_anchor;
    Recorder* m_object = nullptr;
    QString m_connectionName;
    bool m_registered = false;
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

} // namespace vantle::test
