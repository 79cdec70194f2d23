/*
 * Follows reports from the local crash folder and the event queue to an HTTP endpoint.
 * ReportingConfig supplies the endpoint and key, and HttpReportingClient posts below that
 * endpoint, crash files to "crashes" and events as JSON to "events". Switching crash collection on
 * starts the upload of pending files, while events are sent in batches and dropped as long as
 * analytics is off. The client signals the end of an upload, and the tests wait for that before
 * they look at the server's hits or the folder.
 */
#include "Platform/Paths.h"
#include "Platform/Reporting/CrashHandler.h"
#include "Platform/Reporting/HttpReportingClient.h"
#include "Platform/Reporting/ReportingConfig.h"

#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle {
namespace {

struct ConfigCase {
    const char* text;
    bool usable;
};

TEST(ReportingConfigParse, AcceptsOnlyHttpsOrLoopbackEndpoints)
{
    // Plain http passes only for a loopback address. "localhost.example.net" merely begins like a
    // local name, so the whole host has to be judged. User info in the URL is refused even with
    // https. The key is optional, as the second case shows, but the endpoint must be a string
    // inside an object.
    const ConfigCase cases[] = {
        { R"({"endpoint":"https://ingest.example.net/v1","ingestKey":"pub-1"})", true },
        { R"({"endpoint":"http://127.0.0.1:8080"})", true },
        { R"({"endpoint":"http://[::1]:8080"})", true },
        { R"({"endpoint":"http://ingest.example.net"})", false },
        { R"({"endpoint":"http://localhost.example.net"})", false },
        { R"({"endpoint":"ftp://ingest.example.net"})", false },
        { R"({"endpoint":"https://user:pw@ingest.example.net"})", false },
        { R"({"endpoint":42})", false },
        { R"({"ingestKey":"pub-1"})", false },
        { R"(["https://ingest.example.net"])", false },
        { "not json", false },
    };
    for (const ConfigCase& c : cases)
        EXPECT_EQ(ReportingConfig::parse(c.text).has_value(), c.usable) << c.text;
    EXPECT_EQ(ReportingConfig::parse(cases[0].text)->ingestKey, QStringLiteral("pub-1"));
}

TEST(ReportingConfigParse, FindTakesTheFirstFolderHoldingTheFile)
{
    QTemporaryDir root;
    const QString empty = root.filePath(QStringLiteral("empty"));
    const QString packaged = root.filePath(QStringLiteral("packaged"));
    QDir().mkpath(empty);
    QDir().mkpath(packaged);
    // A folder without the file gives no config rather than a default one.
    EXPECT_FALSE(ReportingConfig::find({ empty }));
    QFile file(QDir(packaged).filePath(QStringLiteral("reporting.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"endpoint":"https://ingest.example.net"})");
    file.close();
    // The folders are tried in list order, and one without the file is passed over.
    const auto found = ReportingConfig::find({ empty, packaged });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->endpoint, QUrl(QStringLiteral("https://ingest.example.net")));
}

class HttpReportingClientTest : public ::testing::Test
{
protected:
    // The crash folder must exist before writeReport puts a file there. The endpoint carries a
    // path of its own, to which the client adds "/crashes" or "/events".
    HttpReportingClientTest()
    {
        crashes = Paths::crashReportsDir();
        Paths::ensureDirectory(crashes, 0700);
        config.endpoint = server.url(QStringLiteral("/ingest"));
        config.ingestKey = QStringLiteral("public-key");
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. The file is closed
    // when the function ends, so the text is on disk before a client reads it.
    void writeReport(const QString& name, const QByteArray& text)
    {
        QFile file(QDir(crashes).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Must be the first member, since the initializer of idFile asks it for a path.
    test::TemporaryXdg xdg;
    test::TestHttpServer server;
    ReportingConfig config;
    QString crashes;
    QString idFile = xdg.path(QStringLiteral("state/Vantle/analytics-id"));
};

TEST_F(HttpReportingClientTest, UploadsPendingCrashReportsOnceCollectionIsOnAndKeepsFailedOnes)
{
    server.reply(QStringLiteral("/ingest/crashes"), "ok", "text/plain");
    writeReport(QStringLiteral("crash-1-10.txt"), "version: 1\ncause: SIGSEGV (11)\n");
    HttpReportingClient client(config, crashes, idFile);
    // Connected before collection is switched on, because that call starts the upload.
    QSignalSpy sent(&client, &HttpReportingClient::crashReportSent);
    client.setCrashCollectionEnabled(true);
    ASSERT_TRUE(sent.wait());
    // The second argument of the signal tells whether the upload succeeded. After a success the
    // file is gone from the folder.
    EXPECT_TRUE(sent.constFirst().at(1).toBool());
    EXPECT_TRUE(CrashHandler::pendingReports(crashes).isEmpty());
    const auto& hits = server.hits[QStringLiteral("/ingest/crashes")];
    ASSERT_EQ(hits.size(), 1);
    // The body is the file's text unchanged.
    EXPECT_EQ(hits[0].body, QByteArray("version: 1\ncause: SIGSEGV (11)\n"));
    EXPECT_EQ(hits[0].ingestKey, QByteArray("public-key"));

    test::TestHttpServer failing;
    failing.fail(QStringLiteral("/crashes"), QHttpServerResponse::StatusCode::InternalServerError);
    ReportingConfig down = config;
    // This endpoint has no path, so the request arrives at "/crashes".
    down.endpoint = failing.url();
    writeReport(QStringLiteral("crash-2-11.txt"), "version: 1\n");
    HttpReportingClient later(down, crashes, idFile);
    QSignalSpy failed(&later, &HttpReportingClient::crashReportSent);
    later.setCrashCollectionEnabled(true);
    ASSERT_TRUE(failed.wait());
    EXPECT_FALSE(failed.constFirst().at(1).toBool());
    // An error answer from the server leaves the report in the folder for a later try.
    EXPECT_EQ(CrashHandler::pendingReports(crashes).size(), 1);
}

TEST_F(HttpReportingClientTest, SendsEventsOnlyWhileAnalyticsIsOnAndResetForgetsTheInstallation)
{
    server.reply(QStringLiteral("/ingest/events"), "{}");
    HttpReportingClient client(config, crashes, idFile);
    // Without a delay a batch leaves as soon as the event loop runs, but not inside logEvent
    // itself.
    client.setFlushDelay(0);
    QSignalSpy sent(&client, &HttpReportingClient::eventsSent);

    client.logEvent(QStringLiteral("dropped"), {});
    // An event logged while analytics is off is not kept for later.
    EXPECT_EQ(client.queuedEvents(), 0);

    client.setAnalyticsCollectionEnabled(true);
    client.logEvent(QStringLiteral("page_viewed"), { { QStringLiteral("section"), QStringLiteral("home") } });
    ASSERT_TRUE(sent.wait());
    // A reference, so the second request shows up in it further down.
    const auto& hits = server.hits[QStringLiteral("/ingest/events")];
    ASSERT_EQ(hits.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(hits[0].body).object();
    const QString firstId = body.value(QStringLiteral("installId")).toString();
    EXPECT_FALSE(firstId.isEmpty());
    const QJsonObject event = body.value(QStringLiteral("events")).toArray().at(0).toObject();
    EXPECT_EQ(event.value(QStringLiteral("name")).toString(), QStringLiteral("page_viewed"));
    EXPECT_EQ(event.value(QStringLiteral("parameters")).toObject().value(QStringLiteral("section")).toString(), QStringLiteral("home"));
    // The installation id must not be readable by the group or by others.
    EXPECT_EQ(QFileInfo(idFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // A reset drops what is queued and the id: the next batch has a new one.
    client.logEvent(QStringLiteral("queued"), {});
    // The event loop has not run since logEvent, so the queued event cannot have been sent yet.
    client.resetAnalyticsData();
    EXPECT_EQ(client.queuedEvents(), 0);
    EXPECT_FALSE(QFile::exists(idFile));
    client.logEvent(QStringLiteral("after_reset"), {});
    ASSERT_TRUE(sent.wait());
    ASSERT_EQ(hits.size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(hits[1].body).object();
    EXPECT_NE(second.value(QStringLiteral("installId")).toString(), firstId);
    // One event only: "queued" did not slip into the batch that carries "after_reset".
    EXPECT_EQ(second.value(QStringLiteral("events")).toArray().size(), 1);
}

} // namespace
} // namespace vantle
