/*
 * Moves events and reminders between collections and checks, in the folders as well as through the
 * store, that an item ends up in one place. A hook reached at the steps of a move throws when
 * g_stopAfter names that step, which cuts the move off there; a store reopened over the same
 * folders then has to finish or drop the move. The stop is a global shared by the hook and the
 * tests, so it is cleared before the reopen. Other tests put duplicate UIDs straight into the
 * folders and then edit, delete and move them.
 */
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include <QDir>
#include <QFile>

#include <tuple>

using namespace vantle;
using namespace vantle::test;

namespace {

// Where the store's moves stop, as a kill there would stop them: the seam
// throws, so nothing after the step runs.
std::optional<CalendarMoveStep> g_stopAfter;
// Not derived from std::exception, so a handler for that type would not swallow it on its way to
// the test. EXPECT_THROW names this type, so a move that fails for another reason fails the check.
struct MoveStopped {
    CalendarMoveStep step;
};

} // namespace

namespace vantle {

// Has external linkage, unlike the helpers around it, so that the store's own code can call it.
void calendarMoveStepReached(CalendarMoveStep step)
{
    // An empty optional compares unequal to every step, so moves run through untouched until a
    // test sets g_stopAfter.
    if (g_stopAfter == step)
        throw MoveStopped { step };
}

} // namespace vantle

namespace {

class CalendarMoves : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
        work = awaitTask(store->createCollection(QStringLiteral("Work"), StoreEntity::events, std::nullopt, std::nullopt));
        errands = awaitTask(store->createCollection(QStringLiteral("Errands"), StoreEntity::reminders, std::nullopt, std::nullopt));
    }
    // The stop outlives a test because it is global; a test that ended early with it set would cut
    // off moves in the next one.
    void TearDown() override { g_stopAfter.reset(); }

    // The files of `folder` that hold the UID, and the move markers left anywhere.
    static QStringList holding(const QString& folder, const QString& uid)
    {
        QStringList result;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({ QStringLiteral("*.ics") }, QDir::Files)) {
            // The line end is part of the match, so the UID twin does not match twin-2. A file
            // counts once, however many of its components carry the UID.
            if (readAll(dir.filePath(name)).contains(QStringLiteral("UID:%1\r\n").arg(uid).toUtf8()))
                result << name;
        }
        return result;
    }
    QStringList markers() const
    {
        QStringList result;
        // Either end of a move could hold a marker, so all four folders are searched. The names
        // begin with a dot: without QDir::Hidden the list would come back empty on Unix and the
        // checks would pass for nothing.
        for (const CalendarCollection& c : { calendar, list, work, errands })
            result << QDir(c.path).entryList({ QStringLiteral(".vantle-move-*") }, QDir::Files | QDir::Hidden);
        return result;
    }

    // Leaves calendarId unset: the caller sets it before creating, and sets it again to turn an
    // update into a move.
    static StoreEventDraft meeting(const QString& title)
    {
        StoreEventDraft draft;
        draft.title = title;
        draft.start = utc(2024, 6, 3, 9);
        draft.end = utc(2024, 6, 3, 10);
        return draft;
    }

    // Values taken once in SetUp. The tests go on using their ids and paths after reopen(), so
    // both have to stay the same for the next store.
    CalendarCollection calendar;
    CalendarCollection list;
    CalendarCollection work;
    CalendarCollection errands;
};

} // namespace

