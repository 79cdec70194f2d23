/*
 * Runs WhatsNewPresenter against a local HTTP server and real preferences, with counters in place
 * of the app's windows. A check fetches the document, evaluates it against the stored last seen
 * version and ends in candidates for the popup, a quiet notice in the center, or nothing to show.
 * Tests steer it through the served body, the onboarding flag and the stored version. Checks run
 * asynchronously, so the tests spin the event loop until a result appears, or for a fixed time to
 * show that none does.
 */
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/UserDefaults.h"

#include "ReleaseNotesFixtures.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace std::chrono_literals;

const WhatsNewTracker::Keys kTrackerKeys { QStringLiteral("whatsNew.lastSeenVersion"), QStringLiteral("whatsNew.pendingSince") };

class WhatsNewPresenterTest : public ::testing::Test
{
protected:
    WhatsNewPresenterTest()
    {
        // The handler reads `body` at each request, so a test can change the document between two
        // checks of the same presenter.
        server.add(
            QStringLiteral("/changelog"), [this](const QHttpServerRequest&) { return QHttpServerResponse("application/json", body); });
    }

    std::unique_ptr<WhatsNewPresenter> make(bool fresh, const QString& path = QStringLiteral("/changelog"))
    {
        WhatsNewPresenter::Actions actions;
        actions.openMainWindow = [this] { ++windowOpens; };
        actions.openSettingsReleaseNotes = [this] { ++settingsOpens; };
        actions.isOnboardingPresented = [this] { return onboarding; };
        // The installed version is 0.1.0 for each presenter made here; the tests set the last seen
        // version and the document around it.
        auto presenter = std::make_unique<WhatsNewPresenter>(fresh, WhatsNewTracker(defaults, kTrackerKeys),
            ReleaseNotesClient(server.url(path), cache), center, std::move(actions), QStringLiteral("0.1.0"));
        // Long enough for a test to act during the wait, and short enough that spinning for 400 ms
        // goes well past it.
        presenter->setInitialDelay(200ms);
        return presenter;
    }
    // Runs an immediate check and waits for it to end.
    void check(WhatsNewPresenter& presenter)
    {
        // Waits for the check to be counted, then for its request to reach the server, then 50 ms
        // more for the answer to be applied, so a test may also assert that nothing changed.
        // `before + 1` assumes one request to /changelog for each earlier check.
        const int before = presenter.checksRun();
        presenter.recheckOnUpdate();
        ASSERT_TRUE(test::spinUntil([&] { return presenter.checksRun() > before; }));
        ASSERT_TRUE(test::spinUntil([&] { return server.count(QStringLiteral("/changelog")) >= before + 1; }));
        test::spinFor(50);
    }
    [[nodiscard]] std::optional<QString> lastSeen() const { return defaults.stringValue(kTrackerKeys.lastSeenVersion).value; }
    [[nodiscard]] static QStringList versions(const QList<Release>& releases)
    {
        QStringList list;
        for (const Release& entry : releases)
            list << entry.version;
        return list;
    }

    // The presenters are locals of the tests and hold callbacks into this fixture, so they are
    // gone before the preferences, the center and the counters below.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    std::shared_ptr<InMemoryKeyValueStore> cache = std::make_shared<InMemoryKeyValueStore>();
    test::TestHttpServer server;
    WhatsNewCenter center;
    QByteArray body = test::document({ { "0.1.0", "minor" }, { "0.0.9", "minor" } });
    int windowOpens = 0;
    int settingsOpens = 0;
    bool onboarding = false;
};

TEST_F(WhatsNewPresenterTest, AFreshInstallWaitsForOnboardingThenRecordsTheVersionSilently)
{
    onboarding = true;
    auto presenter = make(true);
    presenter->scheduleInitialCheck();
    // Twice the initial delay has passed without a request, so it is onboarding that holds the
    // check back and not the timer.
    test::spinFor(400);
    EXPECT_EQ(server.count(QStringLiteral("/changelog")), 0);
    EXPECT_FALSE(lastSeen());
    onboarding = false;
    presenter->onboardingDidHide();
    ASSERT_TRUE(test::spinUntil([&] { return lastSeen().has_value(); }));
    EXPECT_EQ(lastSeen(), QStringLiteral("0.1.0"));
    EXPECT_FALSE(presenter->hasCandidates());
    EXPECT_EQ(windowOpens, 0);
}

TEST_F(WhatsNewPresenterTest, AProminentAnnouncementOpensTheWindowOnceAndDismissRecords)
{
    // With 0.0.8 last seen, both 0.1.0 and 0.0.9 are new. Their level is minor, which makes the
    // announcement prominent.
    defaults.setString(kTrackerKeys.lastSeenVersion, "0.0.8");
    auto presenter = make(false);
    presenter->scheduleInitialCheck();
    ASSERT_TRUE(test::spinUntil([&] { return presenter->hasCandidates(); }));
    EXPECT_EQ(versions(presenter->candidates()), QStringList({ "0.1.0", "0.0.9" }));
    EXPECT_EQ(windowOpens, 1);
    check(*presenter); // a second announcement replaces the list, the window stays
    EXPECT_EQ(windowOpens, 1);
    EXPECT_TRUE(presenter->hasCandidates());

    // A quiet one under the popup leaves it and sets no notice.
    body = test::document({ { "0.1.0", "patch" } });
    // On its own this document would give a quiet notice for 0.1.0, but the open popup takes
    // precedence and keeps its two releases.
    check(*presenter);
    EXPECT_EQ(versions(presenter->candidates()), QStringList({ "0.1.0", "0.0.9" }));
    EXPECT_FALSE(center.quietVersion());

    presenter->dismiss();
    EXPECT_FALSE(presenter->hasCandidates());
    EXPECT_EQ(lastSeen(), QStringLiteral("0.1.0"));
    // Dismissing recorded the installed version, so the same document has nothing new to offer any
    // more.
    check(*presenter);
    EXPECT_FALSE(presenter->hasCandidates());
}

