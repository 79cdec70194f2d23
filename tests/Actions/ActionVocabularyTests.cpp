/*
 * Pins the fixed vocabulary that actions, outcomes and errors share, and the exact JSON text in
 * which snapshots are stored. The first three tests build values through the Action and
 * ActionError factories and check names, flags, equality, hashes and messages. The codec tests
 * then go both ways: write against literal texts, read against hand-written input in other
 * layouts, and read against input that must be refused. The literals are a storage contract, so a
 * change that alters one also changes how snapshots already stored are read.
 */
#include "Actions/Action.h"
#include "Actions/ActionError.h"
#include "Actions/ActionOutcome.h"
#include "Actions/NoteSnapshot.h"
#include "Actions/ReminderListSnapshot.h"
#include "Actions/SnapshotCodec.h"
#include "Actions/UndoConflict.h"
#include "CoreModels/CalendarEvent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::utc;

namespace {

// Fills just the first of the three identifier parts, the one the codec writes as appleScriptID;
// the other two stay absent and so leave no key in the golden texts.
NotesObjectID note(const char* id)
{
    return { QString::fromLatin1(id), std::nullopt, std::nullopt };
}

} // namespace

TEST(ActionVocabulary, TypeNamesAndDestructiveFlags)
{
    // One row for each type name. A factory taking a bool gets two rows, because the flag selects
    // the name: setNotePinned gives pinNote for true and unpinNote for false. In this table just
    // the four delete actions are destructive.
    const ReminderID reminder { QStringLiteral("r1"), std::nullopt };
    const struct {
        Action action;
        const char* typeName;
        bool destructive;
    } cases[] = {
        { Action::createEvent({}), "createEvent", false },
        { Action::updateEvent({}, {}, EventSpan::futureEvents), "updateEvent", false },
        { Action::deleteEvent({}, EventSpan::thisEvent), "deleteEvent", true },
        { Action::createReminder({}), "createReminder", false },
        { Action::updateReminder(reminder, {}), "updateReminder", false },
        { Action::setReminderCompleted(reminder, true), "completeReminder", false },
        { Action::setReminderCompleted(reminder, false), "uncompleteReminder", false },
        { Action::deleteReminder(reminder), "deleteReminder", true },
        { Action::createReminderList(QStringLiteral("L")), "createReminderList", false },
        { Action::renameReminderList(QStringLiteral("l"), QStringLiteral("M")), "renameReminderList", false },
        { Action::deleteReminderList(QStringLiteral("l")), "deleteReminderList", true },
        { Action::createNote({}), "createNote", false },
        { Action::updateNoteBody(note("n"), {}), "updateNoteBody", false },
        { Action::appendToNote(note("n"), QStringLiteral("x")), "appendToNote", false },
        { Action::moveNote(note("n"), note("f")), "moveNote", false },
        { Action::deleteNote(note("n")), "deleteNote", true },
        { Action::setNotePinned(note("n"), true), "pinNote", false },
        { Action::setNotePinned(note("n"), false), "unpinNote", false },
        { Action::createMeetingNote({}), "createMeetingNote", false },
        { Action::createLinkedReminder({}, ItemRef { ItemKind::event, QStringLiteral("e") }), "createLinkedReminder", false },
    };
    // Collects the names to show that they are distinct: two actions sharing a name would leave
    // the set smaller than the table.
    QSet<QString> names;
    for (const auto& c : cases) {
        EXPECT_EQ(c.action.typeName(), QLatin1String(c.typeName));
        EXPECT_EQ(c.action.isDestructive(), c.destructive) << c.typeName;
        names.insert(c.action.typeName());
    }
    // Equals the number of rows above, so a new row with a new name must raise it too.
    EXPECT_EQ(names.size(), 20);
}

