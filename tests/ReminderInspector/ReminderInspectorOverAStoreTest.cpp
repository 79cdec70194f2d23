// The reminder inspector's saves over a real store that another program writes too.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"
#include "FeatureUI/Services/NavigationModel.h"

#include <QDir>
#include <QFile>

using namespace vantle;
using namespace vantle::test;

namespace {

class ReminderInspectorOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock, LiveCalendarServices::Reminders::live);
        ReminderDraft draft;
        draft.title = QStringLiteral("Call the garage");
        stored = awaitTask(actor->createReminder(draft));

        ReminderInspectorModel::Seams seams;
        seams.reminders = live->services->reminders();
        AppServices* services = live->services.get();
        seams.perform = [services](Action action) { return services->perform(std::move(action)); };
        seams.calendar = [] { return CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday); };
        seams.now = [c = clock] { return c->now(); };
        inspector = std::make_unique<ReminderInspectorModel>(std::move(seams), &navigation);
        inspector->setReminderID(stored.id.calendarItemIdentifier);
        ASSERT_TRUE(spinUntil([&] { return inspector->hasReminder() && !inspector->isLoading(); }));
    }

    void TearDown() override
    {
        inspector.reset();
        finishStoreReads();
        live.reset();
    }

    // Rewrites the list's only file, as another program saving it would.
    void writeElsewhere(const QString& from, const QString& to)
    {
        rewriteFile(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true, from, to);
    }

    // Typed into a field, then the field left: the save goes at once.
    void typeTitle(const QString& text)
    {
        inspector->setTitleFocused(true);
        inspector->setTitleText(text);
        inspector->setTitleFocused(false);
    }
    void typeNotes(const QString& text)
    {
        inspector->setNotesFocused(true);
        inspector->setNotesText(text);
        inspector->setNotesFocused(false);
    }

    [[nodiscard]] Reminder now() { return *awaitTask(actor->reminder(stored.id)); }
    [[nodiscard]] QString toast() const { return live->toast(); }
    [[nodiscard]] int entries() { return int(awaitTask(live->services->activityLog()->recent(100)).size()); }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 10));
    std::unique_ptr<LiveCalendarServices> live;
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<ReminderInspectorModel> inspector;
    Reminder stored;
};

} // namespace

// The title edited in the inspector, notes saved by another program in the
// meantime: both stay.
TEST_F(ReminderInspectorOverAStore, ATitleEditKeepsNotesAnotherProgramSaved)
{
    writeElsewhere(
        QStringLiteral("SUMMARY:Call the garage\r\n"), QStringLiteral("SUMMARY:Call the garage\r\nDESCRIPTION:bring the papers\r\n"));
    typeTitle(QStringLiteral("Call the dentist"));
    ASSERT_TRUE(spinUntil([&] { return now().title == QStringLiteral("Call the dentist"); })) << toast().toStdString();
    EXPECT_EQ(now().notes, QStringLiteral("bring the papers"));
    ASSERT_TRUE(spinUntil([&] { return inspector->notesText() == QStringLiteral("bring the papers"); }));
}

// Two edits in a row, the second sent before the first landed: both land,
// neither is refused, each is its own entry.
TEST_F(ReminderInspectorOverAStore, TwoQuickEditsBothLand)
{
    const int before = entries();
    typeTitle(QStringLiteral("Call the dentist"));
    typeNotes(QStringLiteral("ask about Friday"));
    inspector->choosePriority(3);
    ASSERT_TRUE(spinUntil([&] { return entries() == before + 3; })) << toast().toStdString();
    const Reminder saved = now();
    EXPECT_EQ(saved.title, QStringLiteral("Call the dentist"));
    EXPECT_EQ(saved.notes, QStringLiteral("ask about Friday"));
    EXPECT_EQ(saved.priority, ReminderPriority::high);
    EXPECT_FALSE(toast().startsWith(QStringLiteral("Couldn't"))) << toast().toStdString();
    ASSERT_TRUE(spinUntil([&] { return !inspector->isLoading(); }));
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist"));
}

