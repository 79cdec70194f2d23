/*
 * Checks that calendar files as other programs write them give the same occurrences whatever zone
 * the viewer is in. readings() pairs each calendar body with the occurrences expected in a window
 * of time. The test writes all bodies into one folder once, then reopens the store for each of
 * three viewer zones and reads every case again. Since all files are loaded together, a case finds
 * its own events by UID, so UIDs must differ between cases. The events are turned into sorted text
 * and compared as lists, which makes a missing or an extra occurrence fail as well.
 */
#include "CalendarFixture.h"

#include "support/ProducerIcsFiles.h"

#include <algorithm>

using namespace vantle;
using namespace vantle::test;

namespace {

// A file as another program wrote it and the occurrences RFC 5545 gives it
// within [from, to): "start/end" in UTC for timed ones, "first day/last day"
// for all-day ones. The answer is the same in every viewer's zone.
struct Reading {
    // An empty `occurrences` does not mean that nothing is expected: it marks a floating event,
    // which the test checks by its wall time instead. Filled lists must be in order of time, as
    // the events are sorted before they are compared. `body` holds what goes inside the VCALENDAR.
    const char* name;
    QByteArray body;
    QDate from;
    QDate to;
    QStringList occurrences;
};

// One hour from 18:45 to 19:45 on 7 March 2004, in the zone that tzid names. The test's check for
// floating events relies on that 18:45.
QByteArray aliasEvent(const QByteArray& uid, const QByteArray& tzid)
{
    return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20040301T000000Z\nDTSTART;TZID=" + tzid + ":20040307T184500\nDTEND;TZID=" + tzid
        + ":20040307T194500\nSUMMARY:Dinner\nEND:VEVENT\n";
}

QList<Reading> readings()
{
    // On 7 March 2004 the United States was still on winter time, so US/Eastern is at -5 and 18:45
    // becomes 23:45 UTC. Canberra still had summer time at +11, which gives 07:45 UTC. The sign in
    // Etc/GMT+5 is reversed: it means five hours behind UTC, so it agrees with US/Eastern here.
    const QDate march(2004, 3, 1);
    const QDate april(2004, 4, 1);
    QList<Reading> result;
    // tzdata's links and old names, and libical's older prefix, with no VTIMEZONE in the file.
    const QList<std::pair<QByteArray, QString>> aliases {
        { "US/Eastern", QStringLiteral("2004-03-07T23:45:00Z/2004-03-08T00:45:00Z") },
        { "US/Pacific", QStringLiteral("2004-03-08T02:45:00Z/2004-03-08T03:45:00Z") },
        { "Asia/Calcutta", QStringLiteral("2004-03-07T13:15:00Z/2004-03-07T14:15:00Z") },
        { "Europe/Kiev", QStringLiteral("2004-03-07T16:45:00Z/2004-03-07T17:45:00Z") },
        { "GMT", QStringLiteral("2004-03-07T18:45:00Z/2004-03-07T19:45:00Z") },
        { "EST5EDT", QStringLiteral("2004-03-07T23:45:00Z/2004-03-08T00:45:00Z") },
        { "Etc/GMT+5", QStringLiteral("2004-03-07T23:45:00Z/2004-03-08T00:45:00Z") },
        { "Australia/ACT", QStringLiteral("2004-03-07T07:45:00Z/2004-03-07T08:45:00Z") },
        { "/softwarestudio.org/Olson_20011030_5/America/New_York", QStringLiteral("2004-03-07T23:45:00Z/2004-03-08T00:45:00Z") },
    };
    int n = 0;
    for (const auto& [tzid, expected] : aliases) {
        // The running number gives the UIDs alias-1@reading, alias-2@reading and so on, because
        // the aliases share everything else but the zone.
        result << Reading { "a tzdata alias", aliasEvent("alias-" + QByteArray::number(++n) + "@reading", tzid), march, april,
            { expected } };
    }
    // A name that is no zone at all stays floating: the viewer's wall time.
    result << Reading { "a word that is no zone name", aliasEvent("no-zone@reading", "Berlin"), march, april, {} };

    // Older Mozilla-based calendars: a zoned start with a floating end.
    result << Reading { "a floating end after a zoned start",
        "BEGIN:VTIMEZONE\nTZID:US-Eastern\nBEGIN:STANDARD\nDTSTART:19671029T020000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
        "TZOFFSETFROM:-0400\nTZOFFSETTO:-0500\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19870405T020000\n"
        "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=4\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\nEND:DAYLIGHT\nEND:VTIMEZONE\n"
        "BEGIN:VEVENT\nUID:floating-end@reading\nDTSTAMP:19970901T000000Z\nDTSTART;TZID=US-Eastern:19970902T090000\n"
        "DTEND:19970902T100000\nSUMMARY:Standup\nEND:VEVENT\n",
        QDate(1997, 9, 1), QDate(1997, 9, 3), { QStringLiteral("1997-09-02T13:00:00Z/1997-09-02T14:00:00Z") } };
    // The end takes over the start's UTC, which makes one hour. Read in the viewer's zone, 10:00
    // in Berlin would be 08:00 UTC, before the start, and 10:00 in New York would be 14:00 UTC,
    // five hours after it.
    result << Reading { "a floating end after a UTC start",
        "BEGIN:VEVENT\nUID:floating-utc-end@reading\nDTSTAMP:19970901T000000Z\nDTSTART:19970902T090000Z\n"
        "DTEND:19970902T100000\nSUMMARY:Standup\nEND:VEVENT\n",
        QDate(1997, 9, 1), QDate(1997, 9, 3), { QStringLiteral("1997-09-02T09:00:00Z/1997-09-02T10:00:00Z") } };

    // Week numbers without BYDAY: the start's weekday in that week.
    result << Reading { "a yearly rule by week number",
        "BEGIN:VEVENT\nUID:week-number@reading\nDTSTAMP:19970501T000000Z\nDTSTART;TZID=America/New_York:19970512T090000\n"
        "DURATION:PT1H\nRRULE:FREQ=YEARLY;BYWEEKNO=20\nSUMMARY:Review\nEND:VEVENT\n",
        QDate(1997, 1, 1), QDate(2002, 1, 1),
        { QStringLiteral("1997-05-12T13:00:00Z/1997-05-12T14:00:00Z"), QStringLiteral("1998-05-11T13:00:00Z/1998-05-11T14:00:00Z"),
            QStringLiteral("1999-05-17T13:00:00Z/1999-05-17T14:00:00Z"), QStringLiteral("2000-05-15T13:00:00Z/2000-05-15T14:00:00Z"),
            QStringLiteral("2001-05-14T13:00:00Z/2001-05-14T14:00:00Z") } };
    // The window reaches to the end of 2009, whose week 20 begins on 11 May, so a fifth occurrence
    // would show if COUNT were ignored. The start itself counts as the first of the four.
    result << Reading { "a yearly rule by week number with COUNT",
        "BEGIN:VEVENT\nUID:week-number-count@reading\nDTSTAMP:20050501T000000Z\nDTSTART:20050516T100000Z\n"
        "DTEND:20050516T110000Z\nRRULE:FREQ=YEARLY;BYWEEKNO=20;COUNT=4\nSUMMARY:Review\nEND:VEVENT\n",
        QDate(2005, 1, 1), QDate(2010, 1, 1),
        { QStringLiteral("2005-05-16T10:00:00Z/2005-05-16T11:00:00Z"), QStringLiteral("2006-05-15T10:00:00Z/2006-05-15T11:00:00Z"),
            QStringLiteral("2007-05-14T10:00:00Z/2007-05-14T11:00:00Z"), QStringLiteral("2008-05-12T10:00:00Z/2008-05-12T11:00:00Z") } };

    // A date names the day's instance of a timed series.
    result << Reading { "a date RECURRENCE-ID on a timed series",
        "BEGIN:VEVENT\nUID:date-id@reading\nDTSTAMP:20240501T000000Z\nDTSTART;TZID=Europe/Berlin:20240603T100000\n"
        "DTEND;TZID=Europe/Berlin:20240603T110000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Weekly\nEND:VEVENT\n"
        "BEGIN:VEVENT\nUID:date-id@reading\nDTSTAMP:20240501T000000Z\nRECURRENCE-ID;VALUE=DATE:20240610\n"
        "DTSTART;TZID=Europe/Berlin:20240611T150000\nDTEND;TZID=Europe/Berlin:20240611T160000\nSUMMARY:Weekly, moved\nEND:VEVENT\n",
        QDate(2024, 6, 1), QDate(2024, 7, 1),
        { QStringLiteral("2024-06-03T08:00:00Z/2024-06-03T09:00:00Z"), QStringLiteral("2024-06-11T13:00:00Z/2024-06-11T14:00:00Z"),
            QStringLiteral("2024-06-17T08:00:00Z/2024-06-17T09:00:00Z") } };

    // An all-day series ends on the day its UTC UNTIL names.
    result << Reading { "an all-day series with a UTC UNTIL",
        "BEGIN:VEVENT\nUID:all-day-until@reading\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240610\n"
        "DTEND;VALUE=DATE:20240611\nRRULE:FREQ=DAILY;UNTIL=20240612T230000Z\nSUMMARY:Fair\nEND:VEVENT\n",
        QDate(2024, 6, 1), QDate(2024, 7, 1),
        { QStringLiteral("2024-06-10/2024-06-10"), QStringLiteral("2024-06-11/2024-06-11"), QStringLiteral("2024-06-12/2024-06-12") } };
    // 01:00 UTC on 17 June is still 21:00 on the 16th in New York. An UNTIL turned into the
    // viewer's zone would lose the last week there.
    result << Reading { "a weekly all-day series with an UNTIL early in the UTC day",
        "BEGIN:VEVENT\nUID:all-day-weekly-until@reading\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240603\n"
        "DTEND;VALUE=DATE:20240604\nRRULE:FREQ=WEEKLY;UNTIL=20240617T010000Z\nSUMMARY:Market\nEND:VEVENT\n",
        QDate(2024, 6, 1), QDate(2024, 7, 1),
        { QStringLiteral("2024-06-03/2024-06-03"), QStringLiteral("2024-06-10/2024-06-10"), QStringLiteral("2024-06-17/2024-06-17") } };

    // Outlook's all-day series in a Berlin calendar: the UTC values of
    // UNTIL, EXDATE and RECURRENCE-ID are the local midnight of their day.
    const auto day = [](const char* d) { return QStringLiteral("2024-06-%1/2024-06-%1").arg(QLatin1String(d)); };
    // `lines` goes in the middle of the event, after DTEND and before SUMMARY. A caller may
    // therefore close the event in it and open a second one, which then gets the SUMMARY and the
    // closing lines; the override case below does so.
    const auto outlook = [](const QByteArray& uid, const QByteArray& lines) {
        return outlookBerlinZone() + "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240603\n"
            + "DTEND;VALUE=DATE:20240604\n" + lines + "SUMMARY:Outlook\nX-MICROSOFT-CDO-ALLDAYEVENT:TRUE\nEND:VEVENT\n";
    };
    // 22:00 UTC on 5 June is midnight on 6 June in Berlin, so the 6th is still part of the series.
    // The cases above have no zone in the file, and there the UTC day of UNTIL counts.
    result << Reading { "Outlook's daily all-day series ends on the day of its UTC UNTIL in Berlin",
        outlook("outlook-daily-until@reading", "RRULE:FREQ=DAILY;UNTIL=20240605T220000Z\n"), QDate(2024, 6, 1), QDate(2024, 7, 1),
        { day("03"), day("04"), day("05"), day("06") } };
    // 22:00 UTC on 16 June is midnight on the 17th in Berlin. Going by the UTC date, the series
    // would end on the 16th and lose its last Monday.
    result << Reading { "Outlook's weekly all-day series keeps its last week",
        outlook("outlook-weekly-until@reading", "RRULE:FREQ=WEEKLY;UNTIL=20240616T220000Z\n"), QDate(2024, 6, 1), QDate(2024, 7, 1),
        { day("03"), day("10"), day("17") } };
    // X-WR-TIMEZONE stands before the VEVENT, as a property of the calendar, and there is no
    // VTIMEZONE. 15:00 UTC on 4 June is midnight on the 5th in Tokyo, at +9, so the 5th is
    // included.
    result << Reading { "an X-WR-TIMEZONE names the zone of a UTC UNTIL",
        "X-WR-TIMEZONE:Asia/Tokyo\nBEGIN:VEVENT\nUID:wr-zone-until@reading\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240603\n"
        "DTEND;VALUE=DATE:20240604\nRRULE:FREQ=DAILY;UNTIL=20240604T150000Z\nSUMMARY:Tokyo\nEND:VEVENT\n",
        QDate(2024, 6, 1), QDate(2024, 7, 1), { day("03"), day("04"), day("05") } };
    // 22:00 UTC on 3 June is midnight on the 4th in Berlin, so the 4th goes and the 3rd stays.
    // COUNT=4 covers the 3rd to the 6th before the exclusion; the gap is not made up with a day at
    // the end.
    result << Reading { "Outlook's EXDATE in UTC excludes its Berlin day",
        outlook("outlook-exdate-utc@reading", "RRULE:FREQ=DAILY;COUNT=4\nEXDATE:20240603T220000Z\n"), QDate(2024, 6, 1), QDate(2024, 7, 1),
        { day("03"), day("05"), day("06") } };
    // The day is the one written in the event's zone. Turned into UTC first, this midnight would
    // be 22:00 on the 4th and take out the wrong day.
    result << Reading { "an EXDATE at midnight in the event's zone excludes that day",
        outlook("outlook-exdate-zoned@reading", "RRULE:FREQ=DAILY;COUNT=4\nEXDATE;TZID=W. Europe Standard Time:20240605T000000\n"),
        QDate(2024, 6, 1), QDate(2024, 7, 1), { day("03"), day("04"), day("06") } };
    // The series falls on the 3rd, 10th and 17th. 22:00 UTC on the 9th is midnight on the 10th in
    // Berlin, so the second event replaces the 10th and puts the 11th in its place.
    result << Reading { "an all-day override named by a UTC RECURRENCE-ID replaces its day",
        outlook("outlook-override@reading",
            "RRULE:FREQ=WEEKLY;COUNT=3\nEND:VEVENT\nBEGIN:VEVENT\nUID:outlook-override@reading\n"
            "DTSTAMP:20240501T000000Z\nRECURRENCE-ID:20240609T220000Z\nDTSTART;VALUE=DATE:20240611\n"
            "DTEND;VALUE=DATE:20240612\n"),
        QDate(2024, 6, 1), QDate(2024, 7, 1), { day("03"), day("11"), day("17") } };
    // An override names its instance in another zone than the master's start.
    const QByteArray master = "BEGIN:VEVENT\nUID:other-zone@reading\nDTSTAMP:20240501T000000Z\n"
                              "DTSTART;TZID=W. Europe Standard Time:20240603T100000\nDTEND;TZID=W. Europe Standard Time:20240603T110000\n"
                              "RRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Sync\nEND:VEVENT\n";
    // `id` begins with its own ";TZID=...:" or ":", because it follows the bare property name.
    const auto moved = [](const QByteArray& id) {
        return "BEGIN:VEVENT\nUID:other-zone@reading\nDTSTAMP:20240501T000000Z\nRECURRENCE-ID" + id
            + "\nDTSTART:20240610T130000Z\nDTEND:20240610T140000Z\nSUMMARY:Sync moved\nEND:VEVENT\n";
    };
    // An id that matched no instance would leave the one at 08:00 UTC on 10 June in place next to
    // the moved one, four entries instead of three.
    const QStringList movedOnce { QStringLiteral("2024-06-03T08:00:00Z/2024-06-03T09:00:00Z"),
        QStringLiteral("2024-06-10T13:00:00Z/2024-06-10T14:00:00Z"), QStringLiteral("2024-06-17T08:00:00Z/2024-06-17T09:00:00Z") };
    // Each id names 08:00 UTC, the instant of 10:00 in Berlin: 04:00 in New York at -4, 08:00 in
    // UTC itself, 09:00 in British summer time at +1 and 17:00 in Tokyo at +9.
    for (const QByteArray& id : { QByteArray(";TZID=America/New_York:20240610T040000"), QByteArray(":20240610T080000Z"),
             QByteArray(";TZID=GMT Standard Time:20240610T090000"), QByteArray(";TZID=Asia/Tokyo:20240610T170000") }) {
        QByteArray body = outlookBerlinZone() + master + moved(id);
        // Replaces the UID in the master and in the override alike. The two must keep a common
        // UID, or the override would no longer belong to the series, while the four bodies need
        // different ones.
        body.replace("other-zone@", "other-zone-" + QByteArray::number(qHash(id)) + "@");
        result << Reading { "an override whose RECURRENCE-ID is in another zone", body, QDate(2024, 6, 1), QDate(2024, 7, 1), movedOnce };
    }
    return result;
}

class CalendarZoneReadings : public CalendarFixture
{
protected:
    void SetUp() override { grant(); }