// A stop after each step of a move, then the next start: the item is in
// exactly one place, where the step it reached says, and no marker is left.
TEST_F(CalendarMoves, AMoveStoppedAtAnyStepLeavesOneCopyOnceTheStoreOpensAgain)
{
    enum class How { eventEdit, reminderEdit, reminderListMove };
    struct Case {
        const char* name;
        How how;
        CalendarMoveStep stop;
        bool inTarget;
    };
    // The turning point is the written target. After a stop at intentRecorded the item stays in
    // the source and the move is dropped; from targetWritten on the target copy stands, and a
    // source file still there has to go.
    const Case cases[] = {
        { "event, intent recorded", How::eventEdit, CalendarMoveStep::intentRecorded, false },
        { "event, target written", How::eventEdit, CalendarMoveStep::targetWritten, true },
        { "event, source removed", How::eventEdit, CalendarMoveStep::sourceRemoved, true },
        { "reminder edit, intent recorded", How::reminderEdit, CalendarMoveStep::intentRecorded, false },
        { "reminder edit, target written", How::reminderEdit, CalendarMoveStep::targetWritten, true },
        { "list move, intent recorded", How::reminderListMove, CalendarMoveStep::intentRecorded, false },
        { "list move, target written", How::reminderListMove, CalendarMoveStep::targetWritten, true },
        { "list move, source removed", How::reminderListMove, CalendarMoveStep::sourceRemoved, true },
    };
    // The rows share one folder tree, so items of earlier rows are still there; the file checks go
    // by the UID of this row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool event = c.how == How::eventEdit;
        const CalendarCollection& source = event ? calendar : list;
        const CalendarCollection& target = event ? work : errands;
        QString identifier;
        if (event) {
            StoreEventDraft draft = meeting(QStringLiteral("Standup"));
            draft.calendarId = source.id;
            identifier = awaitTask(store->createEvent(draft)).identifier;
            draft.calendarId = target.id;
            draft.title = QStringLiteral("Standup, moved");
            g_stopAfter = c.stop;
            EXPECT_THROW(awaitTask(store->updateEvent({ identifier, std::nullopt }, draft, StoreSpan::thisEvent)), MoveStopped);
        } else {
            StoreReminderDraft draft;
            draft.title = QStringLiteral("Buy milk");
            draft.listId = source.id;
            identifier = awaitTask(store->createReminder(draft)).identifier;
            g_stopAfter = c.stop;
            // The two ways to move a reminder: a full draft with another listId, or moveReminder
            // with the target's id.
            if (c.how == How::reminderEdit) {
                draft.listId = target.id;
                EXPECT_THROW(awaitTask(store->updateReminder(identifier, draft)), MoveStopped);
            } else {
                EXPECT_THROW(awaitTask(store->moveReminder(identifier, target.id)), MoveStopped);
            }
        }
        // Cleared before the reopen, so that no step the next store goes through can throw.
        g_stopAfter.reset();
        const QString uid = CalendarStoreEngine::uidForIdentifier(identifier);

        // Any clean-up has to be done by the time grant() returns, because the folders are listed
        // right after it.
        reopen();
        grant();
        const QStringList inSource = holding(source.path, uid);
        const QStringList inTarget = holding(target.path, uid);
        // The sum rules out both a lost item and a double one, and the next check says on which
        // side it is: for a stop at targetWritten, 0 in the source and 1 in the target.
        EXPECT_EQ(inSource.size() + inTarget.size(), 1) << inSource.join(' ').toStdString() << " | " << inTarget.join(' ').toStdString();
        EXPECT_EQ(inTarget.size(), c.inTarget ? 1 : 0);
        EXPECT_TRUE(markers().isEmpty()) << markers().join(' ').toStdString();
        if (event) {
            // The identifier handed out before the move still has to find the item, in whichever
            // collection it ended.
            const auto read = awaitTask(store->event({ identifier, std::nullopt }));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->calendarId, c.inTarget ? target.id : source.id);
        } else {
            const auto read = awaitTask(store->reminder(identifier));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->listId, c.inTarget ? target.id : source.id);
        }
    }
}

TEST_F(CalendarMoves, AFinishedMoveLeavesNoMarkerAndOneFile)
{
    StoreEventDraft draft = meeting(QStringLiteral("Review"));
    draft.calendarId = calendar.id;
    const StoreEvent created = awaitTask(store->createEvent(draft));
    draft.calendarId = work.id;
    EXPECT_EQ(awaitTask(store->updateEvent({ created.identifier, std::nullopt }, draft, StoreSpan::thisEvent)).calendarId, work.id);
    const QString uid = CalendarStoreEngine::uidForIdentifier(created.identifier);
    EXPECT_TRUE(holding(calendar.path, uid).isEmpty());
    EXPECT_EQ(holding(work.path, uid).size(), 1);
    EXPECT_TRUE(markers().isEmpty());
}

