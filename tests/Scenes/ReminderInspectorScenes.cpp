/*
 * Fills the shared mock provider with a fixed set of reminders and opens an inspector on the one
 * the scene name picks. The reminder-inspector scenes build their own model with a fixed clock and
 * calendar, which QML reaches through a registered singleton; the main window scene only steers
 * the navigation model to the full reminder. All work happens in the constructor, in a fixed
 * order: create the data, build the model, wait for its load, then play an edit if the scene needs
 * one. The conflict and deletion scenes swap the model's perform seam so that the store changes
 * under the typed title.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/Alarm.h"
#include "CoreModels/RecurrenceRule.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/TaskEstimateStore.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// What a reminder inspector scene shows: a flagged reminder with a timed due
// and start, two alerts, a repeat, an estimate, a link, tags and subtasks; one
// of its subtasks; a bare reminder with a three-line title; nothing found; or
// the full one after a typed title met another app's title or its delete.
class ReminderInspectorScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ReminderInspectorModel* inspector READ inspector CONSTANT FINAL)

public:
    ReminderInspectorScene(SceneFixture& fixture, AppServices& services, const QString& scene)
    {
        const QDateTime now = fixture.clock()->now();
        const std::shared_ptr<MockRemindersProvider>& provider = fixture.sharedReminders();
        const QList<CalendarSummary> lists = test::await(provider->lists());
        // Without lists the drafts below carry an empty list id, and first() is not called on an
        // empty list.
        const QString listID = lists.isEmpty() ? QString() : lists.first().id;

        ReminderDraft full;
        full.title = QStringLiteral("Prepare the quarterly review");
        full.listID = listID;
        full.notes = QStringLiteral("Numbers from finance first, then the slides.");
        full.url = QUrl(QStringLiteral("https://example.org/review"));
        const QDateTime due = now.addDays(1);
        full.due = ReminderDue::dateTime(due);
        // 5400 seconds are 90 minutes, so a due at 10:00 gives a start at 8:30.
        full.start = ReminderDue::dateTime(due.addSecs(-5400));
        full.priority = ReminderPriority::medium;
        full.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::never(), false);
        full.alarms = { Alarm::relative(-1800), Alarm::relative(-86400) };
        full.isFlagged = true;
        full.tags = { QStringLiteral("work"), QStringLiteral("q3"), QStringLiteral("slides") };
        const Reminder parent = test::await(provider->createReminder(full));
        ReminderDraft sub;
        sub.listID = listID;
        sub.parentID = parent.id;
        sub.title = QStringLiteral("Step 2: draft the slides");
        const Reminder second = test::await(provider->createReminder(sub));
        // The draft is reused, so list and parent stay set and only the title changes. Step 2 is
        // created before Step 1, which makes the creation order the reverse of the numbered
        // titles.
        sub.title = QStringLiteral("Step 1: collect the numbers");
        const Reminder first = test::await(provider->createReminder(sub));
        test::await(provider->setCompleted(first.id, true));
        // The estimate goes to the services' database, not to the provider, and is keyed by the
        // parent's id, so the parent has to be created first.
        TaskEstimateStore(*services.database()).setMinutes(90, parent.id);

        ReminderDraft bare;
        bare.listID = listID;
        bare.title = QStringLiteral("Ring the landlord about the heating in the back bedroom, the leaking tap in the kitchen and the "
                                    "broken latch on the garden gate before the weekend");
        const Reminder empty = test::await(provider->createReminder(bare));

        // The full reminder is the default, so the plain, conflict and deleted scenes show it. The
        // loading scene asks for an id that was not taken from any reminder created above.
        QString shown = parent.id.calendarItemIdentifier;
        if (scene == QLatin1String("reminder-inspector-subtask"))
            shown = second.id.calendarItemIdentifier;
        else if (scene == QLatin1String("reminder-inspector-empty"))
            shown = empty.id.calendarItemIdentifier;
        else if (scene == QLatin1String("reminder-inspector-loading"))
            shown = QStringLiteral("scene-missing-reminder");
        m_shownID = shown;
        // The main window scene leaves before a model is built, so m_inspector stays null and
        // inspector() returns null there.
        if (scene.startsWith(QLatin1String("main-window"))) {
            NavigationModel* navigation = NavigationSingleton::instance()->model();
            navigation->setSection(SidebarSection::reminders);
            navigation->setSelection(ItemSelection::reminder(parent.id));
            return;
        }
        // Starts from the installed seams, so whatever is not overridden below keeps its installed
        // behaviour. The clock is captured as a shared pointer and lives as long as the closure.
        ReminderInspectorModel::Seams seams = ReminderInspectorModel::installedSeams();
        std::shared_ptr<FixedClock> clock = fixture.clock();
        seams.now = [clock] { return clock->now(); };
        seams.calendar = [] { return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday); };
        const bool conflict = scene == QLatin1String("reminder-inspector-conflict");
        const bool deleted = scene == QLatin1String("reminder-inspector-deleted");
        if (deleted) {
            // Another app deletes the reminder while the typed title is on its way.
            seams.perform = [provider, id = parent.id](Action) -> QCoro::Task<std::optional<ActionOutcome>> {
                // The action is ignored, so this seam never writes the typed title. The delete has
                // finished before the empty outcome is returned.
                co_await provider->deleteReminder(id);
                co_return std::nullopt;
            };
        }
        if (conflict) {
            // Another app saves its own title while the typed one is on its way.
            seams.perform = [provider, id = parent.id, full](Action) -> QCoro::Task<std::optional<ActionOutcome>> {
                // Changing a copy of the captured draft makes the title the only field that
                // differs: the store moves from "Prepare the quarterly review" to the longer
                // title, while the typed one is "Prepare the review slides".
                ReminderDraft theirs = full;
                theirs.title = QStringLiteral("Prepare the quarterly review with finance");
                co_await provider->updateReminder(id, std::move(theirs));
                co_return std::nullopt;
            };
        }
        // The seams are moved into the model, so every override has to be in place before this
        // line.
        m_inspector = std::make_unique<ReminderInspectorModel>(std::move(seams), ReminderInspectorModel::installedNavigation());
        m_inspector->setReminderID(shown);
        // The edit below must not start before the load has ended, or there would be no loaded
        // title to type over.
        test::spinUntil([this] { return !m_inspector->isLoading(); });
        if (conflict || deleted) {
            // Plays one edit as focus, new text and focus lost. The wait after it asks for a
            // notice and for loading to be over, so the picture shows the settled state.
            m_inspector->setTitleFocused(true);
            m_inspector->setTitleText(QStringLiteral("Prepare the review slides"));
            m_inspector->setTitleFocused(false);
            test::spinUntil([this] { return !m_inspector->saveNotice().isEmpty() && !m_inspector->isLoading(); });
        }
        test::spinFor(20);
    }

    [[nodiscard]] ReminderInspectorModel* inspector() const { return m_inspector.get(); }

private:
    QString m_shownID;
    std::unique_ptr<ReminderInspectorModel> m_inspector;
};

// Accepts names by prefix, plus one exact main window name. Without services it does nothing,
// because the scene object needs their database.
const SceneHookRegistration reminderInspectorScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("reminder-inspector")) && scene != QLatin1String("main-window-reminder-inspector"))
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    auto holder = std::make_shared<ReminderInspectorScene>(fixture, *services, scene);
    // QML gets a plain pointer, so the fixture has to keep the shared one. The constructor has
    // finished by now, which means the data is complete before QML can ask for it.
    qmlRegisterSingletonInstance("Vantle.Scenes.ReminderInspector", 1, 0, "ReminderInspectorScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "ReminderInspectorScenes.moc"