    // Filters by UID because the folder holds the files of all cases at once, and several of them
    // fall in the same month.
    QList<StoreEvent> eventsOf(const QString& uid, const Reading& r)
    {
        QList<StoreEvent> result;
        // The window's edges are midnights in UTC and not in the viewer's zone, so each viewer
        // asks for the same span.
        for (const StoreEvent& e : eventsBetween(QDateTime(r.from, QTime(0, 0), Qt::UTC), QDateTime(r.to, QTime(0, 0), Qt::UTC))) {
            if (e.identifier == uid)
                result << e;
        }
        return result;
    }

    // Timed events are written in UTC, all-day ones as dates in the viewer's zone. Midnight on 10
    // June in Tokyo is 15:00 UTC on the 9th, so a UTC date would name the day before. The end date
    // is printed as the store gives it and is expected to be the last day, not the day after it
    // that DTEND names.
    static QStringList described(const QList<StoreEvent>& events, const QTimeZone& zone)
    {
        QStringList result;
        for (const StoreEvent& e : events) {
            if (e.isAllDay)
                result << e.start.toTimeZone(zone).date().toString(Qt::ISODate) + QLatin1Char('/')
                        + e.end.toTimeZone(zone).date().toString(Qt::ISODate);
            else
                result << e.start.toUTC().toString(Qt::ISODate) + QLatin1Char('/') + e.end.toUTC().toString(Qt::ISODate);
        }
        // ISO text sorts in order of time, so the comparison does not depend on the order in which
        // the store returns events.
        std::sort(result.begin(), result.end());
        return result;
    }
};

} // namespace

