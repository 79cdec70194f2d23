/*
 * Builds calendar files in memory and, for a first group, states what a store should make of each:
 * its occurrences, which item a title edit goes to and whether the edit is refused. Small builders
 * make instants, time zones, events and to-dos as text, a wrapper turns that text into a complete
 * calendar, and two functions collect the results into lists. The second group varies the place
 * and number of time zones and carries no expected times. The last function compares a file's
 * bytes before and after an edit and returns what changed. The functions keep nothing between
 * calls but one constant set of names.
 */
#pragma once

#include "support/IcsLines.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

namespace vantle::test {

// Small files as other programs write them into a shared vdir folder (web
// calendars, mail clients, groupware exports, invitations), each showing
// one thing libical reads only in part or a recurrence set read wrongly
// before. All dates lie in June 2024.
struct ProducerFile {
    // Points at a string literal in each entry, so copies of the list stay valid. A name put
    // together at run time would have to outlive the entry.
    const char* name;
    // The line ends are part of the case: text from producerCalendar() has CRLF, while "stray
    // lines" keeps bare line feeds.
    QByteArray text; // written as it stands
    // The to-do entries leave `occurrences` and `editAt` empty and are found by `title`. Entries
    // fill the fields by position, so a field added in the middle shifts the values after it.
    bool todo = false;
    // Events: every occurrence RFC 5545 gives, start and end, UTC.
    QList<std::pair<QDateTime, QDateTime>> occurrences;
    // The title edit: on the occurrence that starts here (none: the single
    // event or the to-do), to the series as a whole when `wholeSeries`.
    std::optional<QDateTime> editAt;
    // Where an `editAt` goes with it, that is the first occurrence left in the series: 10 June for
    // the one whose start on 3 June is excluded.
    bool wholeSeries = false;
    // For an override this is its own title, not the series': "Sync moved" where the master says
    // "Sync".
    QString title; // the title of what is edited
    // Only the edit is refused. The file is still read, so such an entry lists its occurrences as
    // the others do.
    bool refused = false; // the store cannot keep the file: the edit is refused
};

// `d` is a day of June 2024, 1 to 30; a day or hour out of range gives an invalid QDateTime rather
// than rolling over.
inline QDateTime producerUtc(int d, int h, int mi = 0)
{
    return QDateTime(QDate(2024, 6, d), QTime(h, mi), Qt::UTC);
}

// All-day occurrences in the store's zone (Berlin): from midnight to the last second of the last day.
inline std::pair<QDateTime, QDateTime> producerDay(int first, int last)
{
    const QTimeZone berlin("Europe/Berlin");
    // Berlin is two hours ahead of UTC in June, so producerDay(10, 10) runs from 9 June 22:00:00
    // to 10 June 21:59:59 UTC. The end is inclusive, unlike DTEND, which names the day after.
    return { QDateTime(QDate(2024, 6, first), QTime(0, 0), berlin).toUTC(),
        QDateTime(QDate(2024, 6, last), QTime(23, 59, 59), berlin).toUTC() };
}

// `body` is whole lines, each ended by a line feed, the last one too: END:VCALENDAR is appended
// directly and would otherwise run into it.
inline QByteArray producerCalendar(const QByteArray& body, const char* producer = "-//Web Calendar//EN")
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:" + QByteArray(producer) + "\n" + body + "END:VCALENDAR\n";
    // Converts every line end in one go, so the body must not hold CRLF already: a second pass
    // would make it CR CR LF. Files of several calendars therefore join finished results instead
    // of wrapping them again.
    return text.replace("\n", "\r\n");
}

// The VTIMEZONE Outlook writes for a Berlin calendar.
inline QByteArray outlookBerlinZone()
{
    // The TZID is a Windows name and not an IANA one, so a reader must map it or use these rules.
    // They give +0200 from the last Sunday of March to the last Sunday of October, which covers
    // the June dates.
    return "BEGIN:VTIMEZONE\nTZID:W. Europe Standard Time\nBEGIN:STANDARD\nDTSTART:16010101T030000\n"
           "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\n"
           "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
}

