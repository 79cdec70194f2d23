/*
 * Checks the pure text and link rules of the event inspector with tables of inputs and expected
 * strings. Each function gets the event, the present instant and a calendar helper as arguments,
 * so no store, timer or event loop is involved. The chip's label, its urgency and the instant of
 * its next change belong together: the second test takes the instant that nextChange returns and
 * verifies with the other two that something really changes there.
 */
#include "FeatureUI/EventInspector/EventInspectorText.h"
#include "CoreModels/CalendarHelper.h"

#include <gtest/gtest.h>

using namespace vantle;
namespace Text = vantle::EventInspectorText;

namespace {

// UTC serves as the local zone. An event with no zone of its own is therefore read by the same
// clock that the helpers below write in.
const CalendarHelper kCalendar(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::sunday);
const QDateTime kNow(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);

// A UTC instant in December 2026, the month of kNow, so rows need only a day and a time.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Qt::UTC);
}

CalendarEvent timed(const QDateTime& start, const QDateTime& end)
{
    CalendarEvent event;
    event.id = EventID { QStringLiteral("ev"), std::nullopt, std::nullopt };
    event.title = QStringLiteral("Sync");
    event.start = start;
    event.end = end;
    return event;
}

// Runs from midnight to the next midnight. The day can be 30 at most, because day + 1 has to be a
// valid December date as well.
CalendarEvent allDay(int day)
{
    CalendarEvent event = timed(at(day, 0, 0), at(day + 1, 0, 0));
    event.isAllDay = true;
    return event;
}

// Keeps a missing name apart from an empty one, a difference that the attendee list depends on.
Participant person(std::optional<QString> name, std::optional<QString> email, Participant::Status status = Participant::Status::unknown)
{
    Participant p;
    p.name = std::move(name);
    p.email = std::move(email);
    p.status = status;
    return p;
}

} // namespace

// Label and urgency follow separate rules. The label counts minutes or hours on the same day and
// gives the date for another day. Urgent means under way or at most 3600 seconds from the start,
// whatever the day: at 23:45 an event at 00:30 is 45 minutes off, so it is urgent although it
// reads "Dec 17".
TEST(EventInspectorText, RelativeLabelAndHue)
{
    struct Row {
        const char* name;
        CalendarEvent event;
        QDateTime now;
        const char* label;
        bool urgent;
    };
    // Minutes are rounded up: 1 second reads as 1 minute, and 3570 seconds, or 59.5 minutes,
    // become 60 and so read "In 1 hr". Hours are rounded down, so 119 minutes are still 1 hour.
    // The end itself already counts as ended, and the start as now.
    const Row rows[] = {
        { "ended", timed(kNow.addSecs(-7200), kNow.addSecs(-3600)), kNow, "Ended", false },
        { "ending now", timed(kNow.addSecs(-3600), kNow), kNow, "Ended", false },
        { "under way", timed(kNow.addSecs(-600), kNow.addSecs(1200)), kNow, "Now", true },
        { "starting this second", timed(kNow, kNow.addSecs(3600)), kNow, "Now", true },
        { "30 min", timed(kNow.addSecs(1800), kNow.addSecs(3600)), kNow, "In 30 minutes", true },
        { "1 s", timed(kNow.addSecs(1), kNow.addSecs(3600)), kNow, "In 1 minutes", true },
        { "3570 s", timed(kNow.addSecs(3570), kNow.addSecs(7200)), kNow, "In 1 hr", true },
        { "3600 s counts", timed(kNow.addSecs(3600), kNow.addSecs(7200)), kNow, "In 1 hr", true },
        { "61 min", timed(kNow.addSecs(61 * 60), kNow.addSecs(7200)), kNow, "In 1 hr", false },
        { "119 min", timed(kNow.addSecs(119 * 60), kNow.addSecs(9000)), kNow, "In 1 hr", false },
        { "120 min", timed(kNow.addSecs(120 * 60), kNow.addSecs(9000)), kNow, "In 2 hrs", false },
        { "tomorrow 00:30 at 23:45", timed(at(17, 0, 30), at(17, 1, 0)), at(16, 23, 45), "Dec 17", true },
        { "all day today", allDay(16), kNow, "Now", true },
        { "all day tomorrow", allDay(17), kNow, "Dec 17", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Text::relativeLabel(row.event, row.now, kCalendar), QString::fromUtf8(row.label));
        EXPECT_EQ(Text::isUrgent(row.event, row.now), row.urgent);
    }
}

