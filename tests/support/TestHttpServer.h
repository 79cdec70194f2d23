/*
 * Answers HTTP requests on a loopback port with replies a test sets up beforehand. The shortcuts
 * for fixed bodies and for error codes both go through add, which registers a handler that first
 * records the request and then builds the answer. Handlers run from the Qt event loop, so a test
 * must spin it before it looks at the records.
 */
#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QList>
#include <QUrl>

#include <functional>
#include <map>

namespace vantle::test {

// A Qt HTTP server on 127.0.0.1 whose routes record what reached them.
class TestHttpServer
{
public:
    using Make = std::function<QHttpServerResponse(const QHttpServerRequest&)>;

    struct Hit {
        QByteArray body;
        QByteArray ingestKey;
        QHttpServerRequest::Method method = QHttpServerRequest::Method::Unknown;
        QUrl url; // path and query as requested
        QList<QPair<QByteArray, QByteArray>> headers;

        // The first header of that name (names compare without case).
        [[nodiscard]] QByteArray header(const QByteArray& name) const
        {
            for (const auto& [key, value] : headers)
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            return {};
        }
    };

    // No port is given, so the system picks a free one, and url builds addresses from it.
    TestHttpServer() { port = server.listen(QHostAddress::LocalHost); }

    void add(const QString& path, Make make)
    {
        server.route(path, [this, path, make](const QHttpServerRequest& request) {
            // Filed under the route's path, not the requested one: /a?x=2 on route /a counts for
            // /a, while the url keeps x=2. It is stored before make runs, so make already sees it.
            hits[path] << Hit { request.body(), request.value("X-Ingest-Key"), request.method(), request.url(), request.headers() };
            return make(request);
        });
    }
    void reply(const QString& path, QByteArray body, QByteArray type = "application/json")
    {
        add(path, [body, type](const QHttpServerRequest&) { return QHttpServerResponse(type, body); });
    }
    void fail(const QString& path, QHttpServerResponse::StatusCode code)
    {
        add(path, [code](const QHttpServerRequest&) { return QHttpServerResponse("text/plain", QByteArray("no"), code); });
    }
    [[nodiscard]] QUrl url(const QString& path = {}) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)); }
    [[nodiscard]] qsizetype count(const QString& path) const
    {
        const auto found = hits.find(path);
        return found == hits.end() ? 0 : found->second.size();
    }

    QHttpServer server;
    quint16 port = 0;
    std::map<QString, QList<Hit>> hits;
};

} // namespace vantle::test
