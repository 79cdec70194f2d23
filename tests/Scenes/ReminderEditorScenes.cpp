/*
 * Opens the reminder sheet for the editor scenes by filling the mock provider and passing a
 * SheetRequest to the navigation model. The data is created first, since an edit request names its
 * reminder by the id the provider gave it. In the conflict scene an extra QML singleton lets the
 * page change the same reminder from outside while the sheet is open.
 */
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/TestSupport.h"

#include <QQmlEngine>
#include <QTimeZone>

namespace vantle {

namespace {

// The year and the zone are fixed: (3, 20, 9, 30) is 20 March 2027, 09:30 in Berlin, wherever the
// scene runs.
QDateTime reminderSceneTime(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// Another app saving the edited reminder while the sheet is open.
class ReminderEditorElsewhere : public QObject
{
    Q_OBJECT

public:
    ReminderEditorElsewhere(std::shared_ptr<MockRemindersProvider> reminders, ReminderID id, ReminderDraft draft)
        : m_reminders(std::move(reminders))
        , m_id(std::move(id))
        , m_draft(std::move(draft))
    { }

    // Sends the whole original draft with just the title replaced, so the other fields go back as
    // they were first saved. The copy leaves m_draft untouched, and a second call starts from the
    // same draft again.
    Q_INVOKABLE void saveTitle(const QString& title)
    {
        ReminderDraft theirs = m_draft;
        theirs.title = title;
        test::await(m_reminders->updateReminder(m_id, std::move(theirs)));
    }

private:
    std::shared_ptr<MockRemindersProvider> m_reminders;
    ReminderID m_id;
    ReminderDraft m_draft;
};

// The reminder sheet's scenes over the sample reminders (list "Tasks"): a
// second list, a parent with tags, and for the edit a flagged subtask with
// every field filled.
SheetRequest reminderEditorSceneRequest(SceneFixture& fixture, const QString& scene)
{
    MockRemindersProvider& reminders = fixture.reminders();
    // The returned list is kept because the drafts below need its id. The second list is there
    // just to be offered, so its result is dropped.
    const CalendarSummary home = test::await(reminders.createList(QStringLiteral("Home"), QStringLiteral("#30D158"), std::nullopt));
    test::await(reminders.createList(QStringLiteral("Work projects and planning"), QStringLiteral("#0A84FF"), std::nullopt));
    ReminderDraft parentDraft;
    parentDraft.title = QStringLiteral("Prepare the move");
    parentDraft.listID = home.id;
    parentDraft.tags = { QStringLiteral("home"), QStringLiteral("Weekend") };
    // Has to be stored before the subtask's draft is filled, as parentID takes the id given here.
    const Reminder parent = test::await(reminders.createReminder(parentDraft));
    ReminderDraft other;
    other.title = QStringLiteral("Renew passport");
    other.listID = home.id;
    other.tags = { QStringLiteral("errands"), QStringLiteral("Travel") };
    test::await(reminders.createReminder(other));
    // Asks to edit an id that was not created here, so the sheet opens on a reminder it cannot
    // find. The lists and reminders above exist in this scene too.
    if (scene == QLatin1String("reminder-editor-unavailable"))
        return SheetRequest::editReminder(ReminderID { QStringLiteral("scene-missing-reminder"), std::nullopt });
    if (scene == QLatin1String("reminder-editor-edit") || scene == QLatin1String("reminder-editor-conflict")) {
        ReminderDraft draft;
        draft.title = QStringLiteral("Book the moving van for the whole Saturday morning");
        draft.listID = home.id;
        draft.parentID = parent.id;
        draft.isFlagged = true;
        draft.due = ReminderDue::dateTime(reminderSceneTime(3, 20, 9, 30));
        draft.start = ReminderDue::dateTime(reminderSceneTime(3, 20, 8));
        draft.tags = { QStringLiteral("work"), QStringLiteral("van"), QStringLiteral("weekend") };
        draft.alarms = { Alarm::relative(-1800), Alarm::relative(-86400) };
        // The due date of 20 March 2027 is a Saturday, so it agrees with the weekday in the rule.
        // Moving the date means checking the weekday as well.
        draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 2, { Weekday::saturday }, RecurrenceRule::End::never(), false);
        draft.notes = QStringLiteral("Ask for the 3.5 t van; the small one won't fit the wardrobe.");
        draft.url = QUrl(QStringLiteral("https://example.org/vans"));
        const Reminder stored = test::await(reminders.createReminder(draft));
        if (scene == QLatin1String("reminder-editor-conflict")) {
            // Another app's title, saved between the sheet's open and its Save.
            auto elsewhere = std::make_shared<ReminderEditorElsewhere>(fixture.sharedReminders(), stored.id, draft);
            // The object holds the stored reminder's id and the draft it was made from, so it must
            // be built after the reminder is created. The fixture keeps it because the
            // registration does not own it.
            qmlRegisterSingletonInstance("Vantle.Scenes.ReminderEditor", 1, 0, "ReminderEditorElsewhere", elsewhere.get());
            fixture.keep(elsewhere);
        }
        return SheetRequest::editReminder(stored.id);
    }
    // Reached by the remaining scenes, main-window-reminder-editor among them: an empty sheet with
    // the lists and tags above to choose from.
    return SheetRequest::newReminder();
}

// The sheet's strip and "today" read MinuteClock: the scenes' fixed clock
// (Wednesday, December 16, 10:00 in Berlin).
const SceneHookRegistration reminderEditorScenes([](SceneFixture& fixture, const QString& scene) {
    const bool mainWindow = scene == QLatin1String("main-window-reminder-editor");
    if (!scene.startsWith(QLatin1String("reminder-editor-")) && !mainWindow)
        return;
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    // Without a navigation singleton there is nothing to open the sheet on, so the hook stops with
    // the clock pinned and no reminders created.
    if (!NavigationSingleton::instance())
        return;
    NavigationModel* navigation = NavigationSingleton::instance()->model();
    if (mainWindow)
        navigation->setSection(SidebarSection::calendar);
    // The request is worked out before setSheet is entered, so the sample reminders are stored by
    // the time the sheet is asked to open.
    navigation->setSheet(reminderEditorSceneRequest(fixture, scene));
});

} // namespace

} // namespace vantle

#include "ReminderEditorScenes.moc"