// The title changed on both sides: nothing is written and the toast says
// why, but the field keeps what the user typed, the notice names the other
// app's title, and later loads leave the field alone. One Save writes the
// user's title over the reminder as stored; Cancel shows the stored one.
TEST_F(ReminderInspectorOverAStore, AConflictKeepsTheTypedTextAndOneSaveDecides)
{
    writeElsewhere(QStringLiteral("SUMMARY:Call the garage"), QStringLiteral("SUMMARY:Call the garage today"));
    typeTitle(QStringLiteral("Call the dentist"));
    ASSERT_TRUE(spinUntil([&] { return !inspector->saveNotice().isEmpty(); })) << toast().toStdString();
    EXPECT_EQ(toast(),
        QStringLiteral("Couldn't save: Another app changed the title of this reminder while you were editing it. "
                       "Nothing was saved: check what it changed and save again."));
    EXPECT_EQ(inspector->saveNotice(),
        QStringLiteral("Another app changed this reminder meanwhile: its title \u201CCall the garage today\u201D. "
                       "What you wrote is kept here: Save writes it over the other app's, Cancel keeps theirs."));
    EXPECT_EQ(now().title, QStringLiteral("Call the garage today"));
    ASSERT_TRUE(spinUntil([&] { return !inspector->isLoading(); }));
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist")) << "the user's typing stays in the field";

    // Another load (the other program writes again) leaves the kept text be.
    writeElsewhere(QStringLiteral("SUMMARY:Call the garage today"), QStringLiteral("SUMMARY:Call the garage today\r\nPRIORITY:1"));
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return inspector->priority() == int(ReminderPriority::high) && !inspector->isLoading(); }));
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist"));

    inspector->saveKeptText();
    ASSERT_TRUE(spinUntil([&] { return now().title == QStringLiteral("Call the dentist"); })) << toast().toStdString();
    EXPECT_EQ(now().priority, ReminderPriority::high);
    EXPECT_TRUE(inspector->saveNotice().isEmpty());
    ASSERT_TRUE(spinUntil([&] { return !inspector->isLoading(); }));
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist"));

    // Refused again, and this time the stored title is chosen.
    writeElsewhere(QStringLiteral("SUMMARY:Call the dentist"), QStringLiteral("SUMMARY:Call the dentist first"));
    typeTitle(QStringLiteral("Call the dentist at nine"));
    ASSERT_TRUE(spinUntil([&] { return !inspector->saveNotice().isEmpty() && !inspector->isLoading(); }))
        << toast().toStdString() << " / " << inspector->titleText().toStdString() << " / " << now().title.toStdString();
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist at nine"));
    inspector->discardKeptText();
    EXPECT_EQ(inspector->titleText(), QStringLiteral("Call the dentist first"));
    EXPECT_TRUE(inspector->saveNotice().isEmpty());
    EXPECT_EQ(now().title, QStringLiteral("Call the dentist first"));
}

// The reminder's file deleted while its title was typed: the save
// fails as "no longer exists", and the inspector offers the reminder with
// the typed title as a new one.
TEST_F(ReminderInspectorOverAStore, AReminderDeletedMeanwhileCanBeSavedAsNew)
{
    const QDir folder(calendars.folderOf(stored.listID, true));
    const QStringList names = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    inspector->setTitleFocused(true);
    inspector->setTitleText(QStringLiteral("Call the dentist"));
    ASSERT_TRUE(QFile::remove(folder.filePath(names.first())));
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return !inspector->hasReminder() && !inspector->isLoading(); }));
    inspector->setTitleFocused(false);
    ASSERT_TRUE(spinUntil([&] { return inspector->offersSaveAsNew(); })) << toast().toStdString();
    EXPECT_TRUE(toast().contains(QStringLiteral("The item no longer exists."))) << toast().toStdString();
    EXPECT_EQ(inspector->saveNotice(),
        QStringLiteral("This reminder was deleted in another app while you were editing it. "
                       "Save as New keeps what you wrote as a new reminder."));
    // Typed on after the refused save: kept too, with the notes typed meanwhile.
    inspector->setTitleFocused(true);
    inspector->setTitleText(QStringLiteral("Call the dentist part two"));
    inspector->setNotesFocused(true);
    inspector->setNotesText(QStringLiteral("Part one  part two"));

    inspector->saveAsNew();
    QList<Reminder> all;
    ASSERT_TRUE(spinUntil([&] {
        all = awaitTask(actor->fetchReminders(ReminderQuery::all(std::nullopt)));
        return all.size() == 1;
    })) << toast().toStdString();
    EXPECT_EQ(all[0].title, QStringLiteral("Call the dentist part two"));
    EXPECT_EQ(all[0].notes, QStringLiteral("Part one  part two"));
    EXPECT_EQ(all[0].listID, stored.listID);
    EXPECT_NE(all[0].id.calendarItemIdentifier, stored.id.calendarItemIdentifier);
    EXPECT_FALSE(inspector->offersSaveAsNew());
}