TEST(ActionVocabulary, EqualityFollowsTheCoreIdentifiers)
{
    EventID a { QStringLiteral("e1"), utc(2025, 3, 1, 9, 30), QStringLiteral("ext-a") };
    EventID b = a;
    // The two identifiers now differ in externalIdentifier alone, which equality must ignore. The
    // hashes must then agree as well, or equal actions could sit side by side in a QSet or QHash.
    b.externalIdentifier = QStringLiteral("ext-b");
    const Action first = Action::updateEvent(a, {}, EventSpan::thisEvent);
    EXPECT_EQ(first, Action::updateEvent(b, {}, EventSpan::thisEvent));
    EXPECT_EQ(qHash(first), qHash(Action::updateEvent(b, {}, EventSpan::thisEvent)));
    EXPECT_NE(first, Action::updateEvent(a, {}, EventSpan::futureEvents));
    // Same note but different kinds of action: equality has to look at the kind and not just at
    // the target.
    EXPECT_NE(Action::deleteNote(note("n")), Action::setNotePinned(note("n"), false));

    const ActionOutcome outcome { 4, ItemRef { ItemKind::note, QStringLiteral("n") }, QStringLiteral("s"), true, false };
    // Each copy differs from the original in a single member, so a comparison that skipped that
    // member would fail here.
    ActionOutcome opened = outcome;
    opened.openedExisting = true;
    EXPECT_NE(outcome, opened);
    ActionOutcome unlogged = outcome;
    unlogged.logID.reset();
    EXPECT_NE(outcome, unlogged);
}

TEST(ActionVocabulary, ErrorsCompareByCaseAndConflictAndAlwaysSaySomething)
{
    const UndoConflict conflict { 7, QStringLiteral("Edited reminder 'Milk'"),
        { { QStringLiteral("title"), QStringLiteral("Milk"), QStringLiteral("Oat milk") } } };
    EXPECT_EQ(ActionError::conflict(conflict), ActionError::conflict(conflict));
    UndoConflict other = conflict;
    // The identifier and description stay the same and only the list of changes grows, so the
    // comparison has to reach into that list.
    other.changes.append({ QStringLiteral("notes"), QString(), QStringLiteral("x") });
    EXPECT_NE(ActionError::conflict(conflict), ActionError::conflict(other));
    EXPECT_EQ(ActionError::notFound(), ActionError::notFound());
    EXPECT_NE(ActionError::notFound(), ActionError::notUndoable());

    for (const ActionError& error : { ActionError::conflict(conflict), ActionError::notFound(), ActionError::notUndoable(),
             ActionError::alreadyUndone(), ActionError::corruptSnapshot() }) {
        EXPECT_FALSE(error.errorDescription().isEmpty()) << error.caseName().toStdString();
        // Both forms of the message must carry the same text, with what() giving it as UTF-8
        // bytes.
        EXPECT_STREQ(error.what(), error.errorDescription().toUtf8().constData());
    }
    EXPECT_EQ(ActionError::alreadyUndone().caseName(), QStringLiteral("alreadyUndone"));
}

