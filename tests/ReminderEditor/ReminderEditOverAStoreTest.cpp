// The reminder editor over a real store that another program writes too.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"
#include "FeatureUI/Services/NavigationModel.h"

#include <QDir>
#include <QFile>

using namespace vantle;
using namespace vantle::test;

namespace {

// Runs the reminder editor against .ics files that change under it between opening and saving. A
// test creates a reminder through the actor, opens the editor on it, rewrites or deletes the file,
// and then saves. The sheet held by `navigation` tells the outcome: it closes when a save goes
// through and stays open when the user still has to decide. The actor is then asked what was
// really stored.
class ReminderEditOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
    }

    void TearDown() override
    {
        // The editor holds plain pointers into `live` and to `navigation`, so it goes first. The
        // store's reads are finished while the services still exist, and only then are those
        // released.
        editor.reset();
        finishStoreReads();
        live.reset();
    }

    // Rewrites one line of the list's only file, as another program saving it would.
    void writeElsewhere(const QString& from, const QString& to)
    {
        // Works on the list titled Reminders, so it relies on the draft from created(), which
        // names no list, landing there as the only file.
        rewriteFile(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true, from, to);
    }

    // The editor open on `reminder`.
    void openEditor(const Reminder& reminder)
    {
        const SheetRequest request = SheetRequest::editReminder(reminder.id);
        // The sheet is set as the app would have it, so that its closing after a save can be
        // observed.
        navigation.setSheet(request);
        ReminderEditorModel::Environment env;
        env.services = live->services.get();
        env.navigation = &navigation;
        env.defaults = live->defaults.get();
        // The lambda holds its own share of the clock, so it does not depend on the fixture's
        // member.
        env.now = [c = clock] { return c->now(); };
        env.calendar = [] { return CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday); };
        editor = std::make_unique<ReminderEditorModel>(std::move(env), request);
        editor->setMicroAnimations(false);
        // Waits for the load, so the draft holds the stored values before a test edits it or
        // changes the file.
        awaitTask(editor->load());
    }

    [[nodiscard]] Reminder created()
    {
        ReminderDraft draft;
        draft.title = QStringLiteral("Call the garage");
        // Both texts matter later: the title is the line rewritten from outside, and the notes
        // show whether a save touched the store.
        draft.notes = QStringLiteral("before noon");
        return awaitTask(actor->createReminder(draft));
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 10));
    std::unique_ptr<LiveCalendarServices> live;
    // The initialiser copies `clock`, so this must stay declared after it; members are initialised
    // in the order of declaration, and an earlier place would copy a pointer not yet made.
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<ReminderEditorModel> editor;
};

} // namespace

// The title changed on both sides: nothing is written, the sheet keeps what
// the user typed and names the other app's title beside it, and one more
// Save writes the user's over the reminder as stored.
TEST_F(ReminderEditOverAStore, ASameFieldConflictKeepsTheUsersTextAndTheNextSaveWritesIt)
{
    const Reminder reminder = created();
    openEditor(reminder);

    // One replacement changes two fields: the title, which the user edits too, and a new priority
    // line, which the user leaves alone.
    writeElsewhere(QStringLiteral("SUMMARY:Call the garage"), QStringLiteral("SUMMARY:Call the garage today\r\nPRIORITY:1"));
    editor->setTitle(QStringLiteral("Call the dentist"));
    editor->setNotes(QStringLiteral("ask about Friday"));
    awaitTask(editor->save());
    EXPECT_TRUE(navigation.sheet().has_value()) << "the sheet stays open";
    EXPECT_EQ(editor->draft().title, QStringLiteral("Call the dentist")) << "the user's typing stays in the field";
    EXPECT_EQ(editor->draft().notes, QStringLiteral("ask about Friday"));
    // PRIORITY:1 in the file reads as high. Only the other side changed it, so it is merged into
    // the draft without a conflict.
    EXPECT_EQ(editor->draft().priority, ReminderPriority::high) << "the other app's other change is taken";
    // The notice names the title alone, as the notes changed only here and the priority only
    // there.
    EXPECT_EQ(editor->saveNotice(),
        QStringLiteral("Another app changed this reminder meanwhile: its title \u201CCall the garage today\u201D. "
                       "What you wrote is kept here: Save writes it over the other app's, Cancel keeps theirs."));
    EXPECT_FALSE(editor->offersSaveAsNew());
    // The notes had no conflict, yet the store still has the old ones: one conflicting field holds
    // back the whole save.
    EXPECT_EQ(awaitTask(actor->reminder(reminder.id))->notes, QStringLiteral("before noon"));

    // The user has now seen the conflict, so the same call goes through. The user's title and
    // notes are written, and the other app's priority survives.
    awaitTask(editor->save());
    EXPECT_FALSE(navigation.sheet().has_value()) << live->toast().toStdString();
    const std::optional<Reminder> saved = awaitTask(actor->reminder(reminder.id));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->title, QStringLiteral("Call the dentist"));
    EXPECT_EQ(saved->notes, QStringLiteral("ask about Friday"));
    EXPECT_EQ(saved->priority, ReminderPriority::high);
}

// The reminder's file deleted between open and save: the save fails as "no
// longer exists", and the sheet offers what the user wrote as a new reminder.
TEST_F(ReminderEditOverAStore, AReminderDeletedMeanwhileCanBeSavedAsNew)
{
    const Reminder reminder = created();
    openEditor(reminder);
    const QDir folder(calendars.folderOf(reminder.listID, true));
    const QStringList names = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
    // Exactly one file, so the first name is surely this reminder's.
    ASSERT_EQ(names.size(), 1);
    ASSERT_TRUE(QFile::remove(folder.filePath(names.first())));
    calendars.notice();
    // Only the title is edited. The notes stay as loaded, which later shows that the new reminder
    // gets the whole draft and not just the changed field.
    editor->setTitle(QStringLiteral("Call the dentist"));
    awaitTask(editor->save());

    EXPECT_TRUE(navigation.sheet().has_value());
    EXPECT_TRUE(live->toast().contains(QStringLiteral("The item no longer exists."))) << live->toast().toStdString();
    // Fatal, since the rest of the test takes up this offer.
    ASSERT_TRUE(editor->offersSaveAsNew());
    EXPECT_EQ(editor->saveNotice(),
        QStringLiteral("This reminder was deleted in another app while you were editing it. "
                       "Save as New keeps what you wrote as a new reminder."));
    EXPECT_EQ(editor->draft().title, QStringLiteral("Call the dentist"));

    awaitTask(editor->saveAsNew());
    EXPECT_FALSE(navigation.sheet().has_value()) << live->toast().toStdString();
    const QList<Reminder> all = awaitTask(actor->fetchReminders(ReminderQuery::all(std::nullopt)));
    // One reminder in all: the deleted one has not come back, and the copy was made once.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].title, QStringLiteral("Call the dentist"));
    EXPECT_EQ(all[0].notes, QStringLiteral("before noon"));
    EXPECT_EQ(all[0].listID, reminder.listID);
    // The copy stays in the old list but has an identifier of its own.
    EXPECT_NE(all[0].id.calendarItemIdentifier, reminder.id.calendarItemIdentifier);
}
