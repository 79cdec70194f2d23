/*
 * Schedules the What's New checks, fetches the releases and shows the outcome as popup releases or
 * as a quiet notice in the WhatsNewCenter. The path runs from schedule() through an optional wait
 * to check(), which asks the tracker and hands the announcement to apply(). m_generation ties a
 * check to the latest request, so one overtaken while fetching is dropped. m_candidates feeds the
 * popup and m_quietReleases waits behind the notice; apply() never leaves both filled. The
 * WhatsNew singleton makes the presenter reachable from QML.
 */
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"

#include "FeatureUI/ReleaseNotes/ReleaseNotesViewData.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "Platform/BootClockTimer.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"

#include <QQmlEngine>

namespace vantle {

// An empty version is stored as none, which turns check() and dismiss() into no-ops. Without a
// clock the system clock is used.
WhatsNewPresenter::WhatsNewPresenter(bool isFreshInstall, WhatsNewTracker tracker, ReleaseNotesClient client, WhatsNewCenter& center,
    Actions actions, std::optional<QString> installedVersion, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
    , m_tracker(std::move(tracker))
    , m_client(std::move(client))
    , m_center(&center)
    , m_actions(std::move(actions))
    , m_installedVersion(installedVersion && !installedVersion->isEmpty() ? std::move(installedVersion) : std::nullopt)
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_isFreshInstallPending(isFreshInstall)
{
    // The center's actions outlive nothing: once the presenter is gone they do nothing.
    QPointer<WhatsNewPresenter> self(this);
    center.openQuietNotice = [self] {
        if (self)
            self->openPendingQuietNotice();
    };
    center.dismissQuietNotice = [self] {
        if (self)
            self->dismiss();
    };
}

WhatsNewPresenter::~WhatsNewPresenter() = default;

void WhatsNewPresenter::scheduleInitialCheck()
{
    schedule(m_initialDelay);
}

void WhatsNewPresenter::onboardingDidHide()
{
    schedule(std::chrono::milliseconds(0));
}

void WhatsNewPresenter::recheckOnUpdate()
{
    schedule(std::chrono::milliseconds(0));
}

// If check 1 is still fetching when a new request raises the generation to 2, check 1 finds 1 != 2
// on resuming and gives up.
void WhatsNewPresenter::schedule(std::chrono::milliseconds delay)
{
    // Replacing the scheduled check: a wait still running ends without a
    // check; a check already fetching is told by the generation.
    const quint64 generation = ++m_generation;
    if (m_wait) {
        m_wait->stop();
        m_wait->deleteLater();
        m_wait = nullptr;
    }
    // Without a delay the check starts within this call, and no timer is made.
    if (delay.count() <= 0) {
        startCheck(generation);
        return;
    }
    // A wait on the boot clock: the computer's sleep counts towards it.
    m_wait = new BootClockTimer(delay, this);
    connect(m_wait, &BootClockTimer::timeout, this, [this, generation] {
        // This runs inside the timer's own signal, so the timer is deleted later rather than at
        // once. Clearing m_wait keeps the next schedule() from stopping a timer about to go.
        if (m_wait) {
            m_wait->deleteLater();
            m_wait = nullptr;
        }
        startCheck(generation);
    });
    m_wait->startOnce(delay);
}

void WhatsNewPresenter::startCheck(quint64 generation)
{
    // QCoro starts the coroutine at once and lets it run on after the task object is dropped here.
    QCoro::Task<void> running = check(generation);
    Q_UNUSED(running)
}

QCoro::Task<void> WhatsNewPresenter::check(quint64 generation)
{
    // These early exits are not counted in m_checksRun, emit no checkFinished and leave the
    // fresh-install flag set. onboardingDidHide() starts the check that takes over.
    if (m_actions.isOnboardingPresented && m_actions.isOnboardingPresented())
        co_return;
    if (!m_installedVersion)
        co_return;
    ++m_checksRun;
    QPointer<WhatsNewPresenter> self(this);
    QCoro::Task<ReleaseNotesClient::Fetched> fetch = m_client.fetchReleases();
    Captured<ReleaseNotesClient::Fetched> fetched = co_await captured(std::move(fetch));
    // The presenter may have been destroyed during the wait, so no member may be touched before
    // this test.
    if (!self)
        co_return;
    // Replaced while fetching: a newer check decides; this one writes nothing.
    if (generation != m_generation) {
        emit checkFinished();
        co_return;
    }
    // A failed fetch falls back to the cached releases, so a check without a network can still
    // announce.
    QList<Release> releases = fetched && !fetched->error ? std::move(fetched->releases) : m_client.cachedReleases();
    // Used up only by a check that gets this far. A skipped or replaced one leaves the flag for
    // the next, and later checks then compare versions as usual.
    const bool fresh = std::exchange(m_isFreshInstallPending, false);
    const WhatsNewAnnouncement announcement = m_tracker.evaluate(*m_installedVersion, fresh, releases, m_clock->now());
    apply(announcement);
    emit checkFinished();
}

void WhatsNewPresenter::apply(const WhatsNewAnnouncement& announcement)
{
    switch (announcement.kind) {
    case WhatsNewAnnouncement::Kind::Prominent: {
        m_quietReleases.clear();
        if (m_center)
            m_center->setQuietVersion(std::nullopt);
        // Read before setCandidates() replaces the list. The main window is opened only when the
        // popup first appears; a later check that finds it showing just updates its releases.
        const bool wasShowing = !m_candidates.isEmpty();
        setCandidates(announcement.releases);
        if (!wasShowing && m_actions.openMainWindow)
            m_actions.openMainWindow();
        break;
    }
    case WhatsNewAnnouncement::Kind::Quiet:
        // The version is not acknowledged here, so a check after the popup has closed can still
        // raise the notice.
        if (!m_candidates.isEmpty())
            break; // the popup stays; no notice beside it
        m_quietReleases = announcement.releases;
        // The notice carries the installed version, which can be newer than the newest release
        // announced.
        if (m_center)
            m_center->setQuietVersion(m_installedVersion);
        break;
    // Also closes a popup that is still showing.
    case WhatsNewAnnouncement::Kind::None:
        setCandidates({});
        m_quietReleases.clear();
        if (m_center)
            m_center->setQuietVersion(std::nullopt);
        break;
    }
}

// Moves the releases from the notice to the popup. The exchange empties m_quietReleases, so a
// second call does nothing. The version counts as seen only once the popup is dismissed.
void WhatsNewPresenter::openPendingQuietNotice()
{
    if (m_quietReleases.isEmpty())
        return;
    setCandidates(std::exchange(m_quietReleases, {}));
    if (m_center)
        m_center->setQuietVersion(std::nullopt);
}

// Records the version before any signal goes out, so a check set off by a handler, or one still
// fetching, already finds it as seen when it evaluates.
void WhatsNewPresenter::dismiss()
{
    if (!m_installedVersion)
        return;
    m_tracker.acknowledge(*m_installedVersion);
    setCandidates({});
    m_quietReleases.clear();
    if (m_center)
        m_center->setQuietVersion(std::nullopt);
}

void WhatsNewPresenter::showAllReleaseNotes()
{
    dismiss();
    if (m_actions.openSettingsReleaseNotes)
        m_actions.openSettingsReleaseNotes();
}

// An equal list emits nothing, so a repeated check with the same result does not make QML rebuild
// the popup.
void WhatsNewPresenter::setCandidates(QList<Release> releases)
{
    if (releases == m_candidates)
        return;
    m_candidates = std::move(releases);
    emit candidatesChanged();
}

QVariantList WhatsNewPresenter::candidateMaps() const
{
    return ReleaseNotesViewData::releases(m_candidates);
}

// Created on first use and never deleted. C++ ownership keeps a QML engine from deleting the
// object that instance() goes on returning.
WhatsNew* WhatsNew::instance()
{
    static WhatsNew* shared = [] {
        auto* made = new WhatsNew;
        QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
        return made;
    }();
    return shared;
}

// Ignores the engine, so all engines share the one object that install() fills.
WhatsNew* WhatsNew::create(QQmlEngine*, QJSEngine*)
{
    return instance();
}

// Does not take ownership: the QPointer reads as null once the presenter is destroyed.
void WhatsNew::install(WhatsNewPresenter* presenter)
{
    WhatsNew* shared = instance();
    if (shared->m_presenter == presenter)
        return;
    shared->m_presenter = presenter;
    emit shared->presenterChanged();
}

} // namespace vantle

#include "moc_WhatsNewCenter.cpp"
#include "moc_WhatsNewPresenter.cpp"
