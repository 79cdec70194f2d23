#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace vantle::test {

// A TCP server on 127.0.0.1 that misbehaves the way real services do: it
// holds the connection without a word, answers bytes that are not HTTP,
// hangs up at once, or sends a 200 whose body never ends. `Reply` writes
// the given bytes as they are (a whole HTTP answer) and hangs up.
class TestRawServer
{
public:
    enum class Mode { Stall, Garbage, Close, Endless, Reply };

    // A whole HTTP/1.1 answer of status 200 with this JSON body.
    [[nodiscard]] static QByteArray okReply(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n" + body;
    }

    explicit TestRawServer(Mode mode, QByteArray garbage = QByteArrayLiteral("this is not HTTP\r\n\r\n"))
        : m_mode(mode)
        , m_garbage(std::move(garbage))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }
    ~TestRawServer() { m_server.close(); }

    [[nodiscard]] QUrl url(const QString& path = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    int connections = 0;

private:
    void answer(QTcpSocket* socket)
    {
        socket->readAll();
        if (socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        switch (m_mode) {
        case Mode::Stall:
            break;
        case Mode::Garbage:
        case Mode::Reply:
            socket->write(m_garbage);
            socket->disconnectFromHost();
            break;
        case Mode::Close:
            socket->abort();
            socket->deleteLater();
            break;
        case Mode::Endless: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
            auto* timer = new QTimer(socket);
            QPointer<QTcpSocket> guard(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [guard] {
                if (!guard || guard->state() != QAbstractSocket::ConnectedState)
                    return;
                const QByteArray chunk(64 * 1024, ' ');
                guard->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            });
            timer->start(1);
            break;
        }
        }
    }

    Mode m_mode;
    QByteArray m_garbage;
    QTcpServer m_server;
};

} // namespace vantle::test
