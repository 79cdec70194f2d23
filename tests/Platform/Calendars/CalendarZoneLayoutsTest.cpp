/*
 * Checks that an edit made through the calendar store leaves the rest of an iCalendar file alone,
 * wherever its VTIMEZONEs stand. zoneLayouts builds the texts, and the test pairs each with the
 * edits of its kind, event or to-do. For each pair it writes a fresh file straight into the
 * collection's folder, applies the edit through the store and reads the raw bytes back. These are
 * compared with the text before the edit by line and by BEGIN order, and last the store is asked
 * for the new value.
 */
#include "CalendarFixture.h"

#include "support/ProducerIcsFiles.h"

#include <QDir>

#include <functional>

using namespace vantle;
using namespace vantle::test;

namespace {

// Files that put their VTIMEZONEs where RFC 5545 allows but most writers do
// not: after the item, two of them, one the item never names.
struct ZoneLayout {
    // The name only goes into the failure trace. The flag decides both which collection's folder
    // the file goes to and which edits run on it.
    const char* name;
    QByteArray text;
    bool todo = false;
};

// In June these rules give +0200, so 10:00 in Berlin is 08:00 UTC. With another tzid the same
// rules go by a name such as "Berlin Office", which is not in the tz database, so only the
// VTIMEZONE in the file can tell its offset.
QByteArray berlinZone(const QByteArray& tzid = "Europe/Berlin")
{
    return "BEGIN:VTIMEZONE\nTZID:" + tzid
        + "\nBEGIN:STANDARD\nDTSTART:19701025T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\n"
          "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700329T020000\n"
          "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
}

// In June these rules give -0400, so an end at 05:00 in New York is 09:00 UTC, the same instant as
// 11:00 in Berlin. That lets the two-zone layouts share the expected times of the others.
QByteArray newYorkZone()
{
    return "BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:STANDARD\nDTSTART:19701101T020000\nTZOFFSETFROM:-0400\n"
           "TZOFFSETTO:-0500\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700308T020000\n"
           "TZOFFSETFROM:-0500\nTZOFFSETTO:-0400\nRRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
}

// The layouts use this zone only as the one that no item names, so an edit that tidied away unused
// zones would show up as missing lines.
QByteArray tokyoZone()
{
    return "BEGIN:VTIMEZONE\nTZID:Asia/Tokyo\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0900\nTZOFFSETTO:+0900\n"
           "END:STANDARD\nEND:VTIMEZONE\n";
}

// `times` must hold whole lines, each with its line end, because SUMMARY follows directly. The X-
// property and the alarm are there to be lost: none of the edits owns them, so a writer that drops
// or reorders them fails the line comparison.
QByteArray meeting(const QByteArray& uid, const QByteArray& times)
{
    return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20240501T000000Z\n" + times
        + "SUMMARY:Meeting\nX-PRODUCER-NOTE:kept\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Soon\nTRIGGER:-PT15M\nEND:VALARM\n"
          "END:VEVENT\n";
}

// The to-do starts out as NEEDS-ACTION, so completing it has a STATUS line to replace as well as
// new lines to add.
QByteArray chore(const QByteArray& uid, const QByteArray& times)
{
    return "BEGIN:VTODO\nUID:" + uid + "\nDTSTAMP:20240501T000000Z\n" + times + "SUMMARY:Chore\nSTATUS:NEEDS-ACTION\nEND:VTODO\n";
}

QList<ZoneLayout> zoneLayouts()
{
    // Both items meet at 08:00 UTC: the event starts at 10:00 in Berlin and the to-do is due then.
    // That is why the test can check both against one start value.
    const QByteArray berlinTimes = "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=Europe/Berlin:20240612T110000\n";
    const QByteArray dueInBerlin = "DTSTART;TZID=Europe/Berlin:20240612T090000\nDUE;TZID=Europe/Berlin:20240612T100000\n";
    return {
        { "the zone after the event", producerCalendar(meeting("after@layout", berlinTimes) + berlinZone()) },
        { "a zone of its own name after the event",
            producerCalendar(
                meeting("own-name@layout", "DTSTART;TZID=Berlin Office:20240612T100000\nDTEND;TZID=Berlin Office:20240612T110000\n")
                + berlinZone("Berlin Office")) },
        { "two zones, both used",
            producerCalendar(berlinZone() + newYorkZone()
                + meeting(
                    "two-used@layout", "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=America/New_York:20240612T050000\n")) },
        { "two zones, both used, after the event",
            producerCalendar(
                meeting("two-after@layout", "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=America/New_York:20240612T050000\n")
                + newYorkZone() + berlinZone()) },
        { "a zone the event does not use", producerCalendar(berlinZone() + tokyoZone() + meeting("unused@layout", berlinTimes)) },
        { "the zone after the to-do", producerCalendar(chore("todo-after@layout", dueInBerlin) + berlinZone()), true },
        { "a to-do between two zones, one unused", producerCalendar(tokyoZone() + chore("todo-between@layout", dueInBerlin) + berlinZone()),
            true },
    };
}

// The components of a file, by their BEGIN lines, in order.
QStringList componentOrder(const QByteArray& text)
{
    // Whole lines are kept, so nested parts such as BEGIN:STANDARD and BEGIN:VALARM count too. Two
    // VTIMEZONEs look alike here; a swap of the two is seen by linesBesides, which keeps their
    // TZID lines in order.
    QStringList result;
    for (const QString& line : icsLines(text)) {
        if (icsName(line) == QLatin1String("BEGIN"))
            result << line;
    }
    return result;
}

// The unfolded lines of `text` but for those named in `owned` and the stamps.
QStringList linesBesides(const QByteArray& text, const QSet<QString>& owned)
{
    // Writing an item may renew or add these, whatever was edited, so they are left out on both
    // sides. Names are matched without regard to the component: an edit that owns DTSTART also
    // takes the DTSTART lines of the VTIMEZONEs out of the comparison.
    static const QSet<QString> stamps { QStringLiteral("DTSTAMP"), QStringLiteral("LAST-MODIFIED"), QStringLiteral("SEQUENCE") };
    QStringList result;
    for (const QString& line : icsLines(text)) {
        if (!owned.contains(icsName(line)) && !stamps.contains(icsName(line)))
            result << line;
    }
    return result;
}

// Searches the store from the 1st to the 30th of the fixture's month, which holds the meeting
// before and after its move by an hour. Gives nullopt when no event has the uid, so callers that
// dereference the result rely on the event being there.
std::optional<StoreEvent> onlyEvent(CalendarStore& store, const QString& uid)
{
    std::optional<StoreEvent> found;
    for (const StoreEvent& e : awaitTask(store.events(producerUtc(1, 0), producerUtc(30, 0), std::nullopt))) {
        if (e.identifier == uid)
            found = e;
    }
    return found;
}

class CalendarZoneLayouts : public CalendarFixture
{
protected:
    void SetUp() override
    {
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
        list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    }

