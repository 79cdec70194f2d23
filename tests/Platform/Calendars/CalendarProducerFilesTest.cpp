/*
 * Feeds the store .ics files in layouts that other programs produce, and checks what it reads and
 * what an edit does to the bytes. The usual path is to write a file into a collection's folder,
 * read the item through the store, change a draft made from it, save that and compare the file
 * with its old text. For that comparison an empty string from producerEditDifference means that
 * nothing changed beyond what was allowed. Most files come from tables in the support code, which
 * the tests loop over using the default calendar and list found in SetUp.
 */
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "support/ProducerIcsFiles.h"

#include <QDir>

#include <algorithm>
#include <functional>

using namespace vantle;
using namespace vantle::test;

namespace {

// The one event of `uid` in June 2024.
std::optional<StoreEvent> onlyEvent(CalendarStore& store, const QString& uid)
{
    // Stays empty when no event has the UID. If several match, the last one listed is returned, so
    // this suits items that occur once in the window.
    std::optional<StoreEvent> found;
    for (const StoreEvent& e : awaitTask(store.events(producerUtc(1, 0), producerUtc(30, 0), std::nullopt))) {
        if (e.identifier == uid)
            found = e;
    }
    return found;
}

// Holds the two default collections and the helpers that turn a file's UID into the occurrences
// the store reports for it.
class CalendarProducerFiles : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    }

    // Takes the first UID line of the text and cuts off the four characters of "UID:". A text
    // without such a line gives an empty string, since value(0) falls back to one.
    static QString uidIn(const QByteArray& text) { return icsLinesNamed(text, QStringLiteral("UID")).value(0).mid(4); }

    QList<StoreEvent> occurrencesOf(const QString& uid)
    {
        QList<StoreEvent> result;
        // Filters the month by identifier and keeps the store's order. Tests that index the
        // result, such as days[1] for the second day, rely on that order being by start.
        for (const StoreEvent& e : eventsBetween(producerUtc(1, 0), producerUtc(30, 23, 59))) {
            if (e.identifier == uid)
                result << e;
        }
        return result;
    }

    // Reduces events to start and end, sorted, so that a comparison does not depend on the order
    // the store lists them in. The expected list has to be in ascending order too.
    static QList<std::pair<QDateTime, QDateTime>> spans(const QList<StoreEvent>& events)
    {
        QList<std::pair<QDateTime, QDateTime>> result;
        for (const StoreEvent& e : events)
            result << std::pair { e.start, e.end };
        std::sort(result.begin(), result.end());
        return result;
    }

    CalendarCollection calendar;
    CalendarCollection list;
};

} // namespace

