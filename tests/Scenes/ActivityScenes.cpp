/*
 * Fills the activity log with a fixed set of actions chosen by scene name, then offers a page
 * model over that log to QML. The hook finds the installed services, builds the scene object,
 * which appends the entries and reloads the page, and registers it as a singleton. Entries must be
 * in the log and filters set before the reload, so that the page loads the finished state.
 * Timestamps count back from the fixture's clock.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Activity/ActivityPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/ActivityLogStore.h"
#include "Platform/Clock.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// One logged action of an activity scene, `minutesAgo` before the fixture's now.
struct SceneAction {
    // Also forms the item identifier, so 50 gives item-50; two actions of one scene need different
    // values to stay separate items.
    int minutesAgo;
    const char* type;
    ItemKind kind;
    const char* summary;
    ActivityEntry::Origin origin = ActivityEntry::Origin::ui;
    // Actions with the same group text share a groupID; null leaves the entry ungrouped.
    const char* group = nullptr;
    bool undone = false;
    const char* failure = nullptr;
    bool undoable = true;
};

// The exact name activity-trash gets the deletions, while longer names with that prefix, like
// activity-empty, get an empty list. Other names fall through to the mixed history. The oldest
// deletion is 43,140 minutes back, that is 29 days and 23 hours, one hour short of thirty days.
QList<SceneAction> activitySceneActions(const QString& scene)
{
    using O = ActivityEntry::Origin;
    if (scene.startsWith(QLatin1String("activity-trash")) || scene == QLatin1String("activity-empty"))
        return scene == QLatin1String("activity-trash")
            ? QList<SceneAction> {
                  { 50, "deleteReminder", ItemKind::reminder, "Deleted reminder \u2018Call the landlord\u2019" },
                  { 60 * 30, "deleteNote", ItemKind::note, "Deleted note \u2018Packing list\u2019" },
                  { 60 * 24 * 12, "deleteEvent", ItemKind::event, "Deleted event \u2018Dentist\u2019" },
                  { 60 * 24 * 29 + 60 * 23, "deleteReminderList", ItemKind::reminderList, "Deleted list \u2018Errands\u2019" },
              }
            : QList<SceneAction> {};
    // The rows cover an undone action, a failed undo, one that cannot be undone, a group of two
    // logged a minute apart, and an entry with no summary.
    return {
        { 5, "updateEvent", ItemKind::event, "Moved \u2018Team Standup\u2019 to 9:45 AM" },
        { 40, "createNote", ItemKind::note, "Created note \u2018Meeting notes: Design review\u2019", O::ai, nullptr, true },
        { 90, "updateReminder", ItemKind::reminder, "Edited reminder \u2018Send weekly report\u2019", O::planner, nullptr, false,
            "notFound" },
        { 60 * 20, "renameReminderList", ItemKind::reminderList, "Renamed list \u2018Shopping\u2019", O::ui, nullptr, false, nullptr,
            false },
        { 60 * 26, "createEvent", ItemKind::event, "Created event \u2018Lunch with Sam\u2019", O::ai },
        { 60 * 24 * 4, "completeReminder", ItemKind::reminder, "Completed \u2018Buy groceries\u2019", O::ui, "bulk-1" },
        { 60 * 24 * 4 + 1, "completeReminder", ItemKind::reminder, "Completed \u2018Water the plants\u2019", O::ui, "bulk-1" },
        { 60 * 24 * 5, "pinNote", ItemKind::note, nullptr },
    };
}

// The activity page of a scene over the installed services' log.
class ActivityScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ActivityPageModel* page READ page CONSTANT FINAL)

public:
    ActivityScene(SceneFixture& fixture, AppServices& services, const QString& scene)
    {
        // Read once, so that the offsets of all entries count from the same instant.
        const QDateTime now = fixture.clock()->now();
        for (const SceneAction& action : activitySceneActions(scene)) {
            ActivityEntry entry;
            entry.timestamp = now.addSecs(-60LL * action.minutesAgo);
            entry.actionType = QString::fromLatin1(action.type);
            entry.item = { action.kind, QStringLiteral("item-%1").arg(action.minutesAgo) };
            entry.origin = action.origin;
            entry.isUndoable = action.undoable;
            if (action.group)
                entry.groupID = QString::fromLatin1(action.group);
            // Summaries hold curly quotes and need UTF-8 decoding; Latin-1 would turn each quote
            // into several characters.
            if (action.summary)
                entry.summary = QString::fromUtf8(action.summary);
            // The undo is placed two minutes after the action: one logged 40 minutes ago was
            // undone 38 minutes ago. An undone action therefore needs an offset of at least 2 to
            // stay out of the future.
            if (action.undone)
                entry.undoneAt = now.addSecs(-60LL * (action.minutesAgo - 2));
            if (action.failure)
                entry.undoError = QString::fromLatin1(action.failure);
            test::await(services.activityLog()->append(entry));
        }
        m_page = std::make_unique<ActivityPageModel>(
            services, fixture.clock(), CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday));
        if (scene.startsWith(QLatin1String("activity-trash")))
            m_page->setMode(ActivityPageModel::Mode::trash);
        // Two entries of the mixed history have the ai origin, 40 minutes and 26 hours old, so
        // both lie within thirty days.
        if (scene == QLatin1String("activity-recent-filtered")) {
            m_page->setOriginFilter(QStringLiteral("ai"));
            m_page->setDateFilterText(QStringLiteral("thirtyDays"));
        }
        test::await(m_page->reload());
    }

    [[nodiscard]] ActivityPageModel* page() const { return m_page.get(); }

private:
    std::unique_ptr<ActivityPageModel> m_page;
};

// The window scene borrows the data of activity-recent and also switches the main window to the
// matching section. Services are looked up when the hook runs, not when this static object is
// built, and without them the scene is skipped.
const SceneHookRegistration activityScenes([](SceneFixture& fixture, const QString& scene) {
    const bool inWindow = scene == QLatin1String("main-window-recently-edited");
    if (!scene.startsWith(QLatin1String("activity-")) && !inWindow)
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    auto holder = std::make_shared<ActivityScene>(fixture, *services, inWindow ? QStringLiteral("activity-recent") : scene);
    // The registration takes a bare pointer and no ownership, so the holder is also handed to the
    // fixture to live on after this function returns.
    qmlRegisterSingletonInstance("Vantle.Scenes.Activity", 1, 0, "ActivityScene", holder.get());
    fixture.keep(holder);
    if (inWindow)
        NavigationSingleton::instance()->model()->setSection(SidebarSection::recentlyEdited);
});

} // namespace

} // namespace vantle

#include "ActivityScenes.moc"
