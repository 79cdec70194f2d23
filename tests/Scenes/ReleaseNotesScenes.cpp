/*
 * Prepares the release-notes pages and the what's-new popup by running a real ReleaseNotesClient
 * against a local test server. The scene's name picks how the server behaves and whether the cache
 * is filled beforehand. Page scenes hand the client to AppServices and stop there, while popup
 * scenes build a presenter around it, install it globally and spin the event loop until it has
 * candidates. The server and the presenter are kept by the fixture, since both are used after the
 * hook returns.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/UserDefaults.h"
#include "support/TestRawServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vantle {

namespace {

// The sample document around the running version: the next minor release
// above it (the update card), the running one, and two older ones.
QByteArray releaseNotesSample()
{
    // An application version that does not parse falls back to 0.1.0, so the sample can be built
    // in that case too.
    const std::optional<SemanticVersion> running = SemanticVersion::parse(QCoreApplication::applicationVersion());
    const SemanticVersion installed = running.value_or(SemanticVersion { 0, 1, 0 });
    const auto version = [](qint64 major, qint64 minor, qint64 patch) {
        return SemanticVersion { major, minor, patch }.description().toUtf8();
    };
    // Running 1.4.2 gives next 1.5.0, current 1.4.2, patch 1.3.9 and older 1.3.8. The lower bound
    // of zero keeps the minor number from becoming negative: 0.1.0 gives 0.0.9 and 0.0.8.
    const QByteArray next = version(installed.major, installed.minor + 1, 0);
    const QByteArray current = installed.description().toUtf8();
    const QByteArray patch = version(installed.major, std::max<qint64>(0, installed.minor - 1), 9);
    const QByteArray older = version(installed.major, std::max<qint64>(0, installed.minor - 1), 8);
    // Each raw literal breaks off just inside the quotes of a version value, so the inserted bytes
    // bring no quotes of their own. Backslashes in a raw literal reach the JSON unchanged, which
    // is what escapes the quotes around "next Tuesday at 3".
    return R"({"releases": [
  {"version": ")"
        + next + R"(", "date": "2026-12-14", "level": "minor", "headline": "Release notes live in Settings now.",
   "changes": [{"type": "new", "text": "A Release Notes page with a filter by change type and a search."},
               {"type": "fixed", "text": "The notch no longer flickers when a second screen wakes up."}]},
  {"version": ")"
        + current + R"(", "date": "2026-11-30", "level": "minor", "headline": "Focus mode grows up, and the notch learns your clipboard.",
   "changes": [{"type": "new", "text": "Focus mode with a timer, music control and a celebration when a session ends."},
               {"type": "new", "text": "The notch shows your clipboard history."},
               {"type": "new", "text": "Meeting notes open beside their event."},
               {"type": "improved", "text": "Quick add understands \"next Tuesday at 3\" and list names."},
               {"type": "improved", "text": "Calendars load twice as fast on first start."},
               {"type": "fixed", "text": "Reminders with a due time on a daylight-saving change no longer move by an hour, and a reminder repeated every last Friday of the month keeps its day when the month has five Fridays."},
               {"type": "fixed", "text": "Undo after a note was changed elsewhere asks first."},
               {"type": "removed", "text": "The old compact layout of the notch."}]},
  {"version": ")"
        + patch + R"(", "date": "2026-11-12", "level": "patch", "headline": "",
   "changes": [{"type": "fixed", "text": "The clipboard no longer keeps copies from password managers."},
               {"type": "fixed", "text": "Week view scrolls to the current time again."}]},
  {"version": ")"
        + older + R"(", "date": "2026-10-28", "level": "minor", "headline": "Contacts and links.",
   "changes": [{"type": "new", "text": "A contacts page with a letter index."},
               {"type": "improved", "text": "Links between events and notes show both titles."}]}
]})";
}

// Spins the loop until `done` holds (at most two seconds): the scene's
// models finish their first load before the view is made.
template<class Done> void settle(Done done)
{
    // The condition is tested first, so one that already holds returns without handling an event.
    // Running out of time is not reported: the caller carries on with whatever state was reached.
    // The 20 is a limit in milliseconds for one pass of event handling, after which the condition
    // is tested again.
    QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

const SceneHookRegistration releaseNotesScenes([](SceneFixture& fixture, const QString& scene) {
    // The two groups use the same sample and server but part ways below. A scene in neither group
    // leaves before the services are touched.
    const bool page = scene.startsWith(QLatin1String("release-notes")) || scene == QLatin1String("main-window-settings-release-notes");
    const bool popup = scene.startsWith(QLatin1String("whatsnew-popup")) || scene == QLatin1String("main-window-whatsnew")
        || scene == QLatin1String("whatsnew-host");
    if (!page && !popup)
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    const QByteArray sample = releaseNotesSample();
    // Shared between this hook and the client, so a document written here is there for the client
    // to find.
    auto cache = std::make_shared<InMemoryKeyValueStore>();
    // A build that names no release-notes service, with nothing cached.
    if (scene == QLatin1String("release-notes-no-service")) {
        // Returns before a server is started, as this client has no address to ask.
        services->setReleaseNotesClient(ReleaseNotesClient(std::nullopt, cache));
        return;
    }

    // What the service does in each scene: answer the sample, answer an empty
    // list, never answer (a refresh under way), or hang up (offline).
    using Mode = test::TestRawServer::Mode;
    // These defaults serve the popup scenes and every page scene not named below: the full sample
    // is answered and the cache starts empty.
    Mode mode = Mode::Reply;
    QByteArray answer = test::TestRawServer::okReply(sample);
    bool cached = false;
    if (scene == QLatin1String("release-notes-loading")) {
        mode = Mode::Stall;
    } else if (scene == QLatin1String("release-notes-error")) {
        // The error and offline scenes meet the same closed connection. What separates them is the
        // cache: empty here, holding the sample for offline.
        mode = Mode::Close;
    } else if (scene == QLatin1String("release-notes-offline")) {
        mode = Mode::Close;
        cached = true;
    } else if (scene == QLatin1String("release-notes-empty")) {
        answer = test::TestRawServer::okReply(R"({"releases": []})");
    }
    // Written before the client is built, so the document is already in place at the client's
    // first read. The cache takes the bare JSON, while the server's answer is the same JSON
    // wrapped by okReply.
    if (cached)
        cache->write(ReleaseNotesClient::kCacheKey, sample);
    // The client is given only the server's address, so nothing but the fixture keeps the server
    // alive once the hook returns.
    auto server = std::make_shared<test::TestRawServer>(mode, answer);
    fixture.keep(server);
    const ReleaseNotesClient client(server->url(QStringLiteral("/changelog")), cache, std::chrono::minutes(10));

    if (page) {
        // (The settings scenes' hook opens the section.)
        services->setReleaseNotesClient(client);
        return;
    }

    // The popup: the presenter after an update from two minor releases back.
    fixture.defaults().setString(PreferenceKey::whatsNewLastSeenVersion.name, QStringLiteral("0.0.7"));
    // The last seen version is stored before the tracker is built over the same defaults. With
    // 0.1.0 running, the sample's 0.0.8, 0.0.9 and 0.1.0 all lie above the stored 0.0.7, and 0.2.0
    // lies above the running version.
    WhatsNewTracker tracker(fixture.defaults(), { PreferenceKey::whatsNewLastSeenVersion.name, PreferenceKey::whatsNewPendingSince.name });
    auto presenter = std::make_shared<WhatsNewPresenter>(
        false, std::move(tracker), client, services->whatsNew(), WhatsNewPresenter::Actions {}, QCoreApplication::applicationVersion());
    WhatsNew::install(presenter.get());
    // A shared_ptr made from a null pointer and a deleter still runs the deleter when its last
    // owner goes. That clears the installed raw pointer, so it does not carry over from this scene
    // to the next.
    fixture.keep(std::shared_ptr<void>(nullptr, [](void*) { WhatsNew::install(nullptr); }));
    fixture.keep(presenter);
    // The recheck comes after the install and the keep, and the loop is then spun so the server's
    // answer can arrive. The lambda may capture by reference because settle finishes before the
    // hook's locals go away.
    presenter->recheckOnUpdate();
    settle([&] { return presenter->hasCandidates(); });
});

} // namespace

} // namespace vantle
