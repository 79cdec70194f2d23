// The editor over a real event store in a temporary folder and the live
// executor, with another program writing the same .ics file between the
// sheet's open and its save.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/EventEditor/EventEditorModel.h"
#include "FeatureUI/Services/NavigationModel.h"

using namespace vantle;
using namespace vantle::test;

namespace {

class EditOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
        EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.calendarID = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id;
        draft.start = utc(2026, 12, 17, 9);
        draft.end = draft.start.addSecs(3600);
        draft.location = QStringLiteral("Room 1");
        stored = awaitTask(actor->createEvent(draft));
    }

    void TearDown() override
    {
        editor.reset();
        finishStoreReads();
        live.reset();
    }

    void openEditor()
    {
        const SheetRequest request = SheetRequest::editEvent(stored.id);
        navigation.setSheet(request);
        EventEditorModel::Environment env;
        env.services = live->services.get();
        env.navigation = &navigation;
        env.defaults = live->defaults.get();
        env.now = [c = clock] { return c->now(); };
        env.calendar = CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
        editor = std::make_unique<EventEditorModel>(std::move(env), request);
        awaitTask(editor->load());
        ASSERT_TRUE(editor->hasOriginalEvent());
    }

    // Rewrites one line of the item's file, as another program saving it would.
    void writeElsewhere(const QString& from, const QString& to, bool reminders = false)
    {
        rewriteFile(
            reminders ? calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id : stored.calendarID, reminders, from, to);
    }

    [[nodiscard]] CalendarEvent now() { return *awaitTask(actor->event(stored.id)); }
    [[nodiscard]] QString toast() const { return live->toast(); }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 10));
    std::unique_ptr<LiveCalendarServices> live;
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<EventEditorModel> editor;
    CalendarEvent stored;
};

} // namespace

// A title changed here and a location changed elsewhere: both stay, and the
// undo takes back the title alone.
TEST_F(EditOverAStore, AnEditKeepsAnotherProgramsChangeAndItsUndoRestoresWhatItReplaced)
{
    openEditor();
    writeElsewhere(QStringLiteral("LOCATION:Room 1"), QStringLiteral("LOCATION:Room 12 (moved)"));
    editor->setTitle(QStringLiteral("Design review"));
    awaitTask(editor->save());
    EXPECT_FALSE(navigation.sheet().has_value()) << toast().toStdString();

    CalendarEvent saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Design review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 12 (moved)"));

    awaitTask(live->services->undoLast());
    saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 12 (moved)")) << "the undo restores what the edit replaced";
}

// The same field changed on both sides: nothing is written, the toast says
// why, and the sheet shows the stored value beside the user's other change.
TEST_F(EditOverAStore, TheSameFieldChangedOnBothSidesStopsTheSave)
{
    openEditor();
    writeElsewhere(QStringLiteral("SUMMARY:Review"), QStringLiteral("SUMMARY:Budget review"));
    editor->setTitle(QStringLiteral("Design review"));
    editor->setLocation(QStringLiteral("Room 3"));
    awaitTask(editor->save());

    EXPECT_TRUE(navigation.sheet().has_value()) << "the sheet stays open";
    EXPECT_EQ(toast(),
        QStringLiteral("Couldn't save: Another app changed the title of this event while you were editing it. "
                       "What it saved is shown now: check it and save again."));
    CalendarEvent saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Budget review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 1"));
    EXPECT_EQ(editor->draft().title, QStringLiteral("Budget review"));
    EXPECT_EQ(editor->draft().location, QStringLiteral("Room 3"));

    // Saved again, the sheet's draft goes through over the stored event.
    awaitTask(editor->save());
    saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Budget review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 3"));
}

// Reminders alike: a change made here goes over the reminder as stored now,
// and one to the same field elsewhere stops it.
TEST_F(EditOverAStore, AReminderEditKeepsAnotherProgramsChange)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Call the garage");
    draft.notes = QStringLiteral("before noon");
    const Reminder reminder = awaitTask(actor->createReminder(draft));
    const ReminderDraft base = ReminderDraft::from(reminder);

    writeElsewhere(QStringLiteral("SUMMARY:Call the garage"), QStringLiteral("SUMMARY:Call the garage again"), true);
    ReminderDraft mine = base;
    mine.notes = QStringLiteral("ask about the tyres");
    ASSERT_TRUE(awaitTask(live->services->perform(Action::updateReminder(reminder.id, mine, base))));
    std::optional<Reminder> saved = awaitTask(actor->reminder(reminder.id));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->title, QStringLiteral("Call the garage again"));
    EXPECT_EQ(saved->notes, QStringLiteral("ask about the tyres"));

    // The same field on both sides: nothing is written.
    writeElsewhere(QStringLiteral("ask about the tyres"), QStringLiteral("tyres done"), true);
    ReminderDraft again = ReminderDraft::from(*saved);
    const ReminderDraft seen = again;
    again.notes = QStringLiteral("and the brakes");
    EXPECT_FALSE(awaitTask(live->services->perform(Action::updateReminder(reminder.id, again, seen))));
    EXPECT_EQ(toast(),
        QStringLiteral("Couldn't save: Another app changed the notes of this reminder while you were editing it. "
                       "What it saved is shown now: check it and save again."));
    EXPECT_EQ(awaitTask(actor->reminder(reminder.id))->notes, QStringLiteral("tyres done"));
}
