/*
 * Checks release notes on their way from an HTTP endpoint through the client and its cache to the
 * model that shows them. Local test servers play the good, broken, slow, silent and endless
 * services. The client returns releases or an error and stores a body only when it is usable; the
 * model starts from that stored body, and a refresh then replaces it or marks it as cached data.
 * The client tests use the fixture's cache on disk, while the model tests give each scenario an
 * in-memory store.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "Persistence/ApplicationSupportStore.h"
#include "Persistence/InMemoryKeyValueStore.h"

#include "ReleaseNotesFixtures.h"
#include "support/TestHttpServer.h"
#include "support/TestRawServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace std::chrono_literals;

const QString kPath = QStringLiteral("/changelog");

// GoogleTest builds a new fixture for each test, so routes, recorded hits and cached bodies do not
// carry over from one test to another.
class ReleaseNotesClientTest : public ::testing::Test
{
protected:
    ReleaseNotesClient client(std::chrono::milliseconds timeout = 20s) const
    {
        // Every client made here shares the fixture's store, so what one client fetched can be
        // read back through a second one.
        return ReleaseNotesClient(server.url(kPath), cache, timeout);
    }
    ReleaseNotesClient::Fetched fetch(const ReleaseNotesClient& from) const { return test::await(from.fetchReleases()); }
    [[nodiscard]] QByteArray cacheFile() const
    {
        // Reads the file itself and not through the store, so the tests also pin its place and
        // name on disk. A missing file and an empty one both give an empty array.
        QFile file(xdg.path(QStringLiteral("cache/Vantle/ReleaseNotes/releases.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the cache, so it is constructed first and destroyed last; cacheFile looks
    // for the store's file beneath it.
    test::TemporaryXdg xdg;
    test::TestHttpServer server;
    std::shared_ptr<SecureKeyValueStore> cache
        = std::make_shared<ApplicationSupportStore>(QStringLiteral("Vantle/ReleaseNotes"), ApplicationSupportStore::Base::Cache);
};

TEST_F(ReleaseNotesClientTest, AGoodDocumentIsReturnedInOrderAndCachedByteForByte)
{
    const QByteArray body = test::document({ { "2.0.0", "minor" }, { "2.1.0", "patch" }, { "1.9.0", "major" } });
    server.reply(kPath, body);
    EXPECT_TRUE(client().cachedReleases().isEmpty());
    const auto fetched = fetch(client());
    ASSERT_FALSE(fetched.error);
    ASSERT_EQ(fetched.releases.size(), 3);
    EXPECT_EQ(fetched.releases[1].version, QStringLiteral("2.1.0"));
    EXPECT_EQ(cacheFile(), body); // whitespace and the ignored key included
    // This client has fetched nothing itself: its releases come from decoding the stored body, and
    // they must equal the fetched ones.
    EXPECT_EQ(client().cachedReleases(), fetched.releases);
    const auto& hit = server.hits[kPath].front();
    EXPECT_EQ(hit.method, QHttpServerRequest::Method::Get);
    EXPECT_EQ(hit.header("Accept"), QByteArray("application/json"));
}

TEST_F(ReleaseNotesClientTest, UnusableAnswersFailAsServerAndKeepThePreviousCache)
{
    const QByteArray good = test::document({ { "1.0.0", "minor" } });
    // All three cases run against this one stored body, so a case that overwrote or removed it
    // would show in the comparison after its fetch.
    cache->write(ReleaseNotesClient::kCacheKey, good);
    // Well-formed JSON that still fails, because the level is written with a capital letter.
    const QByteArray major = R"({"releases":[{"version":"2.0.0","date":"2025-01-01","level":"Major"}]})";
    server.reply(QStringLiteral("/major"), major);
    server.reply(QStringLiteral("/garbage"), "<html>busy</html>", "text/html");
    server.fail(QStringLiteral("/missing"), QHttpServerResponse::StatusCode::NotFound);
    // The error carries the HTTP status even when that was a success: a 200 whose body cannot be
    // decoded is server(200), not offline.
    const std::pair<QString, ReleaseNotesError> cases[] = {
        { QStringLiteral("/major"), ReleaseNotesError::server(200) },
        { QStringLiteral("/garbage"), ReleaseNotesError::server(200) },
        { QStringLiteral("/missing"), ReleaseNotesError::server(404) },
    };
    for (const auto& [path, error] : cases) {
        const auto fetched = fetch(ReleaseNotesClient(server.url(path), cache));
        EXPECT_EQ(fetched.error, error) << path.toStdString();
        EXPECT_TRUE(fetched.releases.isEmpty()) << path.toStdString();
        EXPECT_EQ(cacheFile(), good) << path.toStdString();
    }
    EXPECT_EQ(ReleaseNotesError::server(404).errorDescription(), QStringLiteral("Vantle couldn't load release notes right now."));
    EXPECT_EQ(ReleaseNotesError::server(404), ReleaseNotesError::server(404));
    // The status takes part in the comparison, so two server errors are equal only with the same
    // code.
    EXPECT_NE(ReleaseNotesError::server(404), ReleaseNotesError::server(500));
    EXPECT_NE(ReleaseNotesError::server(404), ReleaseNotesError::offline());
}

TEST_F(ReleaseNotesClientTest, AStallNoServiceAndAnEndlessBodyAreOffline)
{
    test::TestRawServer stalling(test::TestRawServer::Mode::Stall);
    // The short timeout replaces the fixture's 20 seconds, so the stalled request gives up
    // quickly.
    const auto stalled = fetch(ReleaseNotesClient(stalling.url(kPath), cache, 200ms));
    EXPECT_EQ(stalled.error, ReleaseNotesError::offline());
    EXPECT_EQ(stalled.error->errorDescription(), QStringLiteral("Vantle couldn't reach the internet."));

    // Without an endpoint there is nothing to ask, and the client reports that as offline; the
    // model words this case differently, as ModelStates shows.
    const auto none = fetch(ReleaseNotesClient(std::nullopt, cache));
    EXPECT_EQ(none.error, ReleaseNotesError::offline());

    // A reply without end stops at the cap instead of filling memory.
    test::TestRawServer endless(test::TestRawServer::Mode::Endless);
    const auto flood = fetch(ReleaseNotesClient(endless.url(kPath), cache));
    // Unlike the stall, this service did answer, so the result is a server error with its status
    // 200.
    EXPECT_EQ(flood.error, ReleaseNotesError::server(200));
    // The cache began empty, so this covers all three fetches above: none of them left anything
    // behind.
    EXPECT_FALSE(cache->read(ReleaseNotesClient::kCacheKey));
}

TEST_F(ReleaseNotesClientTest, AnUnreadableCacheReadsAsNothingAndIsLeftAlone)
{
    cache->write(ReleaseNotesClient::kCacheKey, "not json");
    EXPECT_TRUE(client().cachedReleases().isEmpty());
    // Reading must not delete or rewrite the entry, even though it yields no releases.
    EXPECT_EQ(cacheFile(), QByteArray("not json"));
}

// The model's observed fields after each kind of refresh.
struct ModelCase {
    // In path, "close" is a marker for the server that closes its connections, not a route. An
    // empty error means that no error text is expected.
    const char* name;
    bool cached;
    const char* path; // "" for no endpoint
    int releases;
    const char* error;
    bool showingCache;
};

TEST_F(ReleaseNotesClientTest, ModelStates)
{
    server.reply(QStringLiteral("/good"), test::document({ { "3.0.0", "major" }, { "2.9.0", "minor" } }));
    server.fail(QStringLiteral("/broken"), QHttpServerResponse::StatusCode::InternalServerError);
    test::TestRawServer closing(test::TestRawServer::Mode::Close);
    // Compare the pairs: a failed refresh shows its error only when there is nothing cached. With
    // a cached release the text stays empty and showingCache is true instead.
    const ModelCase cases[] = {
        { "fresh install offline", false, "close", 0, "Vantle couldn't reach the internet.", false },
        { "cache offline", true, "close", 1, "", true },
        { "server error with cache", true, "/broken", 1, "", true },
        { "server error without cache", false, "/broken", 0, "Vantle couldn't load release notes right now.", false },
        { "no service", false, "", 0, "This build has no release-notes service.", false },
        { "success", true, "/good", 2, "", false },
    };
    for (const ModelCase& c : cases) {
        // A store for each case keeps the releases cached by one from turning up in the next.
        auto store = std::make_shared<InMemoryKeyValueStore>();
        if (c.cached)
            store->write(ReleaseNotesClient::kCacheKey, test::document({ { "1.0.0", "minor" } }));
        // Stays empty for the "" path, which gives the model a client without a service.
        std::optional<QUrl> endpoint;
        if (QByteArray(c.path) == "close")
            endpoint = closing.url(kPath);
        else if (*c.path)
            endpoint = server.url(QString::fromLatin1(c.path));
        ReleaseNotesModel model(ReleaseNotesClient(endpoint, store));
        // The model reads the cache while it is constructed, before any refresh. That alone does
        // not count as showing cached data; the flag is set once a refresh has failed.
        EXPECT_EQ(model.releases().size(), c.cached ? 1 : 0) << c.name;
        EXPECT_FALSE(model.isShowingCachedData()) << c.name;
        test::await(model.refresh());
        EXPECT_EQ(model.releases().size(), c.releases) << c.name;
        EXPECT_EQ(model.loadErrorText(), QString::fromLatin1(c.error)) << c.name;
        EXPECT_EQ(model.isShowingCachedData(), c.showingCache) << c.name;
        EXPECT_FALSE(model.isLoading()) << c.name;
    }
}

TEST_F(ReleaseNotesClientTest, ModelRecoversAndAnEqualListNotifiesNothing)
{
    const QByteArray body = test::document({ { "3.0.0", "major" } });
    server.reply(QStringLiteral("/good"), body);
    auto store = std::make_shared<InMemoryKeyValueStore>();
    test::TestRawServer closing(test::TestRawServer::Mode::Close);
    ReleaseNotesModel failing(ReleaseNotesClient(closing.url(kPath), store));
    // The store is still empty at this point, so the failure has to appear as error text.
    test::await(failing.refresh());
    EXPECT_FALSE(failing.loadErrorText().isEmpty());

    // Caches exactly what the server will send, so the second model starts with the list that its
    // refresh brings.
    store->write(ReleaseNotesClient::kCacheKey, body);
    ReleaseNotesModel model(ReleaseNotesClient(server.url(QStringLiteral("/good")), store));
    ASSERT_EQ(model.releases().size(), 1);
    QSignalSpy releases(&model, &ReleaseNotesModel::releasesChanged);
    test::await(model.refresh());
    // The refresh did succeed, but a list equal to the present one must not emit the change
    // signal.
    EXPECT_EQ(releases.count(), 0);
    EXPECT_TRUE(model.loadErrorText().isEmpty());
}

TEST_F(ReleaseNotesClientTest, ARefreshWhosePageWentAwayStillRunsToItsEnd)
{
    // The page starts the refresh and is gone before the answer: nothing
    // awaits it, and it still lands (before, leaving aborted it as offline).
    server.add(QStringLiteral("/slow"), [](const QHttpServerRequest&) {
        // Holds the answer back long enough for the loading state to be seen below.
        test::spinFor(200);
        return QHttpServerResponse("application/json", test::document({ { "2.0.0", "major" } }));
    });
    auto store = std::make_shared<InMemoryKeyValueStore>();
    ReleaseNotesModel model(ReleaseNotesClient(server.url(QStringLiteral("/slow")), store));
    // Unlike refresh, this hands back no task to await, so the test can follow it only through
    // isLoading.
    model.startRefresh();
    EXPECT_TRUE(model.isLoading());
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }));
    ASSERT_EQ(model.releases().size(), 1);
    EXPECT_FALSE(model.isShowingCachedData());
    EXPECT_TRUE(model.loadErrorText().isEmpty());
}

TEST_F(ReleaseNotesClientTest, OfOverlappingRefreshesOnlyTheNewestAppliesAndLoadingLastsUntilItEnds)
{
    // The first refresh meets a slow service that answers after the second
    // (fast) one: its older answer must not replace the newer.
    server.reply(QStringLiteral("/fast"), test::document({ { "2.0.0", "major" } }));
    server.add(QStringLiteral("/slow"), [](const QHttpServerRequest&) {
        // This delay keeps the first refresh open while the second starts and gets its answer.
        test::spinFor(300);
        return QHttpServerResponse("application/json", test::document({ { "1.0.0", "minor" } }));
    });
    auto store = std::make_shared<InMemoryKeyValueStore>();
    // One model, its client switched between the two paths by a redirecting route.
    int calls = 0;
    server.add(QStringLiteral("/either"), [&calls, this](const QHttpServerRequest&) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        // The first request is sent to the slow route and any later one to the fast route, so the
        // order in which they arrive here decides which refresh is slow.
        response.addHeader("Location", server.url(++calls == 1 ? QStringLiteral("/slow") : QStringLiteral("/fast")).toEncoded());
        return response;
    });
    ReleaseNotesModel model(ReleaseNotesClient(server.url(QStringLiteral("/either")), store));
    QSignalSpy loading(&model, &ReleaseNotesModel::isLoadingChanged);
    QCoro::Task<void> first = model.refresh();
    // The first request must have reached the server before the second refresh starts; otherwise
    // the two could swap routes. Either sign of its arrival is enough.
    ASSERT_TRUE(test::spinUntil([&] { return server.count(QStringLiteral("/slow")) == 1 || calls >= 1; }));
    QCoro::Task<void> second = model.refresh();
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }, 5000));
    ASSERT_TRUE(test::spinUntil([&] { return server.count(QStringLiteral("/slow")) == 1 && server.count(QStringLiteral("/fast")) == 1; }));
    // Waits longer than the slow route's delay, so the older answer has time to arrive and be
    // ignored before the releases are checked.
    test::spinFor(400);
    ASSERT_EQ(model.releases().size(), 1);
    EXPECT_EQ(model.releases().front().version, QStringLiteral("2.0.0"));
    // The second refresh began while loading was already on, and the older one ending must not
    // switch it again, so neither adds a signal.
    EXPECT_EQ(loading.count(), 2); // on once, off once
}

} // namespace
} // namespace vantle