// Each entry has UIDs of its own, so the files can lie in one folder without being taken for the
// same item. Keep that when adding one.
inline QList<ProducerFile> producerFiles()
{
    // One hour from `h`: hour(3, 9) is 3 June, 09:00 to 10:00 UTC. `h` can be 22 at most, since 24
    // is no valid hour for the end.
    const auto hour = [](int d, int h) { return std::pair { producerUtc(d, h), producerUtc(d, h + 1) }; };
    QList<ProducerFile> files;
    // An empty text value is still a property. If a rewrite drops one of these four lines,
    // producerEditDifference() reports it.
    files << ProducerFile { "empty text values",
        producerCalendar("BEGIN:VEVENT\nUID:empty-values@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240603T090000Z\n"
                         "DTEND:20240603T100000Z\nSUMMARY:Empty values\nDESCRIPTION:\nLOCATION:\nCATEGORIES:\nCOMMENT:\nEND:VEVENT\n"),
        false, { hour(3, 9) }, std::nullopt, false, QStringLiteral("Empty values") };
    // The end comes from DURATION: 09:00 plus PT1H is 10:00. X-PRODUCER-RULE looks like a
    // recurrence but must add no occurrences, and the fold inside X-ALT-DESC splits the word
    // "and". X-LIC-ERROR is the name libical gives its own parse errors; here it is already in the
    // file as data.
    files << ProducerFile { "unknown, iana and x-name properties",
        producerCalendar(
            "BEGIN:VEVENT\nUID:unknown-properties@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240604T090000Z\n"
            "DURATION:PT1H\nSUMMARY:Unknown properties\n"
            "LINK;LINKREL=\"latest-version\";VALUE=URI:https://example.com/events/2\n"
            "STYLED-DESCRIPTION;VALUE=TEXT;FMTTYPE=text/html:<p>Agenda</p>\nFOO-BAR;X-PARAM=1:an iana token\n"
            "X-ALT-DESC;FMTTYPE=text/html:<html><body><p>A long description the producer wrote as HTML a\n nd folded</p></body></html>\n"
            "X-MOZ-GENERATION:3\nX-PRODUCER-RULE:FREQ=DAILY;COUNT=3,b\\,c\nX-LIC-ERROR;X-LIC-ERRORTYPE=VALUE-PARSE-ERROR:a note an earlier "
            "program kept\n"
            "END:VEVENT\n"),
        false, { hour(4, 9) }, std::nullopt, false, QStringLiteral("Unknown properties") };
    // None of the broken recurrence values counts, not even COUNT=3, so the event happens once. In
    // the trigger the minus sign stands after the P, where the standard wants -PT2H.
    files << ProducerFile { "values libical cannot parse",
        producerCalendar("BEGIN:VEVENT\nUID:unparsable@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240605T090000Z\n"
                         "DTEND:20240605T100000Z\nSUMMARY:Unparsable values\nRRULE:FREQ=SOMETIMES;COUNT=3\nRDATE:garbage\nEXDATE:2024\n"
                         "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Soon\nTRIGGER:PT-2H\nEND:VALARM\nEND:VEVENT\n"),
        false, { hour(5, 9) }, std::nullopt, false, QStringLiteral("Unparsable values") };
    {
        // Bare line ends, lines outside the calendar and one without a name.
        QByteArray text = "X-BEFORE-THE-CALENDAR:outside\nBEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Mail Client//EN\nBEGIN:VEVENT\n"
                          "UID:stray@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240606T090000Z\nDTEND:20240606T100000Z\n"
                          "SUMMARY:Stray lines\nthis line has no name\n"
                          "DESCRIPTION:A description long enough that the producer folded it over\n  two lines\n"
                          "END:VEVENT\nEND:VCALENDAR\nX-AFTER-THE-CALENDAR:outside too\n";
        // The text skips producerCalendar() so that its line feeds stay bare. Of the two spaces
        // that begin the folded line, the first marks the fold and the second belongs to the text:
        // "folded it over two lines".
        files << ProducerFile { "stray lines", text, false, { hour(6, 9) }, std::nullopt, false, QStringLiteral("Stray lines") };
    }
    // The second calendar holds a time zone and no event. The event's times are in UTC and do not
    // need it, yet a rewrite that keeps only the first calendar would lose those lines.
    files << ProducerFile { "several VCALENDAR objects",
        producerCalendar("BEGIN:VEVENT\nUID:several@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240607T090000Z\n"
                         "DTEND:20240607T100000Z\nSUMMARY:Several calendars\nEND:VEVENT\n")
            + producerCalendar("BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nBEGIN:STANDARD\nDTSTART:19701025T030000\nTZOFFSETFROM:+0200\n"
                               "TZOFFSETTO:+0100\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\nEND:VTIMEZONE\n"),
        false, { hour(7, 9) }, std::nullopt, false, QStringLiteral("Several calendars") };
    // Ends with a line feed because it is spliced in before END:VEVENT of both instances below.
    const QByteArray invitation = "ORGANIZER;CN=Ann:mailto:ann@example.com\nATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\n";
    // Both events have a RECURRENCE-ID and no master exists, so just these two occur. The first
    // was moved from 09:00 to 10:00 and counts at its new start; the edit goes to the second, on
    // 17 June.
    files << ProducerFile { "instances without their series",
        producerCalendar("BEGIN:VEVENT\nUID:orphans@producer\nDTSTAMP:20240501T000000Z\nRECURRENCE-ID:20240610T090000Z\n"
                         "DTSTART:20240610T100000Z\nDTEND:20240610T110000Z\nSUMMARY:Invited once\n"
                + invitation
                + "END:VEVENT\nBEGIN:VEVENT\nUID:orphans@producer\nDTSTAMP:20240501T000000Z\n"
                  "RECURRENCE-ID:20240617T090000Z\nDTSTART:20240617T090000Z\nDTEND:20240617T100000Z\n"
                  "SUMMARY:Invited twice\n"
                + invitation + "END:VEVENT\n",
            "-//Groupware//EN"),
        false, { hour(10, 10), hour(17, 9) }, producerUtc(17, 9), false, QStringLiteral("Invited twice") };
    // The rule on an instance is not expanded. Expanding the first would add 18 June, 25 June and
    // so on without end; expected are only 11 June and, moved from the 18th, 19 June. Both share
    // one title, so `editAt` alone tells them apart.
    files << ProducerFile { "instances without their series, with a rule each",
        producerCalendar("BEGIN:VEVENT\nUID:orphan-rules@producer\nDTSTAMP:20240501T000000Z\nRECURRENCE-ID:20240611T140000Z\n"
                         "DTSTART:20240611T140000Z\nDTEND:20240611T150000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:Invited with rule\nEND:VEVENT\n"
                         "BEGIN:VEVENT\nUID:orphan-rules@producer\nDTSTAMP:20240501T000000Z\nRECURRENCE-ID:20240618T140000Z\n"
                         "DTSTART:20240619T140000Z\nDTEND:20240619T150000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:Invited with rule\nEND:VEVENT\n",
            "-//Groupware//EN"),
        false, { hour(11, 14), hour(19, 14) }, producerUtc(11, 14), false, QStringLiteral("Invited with rule") };
    // DTSTART counts as an occurrence beside the two RDATEs, and each RDATE takes the event's
    // length of 30 minutes: 09:00 to 09:30 on all three days.
    files << ProducerFile { "dates without a rule",
        producerCalendar("BEGIN:VEVENT\nUID:rdates@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240612T090000Z\n"
                         "DTEND:20240612T093000Z\nRDATE:20240613T090000Z,20240620T090000Z\nSUMMARY:Dates without a rule\nEND:VEVENT\n"),
        false,
        { { producerUtc(12, 9), producerUtc(12, 9, 30) }, { producerUtc(13, 9), producerUtc(13, 9, 30) },
            { producerUtc(20, 9), producerUtc(20, 9, 30) } },
        producerUtc(12, 9), true, QStringLiteral("Dates without a rule") };
    // A period brings its own length instead of the event's hour: 12:00 plus PT2H ends at 14:00,
    // and the second names its end, 13:30.
    files << ProducerFile { "periods without a rule",
        producerCalendar("BEGIN:VEVENT\nUID:periods@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240612T120000Z\n"
                         "DTEND:20240612T130000Z\nRDATE;VALUE=PERIOD:20240614T120000Z/PT2H,20240621T130000Z/20240621T133000Z\n"
                         "SUMMARY:Periods\nEND:VEVENT\n"),
        false, { hour(12, 12), { producerUtc(14, 12), producerUtc(14, 14) }, { producerUtc(21, 13), producerUtc(21, 13, 30) } },
        producerUtc(12, 12), true, QStringLiteral("Periods") };
    // The rule ends on 1 June, before the start on the 18th, and so adds nothing; DTSTART itself
    // still occurs. The edit treats the event as a series all the same.
    files << ProducerFile { "UNTIL before DTSTART",
        producerCalendar("BEGIN:VEVENT\nUID:until-before@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240618T090000Z\n"
                         "DTEND:20240618T100000Z\nRRULE:FREQ=WEEKLY;UNTIL=20240601T000000Z\nSUMMARY:Until before start\nEND:VEVENT\n"),
        false, { hour(18, 9) }, producerUtc(18, 9), true, QStringLiteral("Until before start") };
    // COUNT is used up before the exclusion: the four dates are 3, 10, 17 and 24 June, and taking
    // out the first leaves three. No 1 July is added to make up for it.
    files << ProducerFile { "EXDATE on DTSTART",
        producerCalendar(
            "BEGIN:VEVENT\nUID:exdate-start@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240603T120000Z\n"
            "DTEND:20240603T130000Z\nRRULE:FREQ=WEEKLY;COUNT=4\nEXDATE:20240603T120000Z\nSUMMARY:First excluded\nEND:VEVENT\n"),
        false, { hour(10, 12), hour(17, 12), hour(24, 12) }, producerUtc(10, 12), true, QStringLiteral("First excluded") };
    // 4 June 2024 is a Tuesday and the rule gives Mondays. The start still occurs and uses one of
    // the three counts, so 10 and 17 June follow and 24 June does not.
    files << ProducerFile { "DTSTART the rule does not give, with COUNT",
        producerCalendar("BEGIN:VEVENT\nUID:off-rule@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240604T070000Z\n"
                         "DTEND:20240604T080000Z\nRRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=3\nSUMMARY:Start off the rule\nEND:VEVENT\n"),
        false, { hour(4, 7), hour(10, 7), hour(17, 7) }, producerUtc(4, 7), true, QStringLiteral("Start off the rule") };
    // The rule gives 10, 17 and 24 June as dates, while the override names its day as local
    // midnight of the 17th. It has to be matched by day, or the 17th would show beside the moved
    // 18th. The edit looks for the new start, which is 17 June 22:00 UTC.
    files << ProducerFile { "date-time RECURRENCE-ID on an all-day series",
        producerCalendar(
            "BEGIN:VTIMEZONE\nTZID:W. Europe Standard Time\nBEGIN:STANDARD\nDTSTART:16010101T030000\n"
            "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\n"
            "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
            "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n"
            "BEGIN:VEVENT\nUID:all-day@producer\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240610\n"
            "DTEND;VALUE=DATE:20240611\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Day off\nX-MICROSOFT-CDO-ALLDAYEVENT:TRUE\nEND:VEVENT\n"
            "BEGIN:VEVENT\nUID:all-day@producer\nDTSTAMP:20240501T000000Z\n"
            "RECURRENCE-ID;TZID=W. Europe Standard Time:20240617T000000\nDTSTART;VALUE=DATE:20240618\n"
            "DTEND;VALUE=DATE:20240619\nSUMMARY:Day off moved\nX-MICROSOFT-CDO-ALLDAYEVENT:TRUE\nEND:VEVENT\n",
            "-//Mail Client//EN"),
        false, { producerDay(10, 10), producerDay(18, 18), producerDay(24, 24) }, producerDay(18, 18).first, false,
        QStringLiteral("Day off moved") };
    // Outlook ends an all-day series at the UTC instant of its last day's
    // local midnight, and excludes a day by the same instant.
    files << ProducerFile { "an all-day series with Outlook's UNTIL and EXDATE",
        producerCalendar(outlookBerlinZone()
                + "BEGIN:VEVENT\nUID:outlook-until@producer\nDTSTAMP:20240501T000000Z\nDTSTART;VALUE=DATE:20240610\n"
                  "DTEND;VALUE=DATE:20240611\nRRULE:FREQ=DAILY;UNTIL=20240613T220000Z\nEXDATE:20240611T220000Z\n"
                  "SUMMARY:Fair\nX-MICROSOFT-CDO-ALLDAYEVENT:TRUE\nEND:VEVENT\n",
            "-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN"),
        false, { producerDay(10, 10), producerDay(11, 11), producerDay(13, 13), producerDay(14, 14) }, std::nullopt, true,
        QStringLiteral("Fair") };
    // The override names its instance in another zone than the master's start.
    files << ProducerFile { "an override whose recurrence id is in another zone",
        producerCalendar("BEGIN:VEVENT\nUID:other-zone-id@producer\nDTSTAMP:20240501T000000Z\n"
                         "DTSTART;TZID=Europe/Berlin:20240603T100000\nDTEND;TZID=Europe/Berlin:20240603T110000\n"
                         "RRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Sync\nEND:VEVENT\n"
                         "BEGIN:VEVENT\nUID:other-zone-id@producer\nDTSTAMP:20240501T000000Z\n"
                         "RECURRENCE-ID;TZID=America/New_York:20240610T040000\nDTSTART;TZID=Europe/Berlin:20240610T150000\n"
                         "DTEND;TZID=Europe/Berlin:20240610T160000\nSUMMARY:Sync moved\nEND:VEVENT\n",
            "-//Groupware//EN"),
        false, { hour(3, 8), hour(10, 13), hour(17, 8) }, producerUtc(10, 13), false, QStringLiteral("Sync moved") };
    // The nested VLOCATION has a UID of its own. A reader going line by line must follow the
    // nesting, or "hall-2" would replace the event's UID.
    files << ProducerFile { "components libical does not know",
        producerCalendar("BEGIN:VEVENT\nUID:components@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240625T090000Z\n"
                         "DTEND:20240625T100000Z\nSUMMARY:Unknown components\nBEGIN:VLOCATION\nUID:hall-2\nNAME:Hall 2\nEND:VLOCATION\n"
                         "BEGIN:X-PRODUCER-NOTE\nX-TEXT:kept\nEND:X-PRODUCER-NOTE\nEND:VEVENT\n"),
        false, { hour(25, 9) }, std::nullopt, false, QStringLiteral("Unknown components") };
    // A bare BEGIN line opens a component for a reader of the lines but not
    // for libical: a rewrite could misplace what follows it.
    files << ProducerFile { "a layout libical reads otherwise",
        producerCalendar("BEGIN:VEVENT\nUID:layout@producer\nDTSTAMP:20240501T000000Z\nDTSTART:20240626T090000Z\n"
                         "DTEND:20240626T100000Z\nSUMMARY:Odd layout\nBEGIN\nX-INSIDE:1\nEND:VEVENT\n"),
        false, { hour(26, 9) }, std::nullopt, false, QStringLiteral("Odd layout"), true };

    // The two CATEGORIES lines are both valid and belong to one item; joining them into one line
    // on a rewrite would count as a difference.
    files << ProducerFile { "a to-do with empty, unknown and unparsable values",
        producerCalendar("BEGIN:VTODO\nUID:todo-values@producer\nDTSTAMP:20240501T000000Z\nSUMMARY:Call the plumber\n"
                         "DUE;VALUE=DATE:20240614\nDESCRIPTION:\nLOCATION:\nCATEGORIES:home,urgent\nCATEGORIES:calls\n"
                         "LINK;LINKREL=\"related\";VALUE=URI:https://example.com/tickets/7\nX-APPLE-SORT-ORDER:42\n"
                         "X-LIC-ERROR;X-LIC-ERRORTYPE=VALUE-PARSE-ERROR:a note an earlier program kept\nthis line has no name\n"
                         "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Call\nTRIGGER:PT-2H\nEND:VALARM\nEND:VTODO\n",
            "-//Task App//EN"),
        true, {}, std::nullopt, false, QStringLiteral("Call the plumber") };
    // The outside line needs its CRLF written out because it does not pass through
    // producerCalendar(). The title names the to-do of the first calendar; the second calendar's
    // must stay as it is.
    files << ProducerFile { "a to-do among several VCALENDAR objects",
        "X-BEFORE:outside\r\n"
            + producerCalendar("BEGIN:VTODO\nUID:todo-several@producer\nDTSTAMP:20240501T000000Z\nSUMMARY:Water the plants\n"
                               "STATUS:NEEDS-ACTION\nEND:VTODO\n",
                "-//Task App//EN")
            + producerCalendar("BEGIN:VTODO\nUID:todo-other@producer\nSUMMARY:In the second calendar\nEND:VTODO\n", "-//Task App//EN"),
        true, {}, std::nullopt, false, QStringLiteral("Water the plants") };
    return files;
}