    // Takes the first UID line and cuts off the four characters of "UID:". Without such a line
    // value(0) is an empty string, and so is the result.
    static QString uidIn(const QByteArray& text) { return icsLinesNamed(text, QStringLiteral("UID")).value(0).mid(4); }

    // Both are looked up afresh for each test; the test needs their paths to put files into the
    // folders without going through the store.
    CalendarCollection calendar;
    CalendarCollection list;
};

} // namespace

// A title edit, a move and a completion of an item whose file puts its zones
// after it, holds two, or holds one it does not use: each changes only the
// lines it owns, and the components stay in their order.
TEST_F(CalendarZoneLayouts, EditsChangeOnlyTheLinesTheyOwnAndKeepTheComponentOrder)
{
    // `owned` names the properties an edit may change, add or remove. It can name lines the file
    // does not have yet, such as COMPLETED. `apply` and `check` get the uid rather than an item,
    // so each reads the current state from the store itself.
    struct Edit {
        const char* name;
        bool todo;
        QSet<QString> owned;
        std::function<void(CalendarStore&, const QString&)> apply;
        std::function<void(CalendarStore&, const QString&)> check; // what the store reads afterwards
    };
    // 10:00 on 12 June in Berlin, at +0200.
    const QDateTime start = producerUtc(12, 8);
    // Five event layouts with two edits each and two to-do layouts with three each make 5 * 2 + 2
    // * 3 = 16 files.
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
                // Start and end move together, so the meeting keeps its length: 08:00 to 09:00 UTC
                // becomes 09:00 to 10:00.
                draft.start = draft.start.addSecs(3600);
                draft.end = draft.end.addSecs(3600);
                awaitTask(store.updateEvent({ uid, std::nullopt }, draft, StoreSpan::thisEvent));
            },
            [start](CalendarStore& store, const QString& uid) {
                const StoreEvent moved = *onlyEvent(store, uid);
                EXPECT_EQ(moved.start, start.addSecs(3600));
                // The end was one hour after the start and moved by another, hence two hours.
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
                // A reminder's date carries an instant and a wall time, and both must move by the
                // same amount to keep naming one moment: 08:00 UTC and 10:00 in Berlin become
                // 09:00 and 11:00. QTime::addSecs wraps at midnight without a change of date,
                // which these morning times never reach.
                draft.due->instant = draft.due->instant->addSecs(3600);
                draft.due->time = draft.due->time->addSecs(3600);
                draft.start->instant = draft.start->instant->addSecs(3600);
                draft.start->time = draft.start->time->addSecs(3600);
                awaitTask(store.updateReminder(uid, draft));
            },
            [start](CalendarStore& store, const QString& uid) {
                EXPECT_EQ(awaitTask(store.reminder(uid))->due->instant, start.addSecs(3600));
            } },
        { "a completion", true, { QStringLiteral("STATUS"), QStringLiteral("COMPLETED"), QStringLiteral("PERCENT-COMPLETE") },
            [](CalendarStore& store, const QString& uid) { awaitTask(store.setCompleted(uid, true)); },
            [](CalendarStore& store, const QString& uid) { EXPECT_TRUE(awaitTask(store.reminder(uid))->isCompleted); } },
    };
    int written = 0;
    for (const ZoneLayout& layout : zoneLayouts()) {
        for (const Edit& edit : edits) {
            if (edit.todo != layout.todo)
                continue;
            SCOPED_TRACE(std::string(layout.name) + ", " + edit.name);
            const QString folder = layout.todo ? list.path : calendar.path;
            // The counter goes up before it is used and only for pairs that run, so the file name
            // and the uid below carry the same number.
            const QString name = QStringLiteral("layout-%1.ics").arg(++written);
            // Each edit on a file of its own, with a UID of its own.
            const QString uid = uidIn(layout.text) + QString::number(written);
            QByteArray text = layout.text;
            // The line end is part of the pattern, so the number is added to the end of the UID
            // value: "after@layout" becomes "after@layout1". Without a uid of its own, a lookup
            // could find the item of an earlier round.
            text.replace(uidIn(layout.text).toUtf8() + "\r\n", uid.toUtf8() + "\r\n");
            writeRaw(folder, name, text);
            if (!layout.todo) {
                const std::optional<StoreEvent> read = onlyEvent(*store, uid);
                // The edits dereference what onlyEvent finds, so an event the store cannot read
                // has to stop the test here.
                ASSERT_TRUE(read);
                EXPECT_EQ(read->start, start);
                EXPECT_EQ(read->end, start.addSecs(3600));
            }

            // A throw counts as a failure of this pair only; the comparisons below and the
            // remaining pairs still run.
            EXPECT_NO_THROW(edit.apply(*store, uid));
            const QByteArray after = readAll(QDir(folder).filePath(name));
            // The lists are compared in order, so a moved line fails just as a lost or altered one
            // does. On failure the whole file is printed.
            EXPECT_EQ(linesBesides(after, edit.owned), linesBesides(text, edit.owned)) << after.constData();
            EXPECT_EQ(componentOrder(after), componentOrder(text));
            // An edit that wrote nothing would pass both comparisons above; this one catches it.
            EXPECT_NE(after, text);
            // The file holds the right lines by now; this asks whether the store reads the edited
            // value out of them.
            edit.check(*store, uid);
        }
    }
}