// The stored form is read back by undo at any later time: these texts pin it.
TEST(SnapshotCodec, GoldenTexts)
{
    const SnapshotCodec codec;
    CalendarSummary list { QStringLiteral("list/1"), QStringLiteral("Groceries"), QStringLiteral("#FF0000"),
        CalendarSourceSummary { QStringLiteral("src"), QStringLiteral("Local") }, CalendarEntity::reminder, true };
    // Shows the layout rules: keys in alphabetical order, no whitespace between tokens, enum
    // values written by name, and each slash escaped, so list/1 becomes list\/1.
    EXPECT_EQ(codec.write(list).toStdString(),
        R"({"allowsContentModifications":true,"colorHex":"#FF0000","entity":"reminder","id":"list\/1","source":{"id":"src","title":"Local"},"title":"Groceries"})");

    NoteSnapshot snapshot;
    snapshot.summary.id = note("x-coredata://n/1");
    snapshot.summary.title = QStringLiteral("Plan");
    snapshot.summary.modificationDate = utc(2025, 3, 1, 9, 30, 0, 750);
    // An absent optional such as the document gets no key at all, while an empty list or string is
    // still written, as hashtags and snippet show. The 750 milliseconds are dropped, not rounded
    // up: 09:30:00.750 is stored as 09:30:00Z.
    EXPECT_EQ(codec.write(snapshot).toStdString(),
        R"({"summary":{"hashtags":[],"id":{"appleScriptID":"x-coredata:\/\/n\/1"},"isLocked":false,"isPinned":false,"modificationDate":"2025-03-01T09:30:00Z","snippet":"","title":"Plan"}})");
    snapshot.document = NoteDocument::fromPlainText(QStringLiteral("a/b"));
    // The same snapshot with a document: the single line a/b becomes one paragraph holding one
    // run, in the title style. A style is written as an object keyed by its name, here with an
    // empty object as value.
    EXPECT_EQ(codec.write(snapshot).toStdString(),
        R"({"document":{"paragraphs":[{"indent":0,"isBlockQuote":false,"runs":[{"bold":false,"hasUnsupportedStyling":false,"italic":false,"strikethrough":false,"text":"a\/b","underline":false}],"style":{"title":{}}}]},"summary":{"hashtags":[],"id":{"appleScriptID":"x-coredata:\/\/n\/1"},"isLocked":false,"isPinned":false,"modificationDate":"2025-03-01T09:30:00Z","snippet":"","title":"Plan"}})");

    ReminderListSnapshot deleted { list, {} };
    // A list without reminders still writes the reminders key, with an empty array.
    EXPECT_EQ(codec.write(deleted).toStdString(),
        R"({"list":{"allowsContentModifications":true,"colorHex":"#FF0000","entity":"reminder","id":"list\/1","source":{"id":"src","title":"Local"},"title":"Groceries"},"reminders":[]})");
}

TEST(SnapshotCodec, DatesAreWholeSecondsInUtcAndReadBack)
{
    const SnapshotCodec codec;
    CalendarEvent event;
    event.id.calendarItemIdentifier = QStringLiteral("e1");
    event.title = QStringLiteral("Standup");
    event.start = utc(2025, 3, 1, 9, 30, 0, 750);
    event.end = utc(2025, 3, 1, 10, 0);
    const QString text = codec.write(event);
    EXPECT_TRUE(text.contains(QStringLiteral("\"start\":\"2025-03-01T09:30:00Z\""))) << text.toStdString();
    // The title Standup has no space in it, so a space found here could only come from the
    // formatting.
    EXPECT_FALSE(text.contains(QLatin1Char(' ')));
    const auto back = codec.read<CalendarEvent>(text);
    // Compared with the whole second and not with event.start, which still holds the 750
    // milliseconds that the text has lost.
    EXPECT_EQ(back.start, utc(2025, 3, 1, 9, 30));
    EXPECT_EQ(back.title, event.title);
    // The same value always gives the same text.
    EXPECT_EQ(codec.write(back), codec.write(codec.read<CalendarEvent>(text)));
}

TEST(SnapshotCodec, ReaderAcceptsAnyOrderBothSlashesAndNullDocument)
{
    const SnapshotCodec codec;
    // Keys stand out of alphabetical order, the identifier mixes escaped and plain slashes, and
    // modificationDate is missing altogether. The explicit null must read the same as a missing
    // document key.
    const auto snapshot = codec.read<NoteSnapshot>(QStringLiteral(
        R"({"summary":{"title":"T","snippet":"","id":{"appleScriptID":"x-coredata:\/\/n/1"},"isPinned":false,"isLocked":false,"hashtags":[]},"document":null})"));
    EXPECT_EQ(snapshot.summary.id.appleScriptID, QStringLiteral("x-coredata://n/1"));
    EXPECT_FALSE(snapshot.document.has_value());
}

TEST(SnapshotCodec, UnusableTextIsACorruptSnapshot)
{
    const SnapshotCodec codec;
    // Four ways to be unusable: no text at all, text that isn't JSON, an object lacking its list,
    // and an array where an object is expected.
    for (const std::optional<QString>& text : { std::optional<QString>(), std::optional<QString>(QStringLiteral("not json")),
             std::optional<QString>(QStringLiteral(R"({"reminders":[]})")), std::optional<QString>(QStringLiteral("[]")) }) {
        try {
            (void)codec.read<ReminderListSnapshot>(text);
            // Reached only when read returns normally. An exception of another type would escape
            // the catch below and fail the test as well.
            ADD_FAILURE() << "decoded " << text.value_or(QStringLiteral("<absent>")).toStdString();
        } catch (const ActionError& error) {
            EXPECT_EQ(error, ActionError::corruptSnapshot());
        }
    }
}