// Files that put their VTIMEZONEs where RFC 5545 allows but most writers do
// not: after the item, two of them, one the item never names.
struct ProducerZoneLayout {
    const char* name;
    QByteArray text;
    // Last and defaulted, so the event entries can leave it out.
    bool todo = false;
};

// Only the name varies. Under "Berlin Office" the rules are still Berlin's, so such a zone can be
// resolved only from its definition in the file. `tzid` goes in as given and must not hold a line
// end.
inline QByteArray producerBerlinZone(const QByteArray& tzid = "Europe/Berlin")
{
    return "BEGIN:VTIMEZONE\nTZID:" + tzid
        + "\nBEGIN:STANDARD\nDTSTART:19701025T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\n"
          "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700329T020000\n"
          "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
}

inline QByteArray producerNewYorkZone()
{
    // In June this gives -0400, so 05:00 on 12 June is 09:00 UTC, the same instant as 11:00 in
    // Berlin.
    return "BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:STANDARD\nDTSTART:19701101T020000\nTZOFFSETFROM:-0400\n"
           "TZOFFSETTO:-0500\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700308T020000\n"
           "TZOFFSETFROM:-0500\nTZOFFSETTO:-0400\nRRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
}

inline QByteArray producerTokyoZone()
{
    // Without summer time one STANDARD part is enough, with equal offsets and no rule. The layouts
    // use this zone as the one no item names.
    return "BEGIN:VTIMEZONE\nTZID:Asia/Tokyo\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0900\nTZOFFSETTO:+0900\n"
           "END:STANDARD\nEND:VTIMEZONE\n";
}

