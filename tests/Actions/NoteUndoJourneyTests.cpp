/*
 * Runs note deletions and their undo end to end, from the executor through the live notes provider
 * down to a notes library file in a temporary directory. The fixture connects the executor, an
 * in-memory activity log and the link store. Its helpers make a pinned, linked note and delete it
 * twice, returning the log entry ids. One test undoes both deletions and expects the identical
 * note; the other erases the note's row through SQLite first, so the undo has to make a new note
 * and carry the links over to it.
 */
#include "Actions/ActionExecutor.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveNotesProvider.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace vantle;

namespace {

// A note deleted, then deleted for good from Recently Deleted, then both
// deletions undone, through the executor over the live notes provider and
// the notes library.
class NoteUndoJourney : public ::testing::Test
{
protected:
    // Declared first because members initialise in order: the library below already asks Paths for
    // its file, which has to resolve inside the temporary directories. It is also destroyed last,
    // after everything that uses them.
    test::TemporaryXdg xdg;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));
    std::shared_ptr<LocalNotesStore> library = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    // The provider receives this host's address, so the host is declared before the provider and
    // outlives it.
    ScriptHost host;
    FeatureSwitches switches { {} };
    std::shared_ptr<LiveNotesProvider> notes;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ActivityLogStore> log = std::make_shared<ActivityLogStore>(*database);
    std::shared_ptr<LinkStore> links = std::make_shared<LinkStore>(*database);
    std::unique_ptr<ActionExecutor> executor;
    const ItemRef reminder { ItemKind::reminder, QStringLiteral("r-1") };

    void SetUp() override
    {
        // The provider below is given the same library and host, so its scripts and its reads meet
        // on one store.
        NotesScriptBackend::registerWith(host, library);
        notes = std::make_shared<LiveNotesProvider>(
            LiveNotesProvider::Options { Paths::notesLibraryFile(), library, &host, nullptr, clock }, switches);
        auto calendar = std::make_shared<MockCalendarProvider>(
            ProviderAuthorization::fullAccess, QList<CalendarSummary> {}, QList<CalendarEvent> {}, std::nullopt, clock);
        auto reminders = std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, QList<CalendarSummary> {}, QList<Reminder> {}, std::nullopt, clock);
        executor = std::make_unique<ActionExecutor>(
            calendar, reminders, notes, log, links, std::make_shared<SettingsStore>(database->writer()), [c = clock] { return c->now(); });
    }

    // Returns the id of the log entry. The action has to be one that logs, since the optional is
    // dereferenced unchecked.
    qint64 perform(Action action)
    {
        return *test::await(executor->perform(std::move(action), ActivityEntry::Origin::ui, std::nullopt)).logID;
    }

    QList<NoteSummary> listed() { return test::await(notes->notes(std::nullopt)); }

    // Deletes the note twice, the second time for good; the two entries.
    std::pair<qint64, qint64> deleteForGood(const NotesObjectID& note)
    {
        const qint64 first = perform(Action::deleteNote(note));
        // The same identifier still works here because the first deletion only moved the note to
        // Recently Deleted.
        const qint64 second = perform(Action::deleteNote(note));
        EXPECT_TRUE(listed().isEmpty());
        return { first, second };
    }

    NotesObjectID linkedPinnedNote()
    {
        const qint64 created
            = perform(Action::createNote(NoteDraft::fromTitle(QStringLiteral("Trip"), QStringLiteral("tickets"), std::nullopt)));
        // The new note's identifier is taken from the item its log entry recorded.
        const NotesObjectID note { test::await(log->entry(created))->item.id, std::nullopt, std::nullopt };
        perform(Action::setNotePinned(note, true));
        // Written straight to the link store, so it adds no log entry and the deletions stay the
        // newest ones for undoLast.
        test::await(links->link(ItemRef { ItemKind::note, note.appleScriptID }, reminder, clock->now()));
        return note;
    }
};

} // namespace

TEST_F(NoteUndoJourney, UndoingADeletionForGoodBringsBackTheSameNote)
{
    const NotesObjectID note = linkedPinnedNote();
    const QList<NoteSummary> before = listed();
    ASSERT_EQ(before.size(), 1);
    // Read before the deletions, as the reference for the restored body.
    const NoteDocument body = test::await(notes->content(note)).document;
    const auto [first, second] = deleteForGood(note);
    // The second deletion's entry says what it did.
    EXPECT_EQ(test::await(log->entry(first))->summary, QStringLiteral("Deleted note 'Trip'"));
    EXPECT_EQ(test::await(log->entry(second))->summary, QStringLiteral("Deleted note 'Trip' for good"));

    // Newest first: this undoes the deletion for good, the next call the move to Recently Deleted.
    EXPECT_TRUE(test::await(executor->undoLast(false)));
    EXPECT_TRUE(test::await(executor->undoLast(false)));

    const QList<NoteSummary> after = listed();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].id.appleScriptID, note.appleScriptID);
    EXPECT_EQ(after[0].folderID, before[0].folderID);
    EXPECT_TRUE(after[0].isPinned);
    EXPECT_EQ(after[0].creationDate, before[0].creationDate);
    EXPECT_EQ(test::await(notes->content(note)).document, body);
    const QList<ItemLink> kept = test::await(links->links(reminder));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].otherEnd(reminder), (ItemRef { ItemKind::note, note.appleScriptID }));
    EXPECT_FALSE(executor->restoredAsNewItem(first));
    EXPECT_FALSE(executor->restoredAsNewItem(second));
}

// Only a note whose row is gone from the library is made anew, and the
// executor says so.
TEST_F(NoteUndoJourney, ANoteWhoseRowIsGoneComesBackAsANewNote)
{
    const NotesObjectID note = linkedPinnedNote();
    const auto [first, second] = deleteForGood(note);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Paths::notesLibraryFile()).constData(), &db), SQLITE_OK);
    // The identifier ends in "p" and the row's key.
    const QByteArray erase = "DELETE FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = " + note.appleScriptID.section(u'/', -1).mid(1).toUtf8();
    // An identifier ending in "/p12" gives Z_PK = 12.
    EXPECT_EQ(sqlite3_exec(db, erase.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // One changed row shows that deleting for good had left the row in the table, which is what
    // lets the other test get the same note back.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);

    // Undoing this one entry is enough for the new note to be listed; the first deletion's entry
    // is not undone.
    test::await(executor->undo(second, false));
    EXPECT_TRUE(executor->restoredAsNewItem(second));
    EXPECT_TRUE(executor->restoredForAGoneItem(second));
    const QList<NoteSummary> after = listed();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].title, QStringLiteral("Trip"));
    // The plain text is the title line followed by the body, "Trip" and "tickets".
    EXPECT_EQ(test::await(notes->content(after[0].id)).document.plainText(), QStringLiteral("Trip\ntickets"));
    // The links follow the new note.
    const QList<ItemLink> kept = test::await(links->links(reminder));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].otherEnd(reminder), (ItemRef { ItemKind::note, after[0].id.appleScriptID }));
}