TEST(EventInspectorText, NextChangeOfTheChip)
{
    struct Row {
        const char* name;
        CalendarEvent event;
        QDateTime now;
        std::optional<QDateTime> next;
    };
    // The next change is the earliest instant at which label or urgency turns. With 30.5 minutes
    // left the label reads 31 and drops to 30 half a minute later. For tomorrow's 00:30 event the
    // label waits for midnight, but seen from 23:00 the urgency turns before that, at 23:30.
    const Row rows[] = {
        { "ended", timed(kNow.addSecs(-7200), kNow.addSecs(-3600)), kNow, std::nullopt },
        { "under way: its end", timed(kNow.addSecs(-600), kNow.addSecs(1200)), kNow, kNow.addSecs(1200) },
        { "30 min: the next whole minute before the start", timed(at(16, 9, 30), at(16, 10, 0)), kNow, at(16, 9, 1) },
        { "30.5 min: half a minute on", timed(at(16, 9, 30, 30), at(16, 10, 0)), kNow, at(16, 9, 0, 30) },
        { "30 s: the start", timed(kNow.addSecs(30), kNow.addSecs(3600)), kNow, kNow.addSecs(30) },
        { "tomorrow 10:00: midnight", timed(at(17, 10, 0), at(17, 11, 0)), kNow, at(17, 0, 0) },
        { "tomorrow 00:30 at 23:00: an hour before", timed(at(17, 0, 30), at(17, 1, 0)), at(16, 23, 0), at(16, 23, 30) },
        { "tomorrow 00:30 at 23:45: midnight", timed(at(17, 0, 30), at(17, 1, 0)), at(16, 23, 45), at(17, 0, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<QDateTime> next = Text::nextChange(row.event, row.now, kCalendar);
        // An ended event has no next change, so there is nothing left to set a timer for.
        EXPECT_EQ(next, row.next);
        // Just before the change the text is the one of now; at it, it differs.
        if (next && row.next && *next > row.now.addSecs(1) && *next != row.event.end) {
            // Compares one millisecond before the change with the change itself. Either part may
            // be the one that turns: at 23:30 the label stays "Dec 17" and only the urgency
            // differs.
            const bool changes
                = Text::relativeLabel(row.event, next->addMSecs(-1), kCalendar) != Text::relativeLabel(row.event, *next, kCalendar)
                || Text::isUrgent(row.event, next->addMSecs(-1)) != Text::isUrgent(row.event, *next);
            EXPECT_TRUE(changes);
        }
    }
}

TEST(EventInspectorText, DurationSuffix)
{
    struct Row {
        qint64 seconds;
        const char* suffix;
    };
    // Minutes are cut, not rounded: 3594 seconds give 59, and 30 seconds give 0, for which nothing
    // is shown. Hours appear only when they come out even, so 90 minutes stay minutes, and 28
    // hours are not turned into days.
    const Row rows[] = {
        { 45 * 60, " (45 min)" },
        { 60 * 60, " (1 hr)" },
        { 90 * 60, " (90 min)" },
        { 120 * 60, " (2 hr)" },
        { 3594, " (59 min)" },
        { 30, "" },
        { 0, "" },
        { 28 * 3600, " (28 hr)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(Text::durationSuffix(timed(kNow, kNow.addSecs(row.seconds))), QString::fromUtf8(row.suffix));
    }
    // An all-day event gets no suffix, although its start and end lie 24 hours apart.
    EXPECT_EQ(Text::durationSuffix(allDay(16)), QString());
}

TEST(EventInspectorText, DateShowsTheStartDayOnly)
{
    // The event runs into the 18th, but the text names neither the end day nor a range.
    EXPECT_EQ(Text::dateText(timed(at(16, 9, 0), at(18, 9, 0)), kCalendar), QStringLiteral("Wednesday, Dec 16, 2026"));
}

TEST(EventInspectorText, APinnedZoneNamesItselfAndItsClock)
{
    // 01:30 UTC on the 17th is 20:30 on the 16th in New York: the rows read
    // New York's clock and say so; a local or unknown zone says nothing.
    CalendarEvent event = timed(at(17, 1, 30), at(17, 2, 30));
    event.timeZoneIdentifier = QStringLiteral("America/New_York");
    EXPECT_EQ(Text::zoneText(event, kNow, kCalendar), QStringLiteral("America/New York (GMT-5)"));
    // eventCalendar gives a helper that reads the event's own zone, which moves the date back to
    // the 16th.
    EXPECT_EQ(Text::dateText(event, Text::eventCalendar(event, kCalendar)), QStringLiteral("Wednesday, Dec 16, 2026"));
    // UTC is the helper's own zone here and so counts as local. The unknown zone falls back to the
    // same helper, and both therefore show the 17th.
    for (const char* zone : { "UTC", "Nowhere/Town" }) {
        event.timeZoneIdentifier = QString::fromLatin1(zone);
        EXPECT_EQ(Text::zoneText(event, kNow, kCalendar), QString()) << zone;
        EXPECT_EQ(Text::dateText(event, Text::eventCalendar(event, kCalendar)), QStringLiteral("Thursday, Dec 17, 2026")) << zone;
    }
    CalendarEvent day = allDay(16);
    day.timeZoneIdentifier = QStringLiteral("Asia/Tokyo");
    EXPECT_EQ(Text::zoneText(day, kNow, kCalendar), QString()) << "all-day events have no zone";
}

TEST(EventInspectorText, AttendeeNamesKeepEmptyNamesSkipNeitherAndLeaveOutTheOrganizer)
{
    CalendarEvent event = timed(kNow, kNow.addSecs(3600));
    event.organizer = person(QStringLiteral("Olga"), std::nullopt);
    event.attendees
        = { person(QStringLiteral("Ada"), QStringLiteral("ada@example.com")), person(QString(), QStringLiteral("x@example.com")),
              person(std::nullopt, QStringLiteral("bo@example.com")), person(std::nullopt, std::nullopt) };
    // A name that is present wins even when it is empty, so the second guest appears as an empty
    // string and not by address. The address stands in only for a missing name, and the guest with
    // neither is skipped.
    EXPECT_EQ(Text::attendeeNames(event), (QStringList { QStringLiteral("Ada"), QString(), QStringLiteral("bo@example.com") }));
}

TEST(EventInspectorText, ParticipantRowLabels)
{
    using S = Participant::Status;
    const std::pair<S, const char*> rows[] = {
        { S::unknown, "Ada, unknown status" },
        { S::pending, "Ada, pending" },
        { S::accepted, "Ada, accepted" },
        { S::declined, "Ada, declined" },
        { S::tentative, "Ada, tentative" },
        { S::delegated, "Ada, delegated" },
        { S::completed, "Ada, completed" },
        { S::inProcess, "Ada, in process" },
    };
    for (const auto& [status, label] : rows)
        EXPECT_EQ(Text::participantLabel(person(QStringLiteral("Ada"), std::nullopt, status), false), QString::fromUtf8(label));
    // Without a name the label starts with "Unknown", and the flag adds the organizer part after
    // the status.
    EXPECT_EQ(
        Text::participantLabel(person(std::nullopt, std::nullopt, S::accepted), true), QStringLiteral("Unknown, accepted, organizer"));
}

TEST(EventInspectorText, WebAddressAndJoinRules)
{
    EXPECT_TRUE(Text::webAddressIsLink(QUrl(QStringLiteral("https://example.com/a"))));
    // QUrl turns the scheme into lower case, so the capitals make no difference.
    EXPECT_TRUE(Text::webAddressIsLink(QUrl(QStringLiteral("MAILTO:ada@example.com"))));
    EXPECT_FALSE(Text::webAddressIsLink(QUrl(QStringLiteral("ftp://example.com/file"))));
    // Without a scheme the text is only a relative reference, even though it looks like a web
    // address.
    EXPECT_FALSE(Text::webAddressIsLink(QUrl(QStringLiteral("example.com/page"))));

    const auto joinOf = [](const char* notes, bool handlerInstalled) {
        CalendarEvent event = timed(kNow, kNow.addSecs(3600));
        event.notes = QString::fromUtf8(notes);
        const JoinRule::SchemeHandled handled
            = [handlerInstalled](const QString& scheme) { return handlerInstalled && scheme == QLatin1String("facetime-audio"); };
        return Text::joinLink(event, handled);
    };
    // The https link is found although no handler is reported, so it does not depend on one.
    EXPECT_EQ(joinOf("Call: https://zoom.us/j/123", false), QUrl(QStringLiteral("https://zoom.us/j/123")));
    // The same address over plain http is not offered as a join link.
    EXPECT_EQ(joinOf("Call: http://zoom.us/j/123", true), std::nullopt);
    EXPECT_EQ(joinOf("Call: facetime-audio://ada@example.com", true), QUrl(QStringLiteral("facetime-audio://ada@example.com")));
    // The same notes give a link or none depending on the handler alone, so no button is offered
    // that nothing could open.
    EXPECT_EQ(joinOf("Call: facetime-audio://ada@example.com", false), std::nullopt);
}