// Every file of the table reads as the recurrence set RFC 5545 gives it, and
// a title edit changes in it only the title and the stamps; a file whose
// layout the store cannot keep refuses the edit and stays byte for byte.
TEST_F(CalendarProducerFiles, ATitleEditChangesOnlyTheTitleAndTheStamps)
{
    const QList<ProducerFile> files = producerFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ProducerFile& f = files[i];
        SCOPED_TRACE(f.name);
        const QString folder = f.todo ? list.path : calendar.path;
        // Files of earlier rows stay in the folder, so the row index keeps the names apart; the
        // items are told apart by UID.
        const QString name = QStringLiteral("producer-%1.ics").arg(i);
        writeRaw(folder, name, f.text);
        const QString path = QDir(folder).filePath(name);
        const QString uid = uidIn(f.text);
        const QString edited = f.title + QStringLiteral(" (edited)");

        if (f.todo) {
            const auto read = awaitTask(store->reminder(uid));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->title, f.title);
            StoreReminderDraft draft = draftFrom(*read);
            draft.title = edited;
            awaitTask(store->updateReminder(uid, draft));
            // Checks the file first and the store second: the text may differ only where a title
            // edit allows it, and the reminder read again has to show the new title.
            EXPECT_EQ(producerEditDifference(f.text, readAll(path)), QString());
            EXPECT_EQ(awaitTask(store->reminder(uid))->title, edited);
            continue;
        }

        const QList<StoreEvent> occurrences = occurrencesOf(uid);
        EXPECT_EQ(spans(occurrences), f.occurrences);
        // Without editAt the first occurrence listed is taken; with it, the one that starts at
        // that instant.
        const auto target = std::find_if(
            occurrences.cbegin(), occurrences.cend(), [&](const StoreEvent& e) { return !f.editAt || e.start == *f.editAt; });
        ASSERT_NE(target, occurrences.cend());
        ASSERT_EQ(target->title, f.title);
        StoreEventDraft draft = draftFrom(*target);
        draft.title = edited;
        // A recurring event needs its occurrenceDate to say which instance is meant; a single
        // event is named by its UID alone.
        const StoreEventRef ref { uid, target->isRecurring ? target->occurrenceDate : std::nullopt };
        const StoreSpan span = f.wholeSeries ? StoreSpan::futureEvents : StoreSpan::thisEvent;
        if (f.refused) {
            EXPECT_THROW(awaitTask(store->updateEvent(ref, draft, span)), CalendarStoreError);
            // The refusal must leave the file untouched, so the whole text is compared and not
            // just the lines an edit would own.
            EXPECT_EQ(readAll(path), f.text);
            continue;
        }
        const StoreEvent saved = awaitTask(store->updateEvent(ref, draft, span));
        EXPECT_EQ(saved.title, edited);
        // A title edit must not shift the item, even when its time was read through a zone in the
        // file.
        EXPECT_EQ(saved.start, target->start);
        const QByteArray after = readAll(path);
        EXPECT_EQ(producerEditDifference(f.text, after), QString());
        EXPECT_TRUE(icsLines(after).contains(QStringLiteral("SUMMARY:") + edited)) << after.constData();
        // The set is as it was; only the title of what was edited changed.
        const QList<StoreEvent> again = occurrencesOf(uid);
        EXPECT_EQ(spans(again), f.occurrences);
        const qsizetype renamed = std::count_if(again.cbegin(), again.cend(), [&](const StoreEvent& e) { return e.title == edited; });
        // An edit of a whole series with three occurrences has to rename 3; an edit of one
        // instance has to rename 1, however many the file holds.
        EXPECT_EQ(renamed, f.wholeSeries ? f.occurrences.size() : 1);
    }
}

