/*
 * Runs FeedbackClient against local servers and checks both sides of the exchange: the request
 * that arrives, and the result or FeedbackError the caller gets. TestHttpServer records its hits
 * per path, so a test awaits the call first and inspects the headers, query or body afterwards.
 * TestRawServer stands in where the peer stalls, hangs up or sends something other than HTTP. The
 * client's calls are coroutines, driven to their end by await or, where an error is expected, by
 * failureOf.
 */
#include "FeedbackTestSupport.h"

#include "support/TestRawServer.h"

#include <QRegularExpression>

namespace vantle {
namespace {

using namespace std::chrono_literals;
using test::clientFor;
using test::entryJson;
using test::failureOf;
using test::json;
using Case = FeedbackError::Case;
using Code = QHttpServerResponse::StatusCode;

TEST(FeedbackClient, ListSignsTheRequestAndDecodes)
{
    test::TestHttpServer server;
    server.add(test::kFeedbackPath, [](const QHttpServerRequest&) {
        return json("{\"entries\":[" + entryJson("a") + "," + entryJson("b", "feedback") + "],\"remaining\":2}");
    });
    const FeedbackClient client = clientFor(server.url(test::kFeedbackPath));
    const FeedbackProtocol::ListResult list = test::await(client.list());
    ASSERT_EQ(list.entries.size(), 2);
    EXPECT_EQ(list.entries[1].kind, FeedbackKind::feedback);
    // The answer has no resets_at, so the allowance holds the remaining count of 2 and no reset
    // time.
    EXPECT_EQ(list.allowance, (FeedbackAllowance { 2, std::nullopt }));

    const auto& hit = server.hits[test::kFeedbackPath].front();
    EXPECT_EQ(hit.method, QHttpServerRequest::Method::Get);
    EXPECT_EQ(hit.url.path(), test::kFeedbackPath);
    EXPECT_FALSE(hit.url.hasQuery());
    // The key is 64 lowercase hex digits, the same form FeedbackIdentityTest demands of a token.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(QString::fromLatin1(hit.header("X-Feedback-Key"))).hasMatch());
    EXPECT_EQ(hit.header("Accept"), QByteArray("application/json"));
}

TEST(FeedbackClient, RequestsStartedTogetherCarryOneToken)
{
    test::TestHttpServer server;
    server.add(test::kFeedbackPath, [](const QHttpServerRequest&) { return json("{\"entries\":[],\"remaining\":5}"); });
    const FeedbackClient client = clientFor(server.url(test::kFeedbackPath));
    // A QCoro task starts running when it is called, so both requests are begun before the first
    // is awaited. Awaiting each call in turn would not test two requests that need the token at
    // the same time.
    QCoro::Task<FeedbackProtocol::ListResult> first = client.list();
    QCoro::Task<FeedbackProtocol::ListResult> second = client.list();
    test::await(std::move(first));
    test::await(std::move(second));
    // Fatal, because the next line indexes both hits.
    ASSERT_EQ(server.count(test::kFeedbackPath), 2);
    EXPECT_EQ(server.hits[test::kFeedbackPath][0].header("X-Feedback-Key"), server.hits[test::kFeedbackPath][1].header("X-Feedback-Key"));
}

TEST(FeedbackClient, SubmitBodyHasOnlyWhatIsKnown)
{
    test::TestHttpServer server;
    server.add(test::kFeedbackPath,
        [](const QHttpServerRequest&) { return json("{\"entry\":" + entryJson("n") + ",\"remaining\":4}", Code::Created); });
    // No app version is given here and no screenshot below, so those two keys must be left out of
    // the body altogether, not sent as null or empty.
    const FeedbackClient bare(server.url(test::kFeedbackPath), test::memoryIdentity(), std::nullopt, QStringLiteral("Test OS (6.1)"));
    const auto submitted = test::await(bare.submit(FeedbackKind::bug, QStringLiteral("T"), QStringLiteral("D"), std::nullopt));
    EXPECT_EQ(submitted.entry.id, QStringLiteral("n"));
    EXPECT_EQ(submitted.allowance.remaining, 4);
    const auto& hit = server.hits[test::kFeedbackPath].front();
    EXPECT_EQ(hit.method, QHttpServerRequest::Method::Post);
    EXPECT_EQ(hit.header("Content-Type"), QByteArray("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(hit.body).object();
    // QJsonObject returns its keys sorted, so the expected list is in alphabetical order, not the
    // order of writing.
    EXPECT_EQ(body.keys(), (QStringList { "description", "kind", "os_version", "title" }));

    const FeedbackClient full = clientFor(server.url(test::kFeedbackPath));
    // The first two bytes are not valid UTF-8 and could not travel as plain JSON text; decoding
    // the base64 must give back exactly the same bytes.
    test::await(full.submit(FeedbackKind::feedback, QStringLiteral("T"), QStringLiteral("D"), QByteArray("\xff\xd8jpeg")));
    const QJsonObject withAll = QJsonDocument::fromJson(server.hits[test::kFeedbackPath][1].body).object();
    EXPECT_EQ(withAll.value("app_version").toString(), QStringLiteral("2.1 (340)"));
    EXPECT_EQ(QByteArray::fromBase64(withAll.value("screenshot").toString().toLatin1()), QByteArray("\xff\xd8jpeg"));
    EXPECT_EQ(withAll.value("kind").toString(), QStringLiteral("feedback"));
}

TEST(FeedbackClient, StatusesAndBodiesOverTheWire)
{
    // The status is judged before the body's code: daily-limit counts with 429, but with 400, 404
    // or 413 the status alone picks the error. A 429 without readable JSON becomes the general
    // tooManyRequests, and a 200 whose body is an array, not an object, becomes server(200).
    const struct {
        Code code;
        QByteArray body;
        FeedbackError expected;
    } cases[] = {
        { Code::TooManyRequests, R"({"code":"daily-limit","resets_at":"2026-12-20T08:00:00.000+0000"})",
            FeedbackError::dailyLimit(test::utc(2026, 12, 20, 8)) },
        { Code::TooManyRequests, "slow down", FeedbackError(Case::tooManyRequests) },
        { Code::BadRequest, R"({"code":"daily-limit"})", FeedbackError(Case::invalidEntry) },
        { Code::NotFound, R"({"code":"daily-limit"})", FeedbackError(Case::notFound) },
        { Code::PayloadTooLarge, R"({"code":"daily-limit"})", FeedbackError(Case::screenshotTooLarge) },
        { Code::ServiceUnavailable, "", FeedbackError::server(503) },
        { Code::Ok, "[]", FeedbackError::server(200) },
    };
    for (const auto& [code, body, expected] : cases) {
        test::TestHttpServer server;
        // The handler runs later, during the request, and so takes its own copies of the row's
        // status and body.
        server.add(test::kFeedbackPath, [code = code, body = body](const QHttpServerRequest&) { return json(body, code); });
        const FeedbackError got = failureOf(clientFor(server.url(test::kFeedbackPath)).list());
        EXPECT_TRUE(got == expected) << int(code) << ": " << got.errorDescription().toStdString();
    }
    // An undecodable submission answer is server(200) whatever its status.
    test::TestHttpServer server;
    server.add(test::kFeedbackPath, [](const QHttpServerRequest&) { return json("{\"entry\":{},\"remaining\":1}", Code::Created); });
    EXPECT_TRUE(
        failureOf(clientFor(server.url(test::kFeedbackPath)).submit(FeedbackKind::bug, QStringLiteral("T"), QStringLiteral("D"), {}))
        == FeedbackError::server(200));
}

TEST(FeedbackClient, ScreenshotIdIsOneEncodedQueryValue)
{
    test::TestHttpServer server;
    server.add(test::kFeedbackPath, [](const QHttpServerRequest& request) {
        // A request without the screenshot parameter gets a 404, so a misnamed parameter fails the
        // await below.
        return request.query().hasQueryItem(QStringLiteral("screenshot")) ? QHttpServerResponse("image/jpeg", QByteArray("bytes"))
                                                                          : json("{}", Code::NotFound);
    });
    // The endpoint already has a query of its own; the client must replace it, as the full
    // comparison of the query below shows.
    const FeedbackClient client = clientFor(server.url(test::kFeedbackPath + QStringLiteral("?old=1")));
    EXPECT_EQ(test::await(client.screenshot(QStringLiteral("a b/c&d=e"))), QByteArray("bytes"));
    const auto& hit = server.hits[test::kFeedbackPath].front();
    EXPECT_EQ(hit.url.path(), test::kFeedbackPath);
    // Escaping keeps the ID in one piece. With a bare & the server would read the value as ending
    // at c and take d=e for a second parameter.
    EXPECT_EQ(hit.url.query(QUrl::FullyEncoded), QStringLiteral("screenshot=a%20b%2Fc%26d%3De"));
}

TEST(FeedbackClient, TransferFailures)
{
    // Both limits are cut to 300 ms so that the two calls to the stalling server end quickly.
    const FeedbackTimeouts quick { 300ms, 300ms };
    test::TestRawServer stall(test::TestRawServer::Mode::Stall);
    EXPECT_TRUE(failureOf(clientFor(stall.url(test::kFeedbackPath), quick).list()) == FeedbackError(Case::offline));
    EXPECT_TRUE(
        failureOf(clientFor(stall.url(test::kFeedbackPath), quick).submit(FeedbackKind::bug, QStringLiteral("T"), QStringLiteral("D"), {}))
        == FeedbackError(Case::offline));
    // Bytes that are no HTTP, then a hang-up: the transfer broke off, offline.
    test::TestRawServer garbage(test::TestRawServer::Mode::Garbage);
    EXPECT_TRUE(failureOf(clientFor(garbage.url(test::kFeedbackPath)).list()) == FeedbackError(Case::offline));
    test::TestRawServer closing(test::TestRawServer::Mode::Close);
    EXPECT_TRUE(failureOf(clientFor(closing.url(test::kFeedbackPath)).list()) == FeedbackError(Case::offline));
    test::TestRawServer endless(test::TestRawServer::Mode::Endless);
    // This mode is expected to end as server(200), like an undecodable body, and not as offline.
    EXPECT_TRUE(failureOf(clientFor(endless.url(test::kFeedbackPath)).list()) == FeedbackError::server(200));

    // No endpoint, or one that is not HTTPS: offline, and nothing is sent.
    EXPECT_TRUE(failureOf(clientFor(std::nullopt).list()) == FeedbackError(Case::offline));
    EXPECT_TRUE(failureOf(clientFor(QUrl(QStringLiteral("http://feedback.example.net/feedback"))).list()) == FeedbackError(Case::offline));
}

TEST(FeedbackClient, TokenNeverFollowsARedirectElsewhere)
{
    test::TestHttpServer elsewhere;
    // The second server would give a perfectly good list, so a client that followed the redirect
    // would succeed and the failure expected below would not come.
    elsewhere.reply(test::kFeedbackPath, "{\"entries\":[],\"remaining\":5}");
    test::TestHttpServer server;
    const QUrl away = elsewhere.url(test::kFeedbackPath);
    server.add(test::kFeedbackPath, [away](const QHttpServerRequest&) {
        QHttpServerResponse response(Code::Found);
        response.addHeader("Location", away.toEncoded());
        return response;
    });
    // Refused before anything is sent elsewhere; the reply is a failure.
    const FeedbackError error = failureOf(clientFor(server.url(test::kFeedbackPath)).list());
    EXPECT_FALSE(error == FeedbackError::server(-1));
    // The token travels in a request header, so a count of zero shows that it did not reach the
    // other server.
    EXPECT_EQ(elsewhere.count(test::kFeedbackPath), 0);
}

} // namespace
} // namespace vantle
