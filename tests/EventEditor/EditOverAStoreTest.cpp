// The editor over a real event store in a temporary folder and the live
// executor, with another program writing the same .ics file between the
// sheet's open and its save.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/EventEditor/EventEditorModel.h"
#include "FeatureUI/Services/NavigationModel.h"

#include <QDir>
#include <QFile>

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
// why, and the sheet keeps what the user typed, names the other app's value
// beside it and takes its other changes; one more Save writes the user's.
TEST_F(EditOverAStore, TheSameFieldChangedOnBothSidesKeepsTheUsersText)
{
    openEditor();
    writeElsewhere(QStringLiteral("SUMMARY:Review"), QStringLiteral("SUMMARY:Budget review\nDESCRIPTION:Bring the numbers"));
    editor->setTitle(QStringLiteral("Design review"));
    editor->setLocation(QStringLiteral("Room 3"));
    awaitTask(editor->save());

    EXPECT_TRUE(navigation.sheet().has_value()) << "the sheet stays open";
    EXPECT_EQ(toast(),
        QStringLiteral("Couldn't save: Another app changed the title of this event while you were editing it. "
                       "Nothing was saved: check what it changed and save again."));
    CalendarEvent saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Budget review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 1"));
    EXPECT_EQ(editor->draft().title, QStringLiteral("Design review")) << "the user's typing stays in the field";
    EXPECT_EQ(editor->draft().location, QStringLiteral("Room 3"));
    EXPECT_EQ(editor->draft().notes, QStringLiteral("Bring the numbers")) << "the other app's other change is taken";
    EXPECT_EQ(editor->saveNotice(),
        QStringLiteral("Another app changed this event meanwhile: its title \u201CBudget review\u201D. "
                       "What you wrote is kept here: Save writes it over the other app's, Cancel keeps theirs."));
    EXPECT_FALSE(editor->offersSaveAsNew());

    // One more Save decides: the user's title over the stored event.
    awaitTask(editor->save());
    EXPECT_FALSE(navigation.sheet().has_value()) << toast().toStdString();
    saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Design review"));
    EXPECT_EQ(saved.location, QStringLiteral("Room 3"));
    EXPECT_EQ(saved.notes, QStringLiteral("Bring the numbers"));
}

// The event's file deleted between open and save: the save fails as "no
// longer exists", and the sheet offers the user's event as a new one.
TEST_F(EditOverAStore, AnEventDeletedMeanwhileCanBeSavedAsNew)
{
    openEditor();
    const QDir folder(calendars.folderOf(stored.calendarID, false));
    const QStringList names = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    ASSERT_TRUE(QFile::remove(folder.filePath(names.first())));
    calendars.notice();
    editor->setTitle(QStringLiteral("Design review"));
    awaitTask(editor->save());

    EXPECT_TRUE(navigation.sheet().has_value());
    EXPECT_TRUE(toast().contains(QStringLiteral("The item no longer exists."))) << toast().toStdString();
    ASSERT_TRUE(editor->offersSaveAsNew());
    EXPECT_TRUE(editor->saveNotice().contains(QStringLiteral("Save as New"))) << editor->saveNotice().toStdString();
    EXPECT_EQ(editor->draft().title, QStringLiteral("Design review"));

    awaitTask(editor->saveAsNew());
    EXPECT_FALSE(navigation.sheet().has_value()) << toast().toStdString();
    const QList<CalendarEvent> events = awaitTask(actor->events(utc(2026, 12, 17, 0), utc(2026, 12, 18, 0), std::nullopt));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].title, QStringLiteral("Design review"));
    EXPECT_EQ(events[0].location, QStringLiteral("Room 1"));
    EXPECT_EQ(events[0].start, utc(2026, 12, 17, 9));
    EXPECT_NE(events[0].id.calendarItemIdentifier, stored.id.calendarItemIdentifier);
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
                       "Nothing was saved: check what it changed and save again."));
    EXPECT_EQ(awaitTask(actor->reminder(reminder.id))->notes, QStringLiteral("tyres done"));
}