// An instance without its series is edited and deleted on its own; a delete
// is taken back into the file as it was.
TEST_F(CalendarProducerFiles, InstancesWithoutTheirSeriesAreEditedAndDeletedOneByOne)
{
    const QList<ProducerFile> files = producerFiles();
    // Picks the table's row by its traits: an edit aimed at one start time that does not reach the
    // whole series. The text has to hold two instances, which the size check below confirms.
    const auto orphans = std::find_if(files.cbegin(), files.cend(), [](const ProducerFile& f) { return f.editAt && !f.wholeSeries; });
    ASSERT_NE(orphans, files.cend());
    writeRaw(calendar.path, QStringLiteral("invited.ics"), orphans->text);
    const QString uid = uidIn(orphans->text);
    const QList<StoreEvent> both = occurrencesOf(uid);
    ASSERT_EQ(both.size(), 2);

    // Moving the first one moves it alone, and a repetition is refused.
    StoreEventDraft draft = draftFrom(both[0]);
    draft.start = draft.start.addSecs(3600);
    draft.end = draft.end.addSecs(3600);
    // Although the span is futureEvents, the second instance has to stay where it is, since there
    // is no series here for the span to run along.
    const StoreEvent moved = awaitTask(store->updateEvent({ uid, both[0].occurrenceDate }, draft, StoreSpan::futureEvents));
    EXPECT_EQ(moved.start, both[0].start.addSecs(3600));
    // The occurrenceDate names the instance and does not follow the new start, so the calls below
    // can go on using both[0].occurrenceDate after the move.
    EXPECT_EQ(moved.occurrenceDate, both[0].occurrenceDate);
    // The expected list puts the moved instance first, which fits the sorted spans as long as the
    // second one starts later than the first does after its extra hour.
    EXPECT_EQ(
        spans(occurrencesOf(uid)), (QList<std::pair<QDateTime, QDateTime>> { { moved.start, moved.end }, { both[1].start, both[1].end } }));
    // Even an empty StoreRecurrence fills the optional, so the draft asks for a repetition.
    draft.recurrence = StoreRecurrence {};
    EXPECT_THROW(awaitTask(store->updateEvent({ uid, both[0].occurrenceDate }, draft, StoreSpan::thisEvent)), CalendarStoreError);

    // Deleting one leaves the other; its undo brings it back; deleting both removes the file.
    const QString path = QDir(calendar.path).filePath(QStringLiteral("invited.ics"));
    // Taken after the move above, so the undo is measured against the text just before the delete
    // and not against the file as first written.
    const QByteArray before = readAll(path);
    awaitTask(store->deleteEvent({ uid, both[1].occurrenceDate }, StoreSpan::thisEvent));
    EXPECT_EQ(occurrencesOf(uid).size(), 1);
    awaitTask(store->restoreDeletedEvent({ uid, both[1].occurrenceDate }));
    EXPECT_EQ(occurrencesOf(uid).size(), 2);
    EXPECT_TRUE(icsLinesGone(before, readAll(path)).isEmpty()) << readAll(path).constData();
    // Here futureEvents counted from the first instance takes the second one as well, unlike in
    // the update above. With no instance left the file itself has to go.
    awaitTask(store->deleteEvent({ uid, both[0].occurrenceDate }, StoreSpan::futureEvents));
    EXPECT_TRUE(occurrencesOf(uid).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// An edit that writes a property replaces the lines of it the store could
// not read; one that changes a list keeps the rest of the list as it stood.
TEST_F(CalendarProducerFiles, AnEditOfAPropertyReplacesItsUnreadLinesAndKeepsTheRestOfAList)
{
    writeIcs(calendar.path, QStringLiteral("lists.ics"),
        wrap(QStringLiteral("BEGIN:VEVENT\nUID:lists\nDTSTART:20240603T090000Z\nDTEND:20240603T100000Z\nSUMMARY:Lists\n"
                            "DESCRIPTION:\nRRULE:FREQ=DAILY;COUNT=7\nEXDATE:20240604T090000Z,20240608T090000Z\nEXDATE:garbage\n"
                            "X-ALT-DESC;FMTTYPE=text/html:<p>kept</p>\nEND:VEVENT\n")));
    const QString path = QDir(calendar.path).filePath(QStringLiteral("lists.ics"));
    // COUNT=7 from the 3rd gives the 3rd to the 9th. The readable EXDATE takes out the 4th and the
    // 8th, and the garbage line takes out nothing, which leaves five.
    const QList<StoreEvent> days = occurrencesOf(QStringLiteral("lists"));
    ASSERT_EQ(days.size(), 5); // the 3rd, 5th, 6th, 7th and 9th

    // New notes replace the empty DESCRIPTION the store could not read.
    StoreEventDraft draft = draftFrom(days[0]);
    draft.notes = QStringLiteral("Bring the numbers");
    // Sent from the first day with futureEvents, the edit covers the series as a whole. It has to
    // be written in place: a split would leave a second DESCRIPTION line and fail the next check.
    awaitTask(store->updateEvent({ QStringLiteral("lists"), days[0].occurrenceDate }, draft, StoreSpan::futureEvents));
    EXPECT_EQ(icsLinesNamed(readAll(path), QStringLiteral("DESCRIPTION")), QStringList { QStringLiteral("DESCRIPTION:Bring the numbers") });

    // Deleting the 5th adds an EXDATE and keeps the others, the unreadable one too.
    awaitTask(store->deleteEvent({ QStringLiteral("lists"), days[1].occurrenceDate }, StoreSpan::thisEvent));
    // The new date gets a line of its own at the end and is not merged into the first list, so the
    // lines already there keep their text.
    EXPECT_EQ(icsLinesNamed(readAll(path), QStringLiteral("EXDATE")),
        (QStringList { QStringLiteral("EXDATE:20240604T090000Z,20240608T090000Z"), QStringLiteral("EXDATE:garbage"),
            QStringLiteral("EXDATE:20240605T090000Z") }));

    // Ending the series before the 7th takes the 8th out of its list and keeps the 4th.
    awaitTask(store->deleteEvent({ QStringLiteral("lists"), days[3].occurrenceDate }, StoreSpan::futureEvents));
    const QByteArray after = readAll(path);
    EXPECT_EQ(icsLinesNamed(after, QStringLiteral("EXDATE")),
        (QStringList {
            QStringLiteral("EXDATE:20240604T090000Z"), QStringLiteral("EXDATE:garbage"), QStringLiteral("EXDATE:20240605T090000Z") }))
        << after.constData();
    EXPECT_TRUE(icsLines(after).contains(QStringLiteral("X-ALT-DESC;FMTTYPE=text/html:<p>kept</p>")));
    // The 3rd and the 6th are left: the 4th and 5th are excluded, and the series now ends before
    // the 7th.
    EXPECT_EQ(occurrencesOf(QStringLiteral("lists")).size(), 2);
}

// A file whose layout libical reads otherwise refuses an edit but moves to
// another list as it is.
TEST_F(CalendarProducerFiles, AnOddLayoutRefusesAnEditButMovesAsItIs)
{
    // The odd line is the bare BEGIN, which has neither a colon nor a value, inside a VTODO that
    // is otherwise readable.
    const QByteArray text = producerCalendar("BEGIN:VTODO\nUID:odd-task\nSUMMARY:Odd task\nBEGIN\nX-INSIDE:1\nEND:VTODO\n");
    writeRaw(list.path, QStringLiteral("odd.ics"), text);
    StoreReminderDraft draft = draftFrom(*awaitTask(store->reminder(QStringLiteral("odd-task"))));
    draft.title = QStringLiteral("Renamed");
    EXPECT_THROW(awaitTask(store->updateReminder(QStringLiteral("odd-task"), draft)), CalendarStoreError);
    EXPECT_EQ(readAll(QDir(list.path).filePath(QStringLiteral("odd.ics"))), text);

    const CalendarCollection other
        = awaitTask(store->createCollection(QStringLiteral("Other"), StoreEntity::reminders, std::nullopt, std::nullopt));
    awaitTask(store->moveReminder(QStringLiteral("odd-task"), other.id));
    // The name of the file in the new list is left open, so the folder is listed and has to hold
    // exactly one.
    const QStringList moved = QDir(other.path).entryList({ QStringLiteral("*.ics") }, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    // Byte equality means that the move has to carry the text over as it stands; writing it out
    // again from parsed components could change the odd lines.
    EXPECT_EQ(readAll(QDir(other.path).filePath(moved.first())), text);
}

// A title edit, a move and a completion of an item whose file puts its zones
// after it, holds two, or holds one it does not use: each changes only the
// lines it owns, and the components stay in their order.
TEST_F(CalendarProducerFiles, EditsWhereverTheZonesStandChangeOnlyTheLinesTheyOwn)
{
    // One kind of change: owned names the properties whose lines may differ afterwards, apply
    // makes the change through the store, and check reads the item again.
    struct Edit {
        const char* name;
        bool todo;
        QSet<QString> owned;
        std::function<void(CalendarStore&, const QString&)> apply;
        std::function<void(CalendarStore&, const QString&)> check; // what the store reads afterwards
    };
    // The layouts have to place their item at this instant, 08:00 on the 12th, and their events
    // have to last one hour. A move by 3600 seconds therefore ends at 09:00 to 10:00.
    const QDateTime start = producerUtc(12, 8);
    const QList<Edit> edits {
        { "a title edit", false, { QStringLiteral("SUMMARY") },
            [](CalendarStore& store, const QString& uid) {
                StoreEventDraft draft = draftFrom(*onlyEvent(store, uid));
                draft.title = QStringLiteral("Renamed");
                awaitTask(store.updateEvent({ uid, std::nullopt }, draft, StoreSpan::thisEvent));
            },
            [](CalendarStore& store, const QString& uid) { EXPECT_EQ(onlyEvent(store, uid)->title, QStringLiteral("Renamed")); } },
        { "a time move", false, { QStringLiteral("DTSTART"), QStringLiteral("DTEND") },
            [](CalendarStore& store, const QString& uid) {
                StoreEventDraft draft = draftFrom(*onlyEvent(store, uid));
                draft.start = draft.start.addSecs(3600);
                draft.end = draft.end.addSecs(3600);
                awaitTask(store.updateEvent({ uid, std::nullopt }, draft, StoreSpan::thisEvent));
            },
            [start](CalendarStore& store, const QString& uid) {
                const StoreEvent moved = *onlyEvent(store, uid);
                EXPECT_EQ(moved.start, start.addSecs(3600));
                EXPECT_EQ(moved.end, start.addSecs(2 * 3600));
            } },
        { "a title edit", true, { QStringLiteral("SUMMARY") },
            [](CalendarStore& store, const QString& uid) {
                StoreReminderDraft draft = draftFrom(*awaitTask(store.reminder(uid)));
                draft.title = QStringLiteral("Renamed");
                awaitTask(store.updateReminder(uid, draft));
            },
            [](CalendarStore& store, const QString& uid) { EXPECT_EQ(awaitTask(store.reminder(uid))->title, QStringLiteral("Renamed")); } },
        { "a time move", true, { QStringLiteral("DTSTART"), QStringLiteral("DUE") },
            [](CalendarStore& store, const QString& uid) {
                const StoreReminder read = *awaitTask(store.reminder(uid));
                StoreReminderDraft draft = draftFrom(read);
                // A due date holds the instant and the time of day side by side. Both are shifted
                // by the hour, and so are those of the start, or the draft would contradict
                // itself.
                draft.due->instant = draft.due->instant->addSecs(3600);
                draft.due->time = draft.due->time->addSecs(3600);
                draft.start->instant = draft.start->instant->addSecs(3600);
                draft.start->time = draft.start->time->addSecs(3600);
                awaitTask(store.updateReminder(uid, draft));
            },
            [start](CalendarStore& store, const QString& uid) {
                // The layouts with a reminder have it due at start, so the moved due instant is
                // 09:00.
                EXPECT_EQ(awaitTask(store.reminder(uid))->due->instant, start.addSecs(3600));
            } },
        { "a completion", true, { QStringLiteral("STATUS"), QStringLiteral("COMPLETED"), QStringLiteral("PERCENT-COMPLETE") },
            [](CalendarStore& store, const QString& uid) { awaitTask(store.setCompleted(uid, true)); },
            [](CalendarStore& store, const QString& uid) { EXPECT_TRUE(awaitTask(store.reminder(uid))->isCompleted); } },
    };
    int written = 0;
    for (const ProducerZoneLayout& layout : producerZoneLayouts()) {
        for (const Edit& edit : edits) {
            // An edit runs only on layouts of its own kind; the counter below rises only for pairs
            // that are run.
            if (edit.todo != layout.todo)
                continue;
            SCOPED_TRACE(std::string(layout.name) + ", " + edit.name);
            const QString folder = layout.todo ? list.path : calendar.path;
            const QString name = QStringLiteral("layout-%1.ics").arg(++written);
            // Each edit on a file of its own, with a UID of its own.
            const QString uid = uidIn(layout.text) + QString::number(written);
            QByteArray text = layout.text;
            // The line end in the pattern limits the change to places where the UID ends its line.
            // In the third file, for example, a UID of x becomes x3.
            text.replace(uidIn(layout.text).toUtf8() + "\r\n", uid.toUtf8() + "\r\n");
            writeRaw(folder, name, text);
            if (!layout.todo) {
                // Read before the edit, to show that the times come out right wherever the zone
                // stands; a wrong time found later then belongs to the edit.
                const std::optional<StoreEvent> read = onlyEvent(*store, uid);
                ASSERT_TRUE(read);
                EXPECT_EQ(read->start, start);
                EXPECT_EQ(read->end, start.addSecs(3600));
            }

            // A throw is reported without ending the test, so the checks below and the other
            // layouts still run.
            EXPECT_NO_THROW(edit.apply(*store, uid));
            const QByteArray after = readAll(QDir(folder).filePath(name));
            EXPECT_EQ(producerEditDifference(text, after, edit.owned), QString());
            EXPECT_EQ(icsComponentOrder(after), icsComponentOrder(text));
            // An edit that wrote nothing would pass both checks above, so the text has to have
            // changed as well.
            EXPECT_NE(after, text);
            edit.check(*store, uid);
        }
    }
}

// One item twice in a file (two masters of a UID, or two overrides of one
// RECURRENCE-ID): the later version counts, by SEQUENCE and then DTSTAMP,
// wherever each stands in the file.
TEST_F(CalendarProducerFiles, TheLaterVersionOfADuplicateComponentCounts)
{
    // Stamp and sequence fill %1 and %2 in turn, then title and extra fill %3 and %4 in one call.
    // The extra text stands right before END:VEVENT, so it must be empty or end in a line break.
    const auto event = [](const QString& title, int sequence, const QString& stamp, const QString& extra) {
        return QStringLiteral("BEGIN:VEVENT\nUID:dup\nDTSTAMP:%1\nSEQUENCE:%2\nDTSTART:20240603T090000Z\nDTEND:20240603T100000Z\n"
                              "SUMMARY:%3\n%4END:VEVENT\n")
            .arg(stamp)
            .arg(sequence)
            .arg(title, extra);
    };
    const auto file = [](const QString& a, const QString& b) {
        return QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\n") + a + b + QStringLiteral("END:VCALENDAR\n");
    };
    const QString early = QStringLiteral("20240101T000000Z"), late = QStringLiteral("20240201T000000Z");
    struct Row {
        const char* name;
        QString first;
        QString second;
    };
    const QString daily = QStringLiteral("RRULE:FREQ=DAILY;COUNT=3\n");
    const QString moved = QStringLiteral("RECURRENCE-ID:20240604T090000Z\n");
    // In the first two rows the version with the higher SEQUENCE has the earlier stamp, so judging
    // by DTSTAMP alone would pick the wrong one. In the third the sequences are equal and the
    // stamp decides.
    const Row masters[] = {
        { "higher sequence second", event("old", 0, late, {}), event("new", 1, early, {}) },
        { "higher sequence first", event("new", 2, early, {}), event("old", 1, late, {}) },
        { "same sequence, later stamp first", event("new", 1, late, {}), event("old", 1, early, {}) },
    };
    // Each version in a file of its own name, the last one gone.
    int written = 0;
    // Removes the file under the old number, then writes under the next. The first call looks for
    // dup-0.ics, which does not exist, and the removal simply fails. The count runs on into the
    // second loop, whose first call removes dup-3.ics.
    const auto replace = [&](const QString& text) {
        QFile::remove(QDir(calendar.path).filePath(QStringLiteral("dup-%1.ics").arg(written)));
        writeIcs(calendar.path, QStringLiteral("dup-%1.ics").arg(++written), text);
    };
    for (const Row& row : masters) {
        SCOPED_TRACE(row.name);
        replace(file(row.first, row.second));
        const auto read = awaitTask(store->event(StoreEventRef { QStringLiteral("dup"), std::nullopt }));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->title, QStringLiteral("new"));
    }
    // The rule is the same for two overrides of the 4th, now inside a series. Each keeps the 09:00
    // start, so only the title tells which one counted.
    const Row overrides[] = {
        { "higher sequence first", event("new", 3, early, moved), event("old", 1, late, moved) },
        { "later stamp first", event("new", 1, late, moved), event("old", 1, early, moved) },
        { "higher sequence second", event("old", 1, late, moved), event("new", 2, early, moved) },
    };
    for (const Row& row : overrides) {
        SCOPED_TRACE(row.name);
        // The master gives the 3rd, 4th and 5th. Both overrides stand for the 4th, so the count
        // has to stay at three and all[1] carries the title of the version that counts.
        replace(file(event("series", 0, early, daily), row.first + row.second));
        const QList<StoreEvent> all = occurrencesOf(QStringLiteral("dup"));
        ASSERT_EQ(all.size(), 3);
        EXPECT_EQ(all[1].title, QStringLiteral("new"));
    }
}