// Values other programs write that RFC 5545 reads one way: zone aliases, a
// floating end, week numbers, a date recurrence id, a UTC end of an all-day
// series. Each gives the same occurrences in Berlin, New York and Tokyo.
TEST_F(CalendarZoneReadings, FilesReadTheSameInEveryViewersZone)
{
    const QString folder = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events).path;
    const QList<Reading> cases = readings();
    // Files are numbered by index, as several cases share a name.
    for (qsizetype i = 0; i < cases.size(); ++i)
        writeRaw(folder, QStringLiteral("reading-%1.ics").arg(i), producerCalendar(cases[i].body, "-//Other Calendar//EN"));
    for (const char* zoneId : { "Europe/Berlin", "America/New_York", "Asia/Tokyo" }) {
        const QTimeZone zone(zoneId);
        // Each round reads the same files; only the viewer's zone changes, so a difference between
        // rounds comes from how they are read.
        reopen(zone);
        for (const Reading& r : cases) {
            SCOPED_TRACE(std::string(r.name) + " in " + zoneId);
            // The first UID is enough where a body has two VEVENTs, since a master and its
            // override share it.
            const QString uid = icsLinesNamed(r.body, QStringLiteral("UID")).value(0).mid(4);
            const QList<StoreEvent> events = eventsOf(uid, r);
            // first() below needs an event, so the count is asserted before it.
            if (r.occurrences.isEmpty()) {
                // Floating: at its wall time wherever it is viewed.
                ASSERT_EQ(events.size(), 1);
                EXPECT_EQ(events.first().start.toTimeZone(zone).time(), QTime(18, 45));
                continue;
            }
            EXPECT_EQ(described(events, zone), r.occurrences);
        }
    }
}
