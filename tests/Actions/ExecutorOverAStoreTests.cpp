// The executor over the live calendar provider and a real event store in a
// temporary folder: what an undo writes to the .ics files.
#include "ExecutorStoreFixture.h"

#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "CoreModels/ProviderError.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/LiveCalendarProvider.h"

#include <QDir>
#include <QFile>

using namespace vantle;
using namespace vantle::test;

namespace {

class ExecutorOverAStore : public ExecutorStoreFixture
{
protected:
    ExecutorOverAStore()
    {
        auto provider = std::make_shared<LiveCalendarProvider>(*actor);
        auto reminders = noReminders();
        auto notes = emptyNotes();
        executor = executorOver(provider, provider, reminders, reminders, notes, notes);
    }

    void SetUp() override
    {
        grantBoth();
        EventDraft daily;
        daily.title = QStringLiteral("Stand-up");
        daily.start = utc(2024, 6, 3, 7);
        daily.end = daily.start.addSecs(900);
        daily.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::count(5), false);
        series = awaitTask(actor->createEvent(daily));
    }

    EventID occurrenceOn(int day) const { return { series.id.calendarItemIdentifier, utc(2024, 6, day, 7), std::nullopt }; }

    QList<CalendarEvent> week() { return awaitTask(actor->events(utc(2024, 6, 1), utc(2024, 6, 10), std::nullopt)); }

    // Every stored .ics file of the event calendar, by name.
    QStringList files() const
    {
        QStringList texts;
        const QDir folder(calendars.folderOf(series.calendarID, false));
        for (const QString& name : folder.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll());
        }
        return texts;
    }

    qint64 deleteOnly(const EventID& id)
    {
        const ActionOutcome outcome
            = awaitTask(executor->perform(Action::deleteEvent(id, EventSpan::thisEvent), ActivityEntry::Origin::ui, std::nullopt));
        return *outcome.logID;
    }

    std::unique_ptr<ActionExecutor> executor;
    CalendarEvent series;
};

} // namespace

// The undo takes away the one EXDATE the delete wrote: the occurrence is back
// in its series under its own identity, another exclusion stays, and no second
// item appears.
TEST_F(ExecutorOverAStore, UndoingADeletedOccurrenceTakesAwayItsExdateOnly)
{
    const qint64 entry = deleteOnly(occurrenceOn(4));
    awaitTask(actor->deleteEvent(occurrenceOn(6), EventSpan::thisEvent));
    ASSERT_EQ(files().size(), 1);
    ASSERT_EQ(files().first().count(QLatin1String("EXDATE")), 2) << files().first().toStdString();
    ASSERT_EQ(week().size(), 3);

    awaitTask(executor->undo(entry, false));
    const QStringList after = files();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().count(QLatin1String("EXDATE")), 1) << after.first().toStdString();
    EXPECT_TRUE(after.first().contains(QLatin1String("20240606"))) << after.first().toStdString();
    EXPECT_FALSE(after.first().contains(QLatin1String("20240604"))) << after.first().toStdString();

    const QList<CalendarEvent> events = week();
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[1].id, occurrenceOn(4));
    EXPECT_TRUE(events[1].isRecurring());
    EXPECT_FALSE(events[1].isDetached);
    EXPECT_EQ(events[1].title, QStringLiteral("Stand-up"));
    // A second undo of the entry is refused and writes nothing.
    EXPECT_THROW(awaitTask(executor->undo(entry, false)), ActionError);
    // An occurrence no EXDATE names is not the store's to bring back.
    try {
        awaitTask(actor->restoreOccurrence(occurrenceOn(5)));
        ADD_FAILURE() << "restored an occurrence that was never deleted";
    } catch (const ProviderError& error) {
        EXPECT_EQ(error.kind(), ProviderError::Kind::notFound);
    }
    EXPECT_EQ(files(), after);
}

// An occurrence changed on its own comes back into the series with its change.
TEST_F(ExecutorOverAStore, UndoingADeletedChangedOccurrenceBringsBackItsChange)
{
    EventDraft moved = EventDraft::from(*awaitTask(actor->event(occurrenceOn(5))));
    moved.title = QStringLiteral("Stand-up, other room");
    moved.start = utc(2024, 6, 5, 9);
    moved.end = moved.start.addSecs(900);
    const CalendarEvent changed = awaitTask(actor->updateEvent(occurrenceOn(5), moved, EventSpan::thisEvent));
    ASSERT_TRUE(changed.isDetached);

    awaitTask(executor->undo(deleteOnly(changed.id), false));
    const QStringList after = files();
    ASSERT_EQ(after.size(), 1);
    EXPECT_FALSE(after.first().contains(QLatin1String("EXDATE"))) << after.first().toStdString();
    const QList<CalendarEvent> events = week();
    ASSERT_EQ(events.size(), 5);
    EXPECT_EQ(events[2].title, moved.title);
    EXPECT_EQ(events[2].start, moved.start);
    EXPECT_TRUE(events[2].isDetached);
    EXPECT_TRUE(events[2].isRecurring());
    EXPECT_EQ(events[2].id.calendarItemIdentifier, series.id.calendarItemIdentifier);
}