// `times` is whole lines, each ended by a line feed; `uid` has none. The x-property and the alarm
// are there so that a rewrite which moves zones about has something else it could lose.
inline QByteArray producerMeeting(const QByteArray& uid, const QByteArray& times)
{
    return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20240501T000000Z\n" + times
        + "SUMMARY:Meeting\nX-PRODUCER-NOTE:kept\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Soon\nTRIGGER:-PT15M\nEND:VALARM\n"
          "END:VEVENT\n";
}

// Takes `uid` and `times` in the same form as producerMeeting().
inline QByteArray producerChore(const QByteArray& uid, const QByteArray& times)
{
    return "BEGIN:VTODO\nUID:" + uid + "\nDTSTAMP:20240501T000000Z\n" + times + "SUMMARY:Chore\nSTATUS:NEEDS-ACTION\nEND:VTODO\n";
}

inline QList<ProducerZoneLayout> producerZoneLayouts()
{
    // 10:00 to 11:00 in Berlin is 08:00 to 09:00 UTC. The layouts with two used zones end at 05:00
    // New York time, which is the same hour.
    const QByteArray berlinTimes = "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=Europe/Berlin:20240612T110000\n";
    const QByteArray dueInBerlin = "DTSTART;TZID=Europe/Berlin:20240612T090000\nDUE;TZID=Europe/Berlin:20240612T100000\n";
    // What varies is the order in which the pieces are joined. Each body is joined first and
    // wrapped once, so all parts lie in one calendar.
    return {
        { "the zone after the event", producerCalendar(producerMeeting("after@layout", berlinTimes) + producerBerlinZone()) },
        { "a zone of its own name after the event",
            producerCalendar(
                producerMeeting("own-name@layout", "DTSTART;TZID=Berlin Office:20240612T100000\nDTEND;TZID=Berlin Office:20240612T110000\n")
                + producerBerlinZone("Berlin Office")) },
        { "two zones, both used",
            producerCalendar(producerBerlinZone() + producerNewYorkZone()
                + producerMeeting(
                    "two-used@layout", "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=America/New_York:20240612T050000\n")) },
        { "two zones, both used, after the event",
            producerCalendar(producerMeeting("two-after@layout",
                                 "DTSTART;TZID=Europe/Berlin:20240612T100000\nDTEND;TZID=America/New_York:20240612T050000\n")
                + producerNewYorkZone() + producerBerlinZone()) },
        { "a zone the event does not use",
            producerCalendar(producerBerlinZone() + producerTokyoZone() + producerMeeting("unused@layout", berlinTimes)) },
        { "the zone after the to-do", producerCalendar(producerChore("todo-after@layout", dueInBerlin) + producerBerlinZone()), true },
        { "a to-do between two zones, one unused",
            producerCalendar(producerTokyoZone() + producerChore("todo-between@layout", dueInBerlin) + producerBerlinZone()), true },
    };
}

