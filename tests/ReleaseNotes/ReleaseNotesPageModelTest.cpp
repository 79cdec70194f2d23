/*
 * Tests the page model over a real ReleaseNotesModel whose client has either no endpoint or a
 * server that stalls, so no test depends on the network. The fixture's store holds three cached
 * releases; the tests change the filter, the query or the installed version and read back the
 * derived lists, cards and content state. Two tests also build a second model over an empty store,
 * because the states "empty", "loading", "error" and "noService" show only while there are no
 * releases.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesPageModel.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "Persistence/InMemoryKeyValueStore.h"

#include "ReleaseNotesFixtures.h"
#include "support/TestRawServer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle {
namespace {

QStringList texts(const QList<ReleaseChange>& changes)
{
    QStringList list;
    for (const ReleaseChange& change : changes)
        list << change.text;
    return list;
}

QStringList versions(const QList<Release>& releases)
{
    QStringList list;
    for (const Release& release : releases)
        list << release.version;
    return list;
}

class ReleaseNotesPageModelTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the page is attached to a model that already
    // holds the cached list. With 0.1.0 installed, the 0.2.0 at the head of that list counts as an
    // update.
    ReleaseNotesPageModelTest()
    {
        page.setModel(&model);
        page.setInstalledVersion(QStringLiteral("0.1.0"));
    }

    // Cached so the model holds it from the start; no endpoint.
    static std::shared_ptr<InMemoryKeyValueStore> cachedDocument()
    {
        auto store = std::make_shared<InMemoryKeyValueStore>();
        // In the raw string \n stays two characters, a JSON escape that becomes a real line break
        // when parsed. The texts differ in accent, case and line break on purpose, and 0.0.1 has
        // no changes at all.
        store->write(ReleaseNotesClient::kCacheKey, R"({"releases":[
            {"version":"0.2.0","date":"2025-06-01","level":"minor","headline":"Faster","changes":[
                {"type":"new","text":"Café mode"},{"type":"fixed","text":"Crash when\nsyncing"},{"type":"fixed","text":"Cafe typo"}]},
            {"version":"0.1.0","date":"2025-05-01","level":"minor","headline":"","changes":[
                {"type":"improved","text":"Quicker SYNC"},{"type":"removed","text":"Old export"}]},
            {"version":"0.0.1","date":"2025-01-01","level":"patch","headline":"Empty","changes":[]}
        ]})");
        return store;
    }

    // The order of these three matters: the model's initialiser uses the store, and the page,
    // declared last, is destroyed before the model it points to.
    std::shared_ptr<InMemoryKeyValueStore> store = cachedDocument();
    ReleaseNotesModel model { ReleaseNotesClient(std::nullopt, store) };
    ReleaseNotesPageModel page;
};

// One row of the search table. firstChanges holds the matching changes of the first release shown,
// and is not compared when no release is shown.
struct SearchCase {
    const char* filter;
    const char* query;
    QStringList releases;
    QStringList firstChanges;
};

TEST_F(ReleaseNotesPageModelTest, FilterAndSearchCombineAndAnEmptyReleaseNeverShows)
{
    // The query is trimmed and matched without regard to case: " sync\n" finds "Crash
    // when\nsyncing" in 0.2.0 and "Quicker SYNC" in 0.1.0. Filter and query must both hold for the
    // same change, so "new" with "sync" finds nothing although each alone has matches.
    const SearchCase cases[] = {
        { "all", "", { "0.2.0", "0.1.0" }, { "Café mode", "Crash when\nsyncing", "Cafe typo" } },
        { "all", "  \n ", { "0.2.0", "0.1.0" }, { "Café mode", "Crash when\nsyncing", "Cafe typo" } },
        { "all", " sync\n", { "0.2.0", "0.1.0" }, { "Crash when\nsyncing" } },
        { "all", "cafe", { "0.2.0" }, { "Cafe typo" } }, // accents stay apart
        { "all", "CAFÉ", { "0.2.0" }, { "Café mode" } }, { "fixed", "sync", { "0.2.0" }, { "Crash when\nsyncing" } },
        { "new", "sync", {}, {} }, { "removed", "", { "0.1.0" }, { "Old export" } },
        { "all", "faster", {}, {} }, // headlines are not searched
    };
    for (const SearchCase& c : cases) {
        page.setFilter(QString::fromLatin1(c.filter));
        // The query is read as UTF-8 because of CAFÉ; read as Latin-1, its É would become two
        // characters and the row would match nothing.
        page.setQuery(QString::fromUtf8(c.query));
        const QList<Release> shown = page.filteredReleases();
        EXPECT_EQ(versions(shown), c.releases) << c.filter << " " << c.query;
        if (!shown.isEmpty()) {
            EXPECT_EQ(texts(page.matchingChanges(shown.front())), c.firstChanges) << c.filter << " " << c.query;
        }
        // A search without results is still "list": the state follows the releases the model
        // holds, not the ones left after filtering.
        EXPECT_EQ(page.content(), QStringLiteral("list"));
        EXPECT_EQ(page.releaseCards().size(), c.releases.size());
    }
}

TEST_F(ReleaseNotesPageModelTest, UpdateCardComparesOnlyTheFirstReleaseAndCurrentIsExactText)
{
    EXPECT_EQ(page.updateAvailable()->version, QStringLiteral("0.2.0"));
    EXPECT_EQ(page.updateMap().value(QStringLiteral("label")).toString(), QStringLiteral("Vantle 0.2.0 is available"));
    // An equal, a higher, an empty, a two-part and a wordy version all give no card, so an
    // installed version that cannot be compared is not taken for an old one.
    for (const char* installed : { "0.2.0", "0.3.0", "", "0.2", "beta" }) {
        page.setInstalledVersion(QString::fromLatin1(installed));
        EXPECT_FALSE(page.updateAvailable()) << installed;
    }
    page.setInstalledVersion(QStringLiteral("0.1.0"));
    EXPECT_TRUE(page.isCurrent(model.releases()[1]));
    page.setInstalledVersion(QStringLiteral("00.1.0")); // the same version, another text
    EXPECT_FALSE(page.isCurrent(model.releases()[1]));
    // The update check compares the parsed numbers, so 00.1.0 is still below 0.2.0 although
    // isCurrent has just rejected its text.
    EXPECT_TRUE(page.updateAvailable());
}

TEST_F(ReleaseNotesPageModelTest, StateCardsShowOnlyWithoutReleasesAndFilteringStartsNoRefresh)
{
    // The spy is attached before the filter and the query change, so a refresh started by either
    // would be counted.
    QSignalSpy loading(&model, &ReleaseNotesModel::isLoadingChanged);
    page.setFilter(QStringLiteral("fixed"));
    page.setQuery(QStringLiteral("x"));
    EXPECT_EQ(loading.count(), 0);
    EXPECT_FALSE(page.showsOfflineNotice());
    // A failed refresh over the list keeps it, with the offline notice and no error card.
    test::await(model.refresh());
    EXPECT_EQ(page.content(), QStringLiteral("list"));
    EXPECT_TRUE(page.showsOfflineNotice());

    auto empty = std::make_shared<InMemoryKeyValueStore>();
    test::TestRawServer stalling(test::TestRawServer::Mode::Stall);
    // The 200 ms timeout is what ends the refresh against the stalling server and takes the page
    // from "loading" to "error".
    ReleaseNotesModel nothing { ReleaseNotesClient(stalling.url(QStringLiteral("/changelog")), empty, std::chrono::milliseconds(200)) };
    ReleaseNotesPageModel bare;
    bare.setModel(&nothing);
    EXPECT_EQ(bare.content(), QStringLiteral("empty"));
    QCoro::Task<void> running = nothing.refresh();
    // No event loop has turned since refresh() was called, so this also requires the loading state
    // to be set before the task first suspends.
    EXPECT_EQ(bare.content(), QStringLiteral("loading"));
    ASSERT_TRUE(test::spinUntil([&] { return !nothing.isLoading(); }));
    EXPECT_EQ(bare.content(), QStringLiteral("error"));
    EXPECT_EQ(bare.errorText(), QStringLiteral("Vantle couldn't reach the internet."));
    EXPECT_TRUE(bare.hasService());
}

// Without a service there is nothing to retry: the card says so at once,
// also before and during a refresh; a cached list still shows.
TEST_F(ReleaseNotesPageModelTest, WithoutAServiceTheCardSaysSoFromTheStart)
{
    EXPECT_FALSE(page.hasService());
    EXPECT_EQ(page.content(), QStringLiteral("list")) << "the cached releases show";

    ReleaseNotesModel nothing { ReleaseNotesClient(std::nullopt, std::make_shared<InMemoryKeyValueStore>()) };
    ReleaseNotesPageModel bare;
    bare.setModel(&nothing);
    EXPECT_FALSE(bare.hasService());
    EXPECT_EQ(bare.content(), QStringLiteral("noService"));
    EXPECT_EQ(bare.errorText(), QStringLiteral("This build has no release-notes service."));
    QCoro::Task<void> running = nothing.refresh();
    // The missing service outranks the loading state, so the card does not flicker while the
    // refresh runs to its end.
    EXPECT_EQ(bare.content(), QStringLiteral("noService"));
    ASSERT_TRUE(test::spinUntil([&] { return !nothing.isLoading(); }));
    EXPECT_EQ(bare.content(), QStringLiteral("noService"));
    EXPECT_EQ(bare.errorText(), QStringLiteral("This build has no release-notes service."));
}

} // namespace
} // namespace vantle