// With the series itself gone there is nothing to take the exclusion from:
// the occurrence comes back on its own, never as a second series.
TEST_F(ExecutorOverAStore, AnOccurrenceWhoseSeriesIsGoneComesBackAlone)
{
    const qint64 entry = deleteOnly(occurrenceOn(4));
    awaitTask(actor->deleteEvent(series.id, EventSpan::futureEvents));
    ASSERT_TRUE(week().isEmpty());

    awaitTask(executor->undo(entry, false));
    const QList<CalendarEvent> events = week();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().start, utc(2024, 6, 4, 7));
    EXPECT_FALSE(events.first().isRecurring());
}

namespace {

// The notes writes of a mock, with another program saving the event's file
// while the meeting note is made.
class NotesWrittenWhileTheEventChanges final : public NotesWriting
{
public:
    NotesWrittenWhileTheEventChanges(std::shared_ptr<MockNotesProvider> inner, std::function<void()> elsewhere)
        : m_inner(std::move(inner))
        , m_elsewhere(std::move(elsewhere))
    { }

    QCoro::Task<NotesObjectID> createNote(NoteDraft draft) override
    {
        m_elsewhere();
        NotesObjectID made = co_await m_inner->createNote(std::move(draft));
        co_return made;
    }
    QCoro::Task<void> replaceBody(NotesObjectID noteID, NoteDocument document) override
    {
        co_await m_inner->replaceBody(std::move(noteID), std::move(document));
    }
    QCoro::Task<void> appendText(NotesObjectID noteID, QString text) override
    {
        co_await m_inner->appendText(std::move(noteID), std::move(text));
    }
    QCoro::Task<void> moveNote(NotesObjectID noteID, NotesObjectID folderID) override
    {
        co_await m_inner->moveNote(std::move(noteID), std::move(folderID));
    }
    QCoro::Task<void> deleteNote(NotesObjectID noteID) override { co_await m_inner->deleteNote(std::move(noteID)); }
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned) override { co_await m_inner->setPinned(std::move(noteID), pinned); }
    QCoro::Task<void> showInNotes(NotesObjectID noteID) override { co_await m_inner->showInNotes(std::move(noteID)); }
    QCoro::Task<NoteFolder> createFolder(QString name, NotesObjectID accountID) override
    {
        NoteFolder made = co_await m_inner->createFolder(std::move(name), std::move(accountID));
        co_return made;
    }

private:
    std::shared_ptr<MockNotesProvider> m_inner;
    std::function<void()> m_elsewhere;
};

class MeetingNoteOverAStore : public ExecutorStoreFixture
{
protected:
    MeetingNoteOverAStore()
    {
        auto provider = std::make_shared<LiveCalendarProvider>(*actor);
        auto reminders = noReminders();
        const NoteAccount account { NotesObjectID { QStringLiteral("x-account-1"), std::nullopt, std::nullopt }, QStringLiteral("Local") };
        auto notes = emptyNotes({ account });
        auto writing = std::make_shared<NotesWrittenWhileTheEventChanges>(notes, [this] { writeElsewhere(); });
        executor = executorOver(provider, provider, reminders, reminders, notes, writing);
        settings->set(true, AppSettingKey::notesWriteLinkIntoEventNotes);
    }

    void SetUp() override
    {
        grantBoth();
        EventDraft draft = reviewDraft();
        draft.notes = QStringLiteral("Agenda first");
        stored = awaitTask(actor->createEvent(draft));
    }

    // Another program moves the meeting to another room.
    void writeElsewhere()
    {
        rewriteFile(stored.calendarID, false, QStringLiteral("LOCATION:Room 1"), QStringLiteral("LOCATION:Room 12 (moved)"));
    }

    std::unique_ptr<ActionExecutor> executor;
    CalendarEvent stored;
};

} // namespace

// The meeting note's line goes into the event's notes; the room another
// program saved while the note was made stays.
TEST_F(MeetingNoteOverAStore, TheNoteLineKeepsWhatAnotherProgramSavedMeanwhile)
{
    awaitTask(executor->perform(Action::createMeetingNote(stored.id), ActivityEntry::Origin::ui, std::nullopt));
    const CalendarEvent after = *awaitTask(actor->event(stored.id));
    EXPECT_EQ(after.location, QStringLiteral("Room 12 (moved)"));
    ASSERT_TRUE(after.notes.has_value());
    EXPECT_TRUE(after.notes->startsWith(QStringLiteral("Agenda first\nVantle note: Review"))) << after.notes->toStdString();
}