// One UID in two files of one calendar, as another client or an older crash
// leaves it: an edit writes the file it read, a delete removes both, and
// the store says so once.
TEST_F(CalendarMoves, OneUidInTwoFilesIsNeverMultiplied)
{
    StoreLog log;
    const QString twin = QStringLiteral("BEGIN:VEVENT\nUID:twin\nDTSTAMP:20240101T000000Z\nSUMMARY:%1\n"
                                        "DTSTART:20240603T090000Z\nDTEND:20240603T100000Z\nEND:VEVENT\n");
    writeIcs(calendar.path, QStringLiteral("a.ics"), wrap(twin.arg(QStringLiteral("Copy A"))));
    writeIcs(calendar.path, QStringLiteral("b.ics"), wrap(twin.arg(QStringLiteral("Copy B"))));
    // Makes the store read both files before the edit. How many of the twins it shows is left
    // open.
    ASSERT_FALSE(eventsBetween(utc(2024, 6, 3), utc(2024, 6, 4)).isEmpty());

    StoreEventDraft draft = meeting(QStringLiteral("Edited"));
    draft.calendarId = calendar.id;
    awaitTask(store->updateEvent({ QStringLiteral("twin"), std::nullopt }, draft, StoreSpan::thisEvent));
    draft.title = QStringLiteral("Edited again");
    awaitTask(store->updateEvent({ QStringLiteral("twin"), std::nullopt }, draft, StoreSpan::thisEvent));
    const QStringList afterEdits = holding(calendar.path, QStringLiteral("twin"));
    EXPECT_EQ(afterEdits, (QStringList { QStringLiteral("a.ics"), QStringLiteral("b.ics") }));
    EXPECT_EQ(QDir(calendar.path).entryList({ QStringLiteral("*.ics") }, QDir::Files).size(), 2);
    // Which twin gets the edit is left open, so the two texts are joined and the new title has to
    // occur once in them.
    const QString edited
        = readAll(QDir(calendar.path).filePath(QStringLiteral("a.ics"))) + readAll(QDir(calendar.path).filePath(QStringLiteral("b.ics")));
    EXPECT_EQ(edited.count(QStringLiteral("SUMMARY:Edited again")), 1);

    awaitTask(store->deleteEvent({ QStringLiteral("twin"), std::nullopt }, StoreSpan::thisEvent));
    EXPECT_TRUE(holding(calendar.path, QStringLiteral("twin")).isEmpty());
    EXPECT_TRUE(eventsBetween(utc(2024, 6, 3), utc(2024, 6, 4)).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("hold the UID")), 1);
}

// The same UID in two calendars: an edit writes the copy in the calendar
// it names; a move into a calendar that holds a copy writes over that copy.
TEST_F(CalendarMoves, OneUidInTwoCalendarsEditsTheCopyReadAndMovesOntoTheCopyThere)
{
    const QString task = QStringLiteral("BEGIN:VTODO\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:%2\nEND:VTODO\n");
    writeIcs(list.path, QStringLiteral("here.ics"), wrap(task.arg(QStringLiteral("pair"), QStringLiteral("Here"))));
    writeIcs(errands.path, QStringLiteral("there.ics"), wrap(task.arg(QStringLiteral("pair"), QStringLiteral("There"))));
    ASSERT_EQ(awaitTask(store->reminders(StoreReminderQuery {})).size(), 2);
    // Both edits use the identifier "pair"; draft.listId alone picks the copy, and each file keeps
    // its name.
    for (const auto& [collection, file, title] : { std::tuple { list, QStringLiteral("here.ics"), QStringLiteral("Here edited") },
             std::tuple { errands, QStringLiteral("there.ics"), QStringLiteral("There edited") } }) {
        StoreReminderDraft draft;
        draft.title = title;
        draft.listId = collection.id;
        EXPECT_EQ(awaitTask(store->updateReminder(QStringLiteral("pair"), draft)).listId, collection.id);
        EXPECT_TRUE(readAll(QDir(collection.path).filePath(file)).contains(("SUMMARY:" + title).toUtf8()));
    }
    EXPECT_EQ(holding(list.path, QStringLiteral("pair")).size() + holding(errands.path, QStringLiteral("pair")).size(), 2);

    // Read from its list first; then another client drops a copy into the target.
    writeIcs(list.path, QStringLiteral("mine.ics"), wrap(task.arg(QStringLiteral("dropped"), QStringLiteral("Mine"))));
    ASSERT_TRUE(awaitTask(store->reminder(QStringLiteral("dropped"))));
    writeIcs(errands.path, QStringLiteral("theirs.ics"), wrap(task.arg(QStringLiteral("dropped"), QStringLiteral("Theirs"))));
    awaitTask(store->moveReminder(QStringLiteral("dropped"), errands.id));
    EXPECT_TRUE(holding(list.path, QStringLiteral("dropped")).isEmpty());
    // The target's file keeps its name, theirs.ics, but takes the text of the moved item, so one
    // file is left and its summary is Mine.
    EXPECT_EQ(holding(errands.path, QStringLiteral("dropped")), QStringList { QStringLiteral("theirs.ics") });
    EXPECT_TRUE(readAll(QDir(errands.path).filePath(QStringLiteral("theirs.ics"))).contains("SUMMARY:Mine"));
    EXPECT_TRUE(markers().isEmpty());
}