// The unfolded content lines of `after` are those of `before`, in order,
// but for the properties the edit owns (the title unless told) and the
// stamps DTSTAMP, LAST-MODIFIED and SEQUENCE; empty when so, else what differs.
inline QString producerEditDifference(
    const QByteArray& before, const QByteArray& after, const QSet<QString>& owned = { QStringLiteral("SUMMARY") })
{
    static const QSet<QString> stamps { QStringLiteral("DTSTAMP"), QStringLiteral("LAST-MODIFIED"), QStringLiteral("SEQUENCE") };
    // Filters by property name alone, whichever component a line is in: with SUMMARY owned, the
    // titles of the master, its overrides and other items are all left out of the comparison.
    auto others = [&](const QByteArray& bytes) {
        QStringList result;
        for (const QString& line : icsLines(bytes)) {
            if (!owned.contains(icsName(line)) && !stamps.contains(icsName(line)))
                result << line;
        }
        return result;
    };
    const QStringList was = others(before);
    const QStringList is = others(after);
    // Order counts as well as content: a zone written back before the event instead of after it is
    // a difference, though no line is lost.
    if (was == is)
        return {};
    // Gives both filtered lists in full. Passing them in one arg() call matters: a "%2" inside the
    // calendar text would be replaced if the calls were chained.
    return QStringLiteral("before:\n%1\nafter:\n%2").arg(was.join(QLatin1Char('\n')), is.join(QLatin1Char('\n')));
}

} // namespace vantle::test
