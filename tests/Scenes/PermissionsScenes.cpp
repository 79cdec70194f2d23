/*
 * Prepares the data-flow, permissions and index-rebuild scenes through one registered hook that
 * branches on the scene's name. A permissions page gets a PermissionCenter over a scripted probe,
 * and a QML singleton hands that center to the page. The objects made here are given to the
 * fixture, because QML and the default clock still need them after the hook returns. Work that has
 * to look unfinished waits on SceneFixture::untilTheSceneEnds().
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Platform/Clock.h"
#include "Theming/ThemeEngine.h"

#include <QObject>
#include <QQmlEngine>

namespace vantle {

namespace {

// The permissions scenes' states: calendars granted, reminders not asked,
// contacts denied, the notes library open; a revoke that never returns
// (revoking) or fails (failed).
class ScenePermissionProbe final : public PermissionProbing
{
public:
    enum class Revoke { succeeds, hangs, fails };
    explicit ScenePermissionProbe(Revoke revoke)
        : m_revoke(revoke)
    { }

    PermissionState calendarsStatus() override { return PermissionState::granted; }
    PermissionState remindersStatus() override { return PermissionState::notDetermined; }
    PermissionState contactsStatus() override { return PermissionState::denied; }
    PermissionState microphoneStatus() override { return PermissionState::unknown; }
    PermissionState fullDiskAccessStatus() override { return PermissionState::granted; }
    PermissionState notesAutomationStatus(PermissionState) override { return PermissionState::granted; }
    QCoro::Task<PermissionState> requestCalendars() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestReminders() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestContacts() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestMicrophone() override { co_return PermissionState::unknown; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return PermissionState::granted; }
    QCoro::Task<bool> revoke(Permission) override
    {
        // The wait sits before the result, so a caller awaiting a hanging revoke stays in
        // progress. Should the wait ever end, the comparison below yields false, the same answer
        // as for fails.
        if (m_revoke == Revoke::hangs) {
            QCoro::Task<void> hanging = SceneFixture::untilTheSceneEnds();
            co_await std::move(hanging);
        }
        co_return m_revoke == Revoke::succeeds;
    }

private:
    Revoke m_revoke;
};

// What the permissions scenes hand their page (ScenePermissions in
// Vantle.Scenes).
class ScenePermissions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* center READ center CONSTANT FINAL)

public:
    explicit ScenePermissions(PermissionCenter& center)
        : m_center(center)
    { }
    // A const method can hand out a non-const pointer here because m_center is a reference, and
    // constness does not reach through it.
    [[nodiscard]] QObject* center() const { return &m_center; }

private:
    PermissionCenter& m_center;
};

// Member order matters: members are destroyed in reverse, so handle goes before the center it
// refers to.
struct ScenePermissionParts {
    std::unique_ptr<PermissionCenter> center;
    std::unique_ptr<ScenePermissions> handle;
};

QCoro::Task<void> rebuildThatNeverEnds()
{
    QCoro::Task<void> hanging = SceneFixture::untilTheSceneEnds();
    co_await std::move(hanging);
}

// The data-flow scenes draw the diagram at the scene's pinned instant (the
// still one under Reduce Motion); the permissions scenes run over their own
// center; the rebuilding scene over a rebuild that does not end.
const SceneHookRegistration permissionsScenes([](SceneFixture& fixture, const QString& scene) {
    // A prefix test, so settings-permissions-revoking counts as a page of its own.
    // main-window-settings-permissions does not match it and is named separately below: it gets
    // the pinned clock but not the scripted center.
    const bool permissionsPage = scene.startsWith(QLatin1String("settings-permissions"));
    const bool showsDiagram
        = scene.startsWith(QLatin1String("dataflow-")) || permissionsPage || scene == QLatin1String("main-window-settings-permissions");
    if (showsDiagram) {
        fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    }
    if (scene == QLatin1String("dataflow-still"))
        fixture.theme().applyAccessibilityOverridesForTesting({ true, false, false });
    if (permissionsPage) {
        auto revoke = ScenePermissionProbe::Revoke::succeeds;
        if (scene == QLatin1String("settings-permissions-revoking"))
            revoke = ScenePermissionProbe::Revoke::hangs;
        else if (scene == QLatin1String("settings-permissions-failed"))
            revoke = ScenePermissionProbe::Revoke::fails;
        auto parts = std::make_shared<ScenePermissionParts>();
        parts->center = std::make_unique<PermissionCenter>(std::make_shared<ScenePermissionProbe>(revoke));
        // Called before the center is registered with QML, so the refresh has been asked for by
        // the time a page can reach the center.
        parts->center->refresh();
        parts->handle = std::make_unique<ScenePermissions>(*parts->center);
        // Registering an instance does not pass ownership to QML. The pointer stays valid because
        // the fixture keeps parts, which holds both the handle and the center behind it.
        qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "ScenePermissions", parts->handle.get());
        fixture.keep(parts);
    }
    if (scene == QLatin1String("settings-privacy-rebuilding")) {
        if (AppServices* services = ServicesSingleton::instance()->services()) {
            // The endless rebuild has to be set before the start call, or the start would run with
            // whatever rebuild was there before. Without services the scene is left as it is.
            services->setRebuildSearchIndex(rebuildThatNeverEnds);
            services->startSearchIndexRebuild();
        }
    }
});

} // namespace

} // namespace vantle

#include "PermissionsScenes.moc"
