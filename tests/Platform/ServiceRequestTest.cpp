#include "Platform/Network/ServiceRequest.h"
#include "Platform/UserDefaults.h"

#include "support/TestHttpServer.h"
#include "support/TestRawServer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

using Outcome = ServiceReply::Outcome;
using namespace std::chrono_literals;

ServiceReply sent(const ServiceRequest& request)
{
    return test::await(request.send());
}

TEST(ServiceRequest, SendsMethodHeadersAndBodyAndKeepsTheAnswerWhole)
{
    test::TestHttpServer server;
    server.add(QStringLiteral("/feedback"), [](const QHttpServerRequest&) {
        return QHttpServerResponse("application/json", QByteArray(" {\"ok\": true}\n"), QHttpServerResponse::StatusCode::Created);
    });
    ServiceRequest request(server.url(QStringLiteral("/feedback")));
    request.setMethod("POST").setHeader("X-Feedback-Key", "a").setHeader("x-feedback-key", "b").setBody("{}");
    const ServiceReply reply = sent(request);
    EXPECT_EQ(reply.outcome, Outcome::Answered);
    EXPECT_TRUE(reply.isSuccess());
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, QByteArray(" {\"ok\": true}\n"));
    ASSERT_EQ(server.count(QStringLiteral("/feedback")), 1);
    const auto& hit = server.hits[QStringLiteral("/feedback")].front();
    EXPECT_EQ(hit.method, QHttpServerRequest::Method::Post);
    EXPECT_EQ(hit.body, QByteArray("{}"));
    EXPECT_EQ(hit.header("X-Feedback-Key"), QByteArray("b"));
}

TEST(ServiceRequest, AnErrorStatusIsAnAnswerWithItsBody)
{
    test::TestHttpServer server;
    server.add(QStringLiteral("/gone"), [](const QHttpServerRequest&) {
        return QHttpServerResponse("application/json", QByteArray("{\"code\":\"x\"}"), QHttpServerResponse::StatusCode::NotFound);
    });
    server.fail(QStringLiteral("/broken"), QHttpServerResponse::StatusCode::InternalServerError);
    const ServiceReply gone = sent(ServiceRequest(server.url(QStringLiteral("/gone"))));
    EXPECT_EQ(gone.outcome, Outcome::Answered);
    EXPECT_EQ(gone.status, 404);
    EXPECT_EQ(gone.body, QByteArray("{\"code\":\"x\"}"));
    EXPECT_FALSE(gone.isSuccess());
    const ServiceReply broken = sent(ServiceRequest(server.url(QStringLiteral("/broken"))));
    EXPECT_EQ(broken.outcome, Outcome::Answered);
    EXPECT_EQ(broken.status, 500);
}

TEST(ServiceRequest, RefusesAddressesThatAreNotHttpsOrLoopbackWithoutSending)
{
    for (const char* address : { "http://services.example.net/changelog", "ftp://127.0.0.1/changelog",
             "https://user:secret@services.example.net/x", "not a url" }) {
        const ServiceReply reply = sent(ServiceRequest(QUrl(QString::fromLatin1(address))));
        EXPECT_EQ(reply.outcome, Outcome::Offline) << address;
        EXPECT_EQ(reply.status, 0) << address;
    }
}

TEST(ServiceRequest, TransferFailuresAreOffline)
{
    test::TestRawServer stalling(test::TestRawServer::Mode::Stall);
    ServiceRequest slow(stalling.url(QStringLiteral("/changelog")));
    slow.setTransferTimeout(200ms);
    EXPECT_EQ(sent(slow).outcome, Outcome::Offline);
    EXPECT_EQ(stalling.connections, 1);

    test::TestRawServer closing(test::TestRawServer::Mode::Close);
    EXPECT_EQ(sent(ServiceRequest(closing.url(QStringLiteral("/changelog")))).outcome, Outcome::Offline);

    // Nothing listens on a port just freed.
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/changelog").arg(port));
    EXPECT_EQ(sent(ServiceRequest(nobody)).outcome, Outcome::Offline);
}