TEST_F(WhatsNewPresenterTest, AQuietNoticeOpensAsThePopupAndTheCentersActionsFollowThePresenter)
{
    defaults.setString(kTrackerKeys.lastSeenVersion, "0.0.9");
    body = test::document({ { "0.1.0", "patch" } });
    auto presenter = make(false);
    check(*presenter);
    EXPECT_EQ(center.quietVersion(), QStringLiteral("0.1.0"));
    EXPECT_FALSE(presenter->hasCandidates());
    EXPECT_EQ(windowOpens, 0);
    center.openQuietNotice();
    EXPECT_EQ(versions(presenter->candidates()), QStringList({ "0.1.0" }));
    EXPECT_FALSE(center.quietVersion());
    EXPECT_EQ(lastSeen(), QStringLiteral("0.0.9")); // seen only once dismissed

    // Going on to all release notes counts as having seen them: the version is recorded and the
    // popup closes along with the request for the settings page.
    presenter->showAllReleaseNotes();
    EXPECT_EQ(lastSeen(), QStringLiteral("0.1.0"));
    EXPECT_FALSE(presenter->hasCandidates());
    EXPECT_EQ(settingsOpens, 1);

    // The center outlives the presenter, so its actions must no longer reach the destroyed object.
    presenter.reset();
    center.openQuietNotice(); // nothing left to call
    center.dismissQuietNotice();
    EXPECT_EQ(settingsOpens, 1);
}

TEST_F(WhatsNewPresenterTest, OfflineTheCachedDocumentAnnounces)
{
    defaults.setString(kTrackerKeys.lastSeenVersion, "0.0.9");
    // The path below has no handler, so the fetch fails and the cached document is evaluated
    // instead. Its major level makes it prominent, which is why the window opens.
    cache->write(ReleaseNotesClient::kCacheKey, test::document({ { "0.1.0", "major" } }));
    auto presenter = make(false, QStringLiteral("/nothing-here"));
    presenter->recheckOnUpdate();
    ASSERT_TRUE(test::spinUntil([&] { return presenter->hasCandidates(); }));
    EXPECT_EQ(windowOpens, 1);
}

TEST_F(WhatsNewPresenterTest, AnUpdateCheckDuringTheWaitReplacesItAndOneCheckRuns)
{
    defaults.setString(kTrackerKeys.lastSeenVersion, "0.0.8");
    auto presenter = make(false);
    presenter->scheduleInitialCheck();
    presenter->recheckOnUpdate();
    ASSERT_TRUE(test::spinUntil([&] { return presenter->hasCandidates(); }));
    // Goes past the 200 ms of the scheduled check; had that one not been cancelled, a second
    // request would have arrived by now.
    test::spinFor(400);
    EXPECT_EQ(server.count(QStringLiteral("/changelog")), 1);
    EXPECT_EQ(presenter->checksRun(), 1);
}

TEST_F(WhatsNewPresenterTest, ACheckReplacedWhileFetchingAppliesAndWritesNothing)
{
    // The first check's answer comes last: a prominent one that must not
    // show, nor consume the fresh-install flag the newer check uses.
    defaults.setString(kTrackerKeys.lastSeenVersion, "0.0.8");
    int calls = 0;
    server.add(QStringLiteral("/slow"), [](const QHttpServerRequest&) {
        // Holds the first answer back until the second check is done. Spinning instead of sleeping
        // keeps the event loop turning, so /fast can be answered meanwhile.
        test::spinFor(300);
        return QHttpServerResponse("application/json", test::document({ { "0.1.0", "major" } }));
    });
    server.reply(QStringLiteral("/fast"), test::document({ { "0.0.5", "minor" } }));
    server.add(QStringLiteral("/either"), [&calls, this](const QHttpServerRequest&) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        // The client's address is fixed, so a redirect tells the two checks apart: the first
        // request goes to /slow, later ones to /fast.
        response.addHeader("Location", server.url(++calls == 1 ? QStringLiteral("/slow") : QStringLiteral("/fast")).toEncoded());
        return response;
    });
    auto presenter = make(false, QStringLiteral("/either"));
    // The replaced check reports its end too. Waiting for two makes sure the late answer had its
    // chance to do harm before the assertions run.
    int finished = 0;
    QObject::connect(presenter.get(), &WhatsNewPresenter::checkFinished, [&finished] { ++finished; });
    presenter->recheckOnUpdate();
    ASSERT_TRUE(test::spinUntil([&] { return calls >= 1; }));
    presenter->recheckOnUpdate();
    ASSERT_TRUE(test::spinUntil([&] { return finished == 2; }, 5000));
    // /fast offers only 0.0.5, below the last seen 0.0.8, so the newer check finds no notes for
    // 0.1.0 and starts the wait. Had the major 0.1.0 from /slow been applied, it would have opened
    // the window.
    EXPECT_FALSE(presenter->hasCandidates());
    EXPECT_EQ(windowOpens, 0);
    EXPECT_EQ(lastSeen(), QStringLiteral("0.0.8"));
    EXPECT_TRUE(defaults.contains(kTrackerKeys.pendingSince)); // the newer check's bookkeeping only
}

} // namespace
} // namespace vantle