TEST(ServiceRequest, AnAnswerThatIsNotHttpFails)
{
    test::TestRawServer garbage(test::TestRawServer::Mode::Garbage);
    const ServiceReply reply = sent(ServiceRequest(garbage.url(QStringLiteral("/changelog"))));
    EXPECT_NE(reply.outcome, Outcome::Answered);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(reply.body.isEmpty());
}

TEST(ServiceRequest, ABodyPastTheCapIsDroppedWhetherAnnouncedOrEndless)
{
    test::TestHttpServer server;
    server.reply(QStringLiteral("/big"), QByteArray(4096, 'x'), "text/plain");
    ServiceRequest big(server.url(QStringLiteral("/big")));
    big.setMaxBodySize(1024);
    const ServiceReply announced = sent(big);
    EXPECT_EQ(announced.outcome, Outcome::TooLarge);
    EXPECT_EQ(announced.status, 200);
    EXPECT_TRUE(announced.body.isEmpty());
    big.setMaxBodySize(4096);
    EXPECT_EQ(sent(big).outcome, Outcome::Answered);

    test::TestRawServer endless(test::TestRawServer::Mode::Endless);
    ServiceRequest stream(endless.url(QStringLiteral("/changelog")));
    stream.setMaxBodySize(256 * 1024);
    EXPECT_EQ(sent(stream).outcome, Outcome::TooLarge);
}

TEST(ServiceRequest, FollowsRedirectsOnlyWithinTheSameOrigin)
{
    test::TestHttpServer elsewhere;
    elsewhere.reply(QStringLiteral("/stolen"), "{}");
    test::TestHttpServer server;
    server.reply(QStringLiteral("/moved"), "{\"here\":1}");
    const QUrl away = elsewhere.url(QStringLiteral("/stolen"));
    const QUrl moved = server.url(QStringLiteral("/moved"));
    auto redirect = [](const QUrl& to) {
        return [to](const QHttpServerRequest&) {
            QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
            response.addHeader("Location", to.toEncoded());
            return response;
        };
    };
    server.add(QStringLiteral("/away"), redirect(away));
    server.add(QStringLiteral("/near"), redirect(moved));

    const ServiceReply near = sent(ServiceRequest(server.url(QStringLiteral("/near"))).setHeader("X-Feedback-Key", "k"));
    EXPECT_TRUE(near.isSuccess());
    EXPECT_EQ(near.body, QByteArray("{\"here\":1}"));

    const ServiceReply refused = sent(ServiceRequest(server.url(QStringLiteral("/away"))).setHeader("X-Feedback-Key", "k"));
    EXPECT_FALSE(refused.isSuccess());
    EXPECT_EQ(elsewhere.count(QStringLiteral("/stolen")), 0);
}

TEST(ServiceRequest, EndpointPrefersTheUserDefaultOverTheBuildsHost)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    const auto built = ServiceRequest::serviceUrl(QStringLiteral("/changelog"));
    if (ServiceRequest::serviceHost().isEmpty())
        EXPECT_FALSE(built);
    else
        EXPECT_EQ(built->toString(), QStringLiteral("https://") + ServiceRequest::serviceHost() + QStringLiteral("/changelog"));
    EXPECT_EQ(ServiceRequest::endpoint(defaults, QStringLiteral("releaseNotes.endpoint"), QStringLiteral("/changelog")), built);
    defaults.setString(QStringLiteral("releaseNotes.endpoint"), QStringLiteral(" http://127.0.0.1:9/changelog "));
    EXPECT_EQ(ServiceRequest::endpoint(defaults, QStringLiteral("releaseNotes.endpoint"), QStringLiteral("/changelog")),
        QUrl(QStringLiteral("http://127.0.0.1:9/changelog")));
}

} // namespace
} // namespace vantle
