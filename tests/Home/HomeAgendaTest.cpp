/*
 * Pins down how HomeAgenda::build sorts events into day sections and reminders into a period list
 * and an overdue list. The period includes its start and excludes its end, the passed moment
 * decides what is overdue, and the calendar supplies the day boundaries. Helpers reduce an agenda
 * to titles per day, so expectations compare days and titles instead of whole events.
 */
#include "FeatureUI/Home/HomeAgenda.h"
#include "HomeTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The title doubles as the storage key for the id. It must be one that fromStorageKey accepts, as
// the result is dereferenced.
CalendarEvent agendaEvent(const QString& title, const QDateTime& start, const QDateTime& end, bool allDay = false)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(title);
    event.title = title;
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

// Equality lets whole section lists be compared in one expectation, order included.
struct Section {
    QDateTime day;
    QStringList titles;
    bool operator==(const Section&) const = default;
};

std::vector<Section> sections(const HomeAgenda& agenda)
{
    std::vector<Section> result;
    for (const HomeAgenda::EventDay& day : agenda.eventDays)
        result.push_back({ day.day, titlesOf(day.events) });
    return result;
}

// Friday 18 December 2026, 10:00 in Berlin.
const QDateTime kNow = berlin(2026, 12, 18, 10);

HomePeriod::Interval dayOf(const QDateTime& date)
{
    return HomePeriod::interval(HomeRange::day, date, berlinCalendar());
}

} // namespace

TEST(HomeAgenda, EmptyInputsGiveTheEmptyAgenda)
{
    EXPECT_EQ(HomeAgenda::build({}, {}, dayOf(kNow), kNow, berlinCalendar()), HomeAgenda::empty());
}

TEST(HomeAgenda, EventsLandOnceUnderTheirFirstDayInThePeriod)
{
    const CalendarHelper calendar = berlinCalendar();
    const HomePeriod::Interval week = HomePeriod::interval(HomeRange::week, kNow, calendar); // Mon 14 – Mon 21
    // endsAtStart ends exactly at Monday 00:00 and startsAtEnd begins exactly at the closing
    // midnight, so both stay out. Events begun earlier go under Monday the 14th: holiday from the
    // 10th, overnight from the 13th at 23:00. spanning runs to Wednesday but is listed once, under
    // Monday, and Tuesday gets no section.
    const QList<CalendarEvent> events {
        agendaEvent("overnight", berlin(2026, 12, 13, 23), berlin(2026, 12, 14, 1)),
        agendaEvent("endsAtStart", berlin(2026, 12, 13, 22), berlin(2026, 12, 14)),
        agendaEvent("startsAtEnd", berlin(2026, 12, 21), berlin(2026, 12, 21, 1)),
        agendaEvent("spanning", berlin(2026, 12, 14, 10), berlin(2026, 12, 16, 12)),
        agendaEvent("holiday", berlin(2026, 12, 10), berlin(2026, 12, 15), true),
        agendaEvent("wednesday", berlin(2026, 12, 16, 9), berlin(2026, 12, 16, 10)),
    };
    const HomeAgenda agenda = HomeAgenda::build(events, {}, week, kNow, calendar);
    const std::vector<Section> expected {
        { berlin(2026, 12, 14), { "holiday", "overnight", "spanning" } },
        { berlin(2026, 12, 16), { "wednesday" } },
    };
    EXPECT_EQ(sections(agenda), expected);
    // Not clipped to the period.
    EXPECT_EQ(agenda.eventDays[0].events[2].end, berlin(2026, 12, 16, 12));
    EXPECT_EQ(agenda.eventDays[0].events[1].start, berlin(2026, 12, 13, 23));
}

TEST(HomeAgenda, OrderWithinADay)
{
    const QDateTime midnight = berlin(2026, 12, 18);
    const QDateTime nine = berlin(2026, 12, 18, 9);
    // The order is all-day first, then start, then title. Titles compare by scalar value, so
    // "Zeta" (Z is U+005A) precedes "a" (U+0061). The end does not come before the title: "b"
    // lasts an hour and still precedes the one-minute events.
    const QList<CalendarEvent> events {
        agendaEvent("b", nine, nine.addSecs(3600)),
        agendaEvent("at midnight", midnight, midnight.addSecs(3600)),
        agendaEvent("all day", midnight, berlin(2026, 12, 19), true),
        agendaEvent("a", nine, nine.addSecs(3600)),
        agendaEvent("Zeta", nine, nine.addSecs(3600)),
        // U+1F600 sorts after U+FFFD by scalar value, before it by UTF-16 unit.
        agendaEvent(QString::fromUcs4(U"\U0001F600"), nine, nine.addSecs(60)),
        agendaEvent(QString::fromUcs4(U"\uFFFD"), nine, nine.addSecs(60)),
        // NFD "é" equals NFC "é": input order stays.
        agendaEvent(QStringLiteral("e\u0301 first"), nine, nine.addSecs(60)),
        agendaEvent(QStringLiteral("\u00E9 first"), nine, nine.addSecs(60)),
    };
    const HomeAgenda agenda = HomeAgenda::build(events, {}, dayOf(kNow), kNow, berlinCalendar());
    ASSERT_EQ(agenda.eventDays.size(), 1);
    EXPECT_EQ(titlesOf(agenda.eventDays[0].events),
        (QStringList { "all day", "at midnight", "Zeta", "a", "b", QStringLiteral("e\u0301 first"), QStringLiteral("\u00E9 first"),
            QString::fromUcs4(U"\uFFFD"), QString::fromUcs4(U"\U0001F600") }));
}

TEST(HomeAgenda, ZeroLengthEventAtThePeriodsStartStays)
{
    const QDateTime start = berlin(2026, 12, 18);
    // A plain overlap test, end later than the period's start, would drop an instant at 00:00
    // because its end equals that start. The instant at the closing midnight belongs to the next
    // day and stays out.
    const QList<CalendarEvent> events {
        agendaEvent("instant at start", start, start),
        agendaEvent("instant before", start.addSecs(-1), start.addSecs(-1)),
        agendaEvent("instant at end", berlin(2026, 12, 19), berlin(2026, 12, 19)),
    };
    const HomeAgenda agenda = HomeAgenda::build(events, {}, dayOf(kNow), kNow, berlinCalendar());
    const std::vector<Section> expected { { start, { "instant at start" } } };
    EXPECT_EQ(sections(agenda), expected);
}

TEST(HomeAgenda, BerlinClockChangeDays)
{
    const CalendarHelper calendar = berlinCalendar();
    // 25 October 2026 has 25 hours: 23:30 is still that day.
    const HomePeriod::Interval longDay = HomePeriod::interval(HomeRange::day, berlin(2026, 10, 25, 12), calendar);
    // Here 23:30 is 24.5 hours after the day's midnight, because the hour from 2 to 3 runs twice.
    // A day taken as 24 hours would lose the event.
    const QList<CalendarEvent> events {
        agendaEvent("late", berlin(2026, 10, 25, 23, 30), berlin(2026, 10, 25, 23, 45)),
        agendaEvent("next day", berlin(2026, 10, 26, 0, 0), berlin(2026, 10, 26, 0, 30)),
    };
    const std::vector<Section> longExpected { { berlin(2026, 10, 25), { "late" } } };
    EXPECT_EQ(sections(HomeAgenda::build(events, {}, longDay, kNow, calendar)), longExpected);

    // 29 March 2026 has 23 hours: 23:30 of it is 22:30 UTC, which + 86,400 s would overshoot.
    const HomePeriod::Interval shortDay = HomePeriod::interval(HomeRange::day, berlin(2026, 3, 29, 12), calendar);
    // This day ends 23 hours after it starts, so 00:30 the next morning lies at 23.5 hours. A
    // fixed 24 hours would wrongly take that event in.
    const QList<CalendarEvent> spring {
        agendaEvent("late", berlin(2026, 3, 29, 23, 30), berlin(2026, 3, 29, 23, 45)),
        agendaEvent("next morning", berlin(2026, 3, 30, 0, 30), berlin(2026, 3, 30, 1)),
    };
    const std::vector<Section> shortExpected { { berlin(2026, 3, 29), { "late" } } };
    EXPECT_EQ(sections(HomeAgenda::build(spring, {}, shortDay, kNow, calendar)), shortExpected);
}

TEST(HomeAgenda, RemindersByPeriodOverdueAndCompletion)
{
    const CalendarHelper calendar = berlinCalendar();
    const QList<Reminder> reminders {
        homeReminder("no due", std::nullopt),
        homeReminder("yesterday", ReminderDue::date({ 2026, 12, 17 })),
        homeReminder("today 08:00", ReminderDue::dateTime(berlin(2026, 12, 18, 8))),
        homeReminder("today", ReminderDue::date({ 2026, 12, 18 })),
        homeReminder("midnight", ReminderDue::dateTime(berlin(2026, 12, 18))),
        homeReminder("at end", ReminderDue::dateTime(berlin(2026, 12, 19))),
        homeReminder("done last month", ReminderDue::date({ 2026, 11, 5 }), true, berlin(2026, 12, 18, 9)),
        homeReminder("done without due", std::nullopt, true, berlin(2026, 12, 18, 9)),
        homeReminder("done long ago", ReminderDue::date({ 2026, 11, 5 }), true, berlin(2026, 11, 6)),
        homeReminder("done due today", ReminderDue::date({ 2026, 12, 18 }), true, berlin(2026, 12, 1)),
    };
    const HomeAgenda today = HomeAgenda::build({}, reminders, dayOf(kNow), kNow, calendar);
    // Overdue goes by day, not by time: 08:00 has passed at 10:00, yet that reminder stays in the
    // list. The date-only one sorts before the one at midnight, and completed ones come last. A
    // completed reminder gets in through its completion ("done last month", finished today) or its
    // due date ("done due today"); "done without due" is left out although it was finished today.
    EXPECT_EQ(titlesOf(today.reminders), (QStringList { "today", "midnight", "today 08:00", "done last month", "done due today" }));
    EXPECT_EQ(titlesOf(today.overdue), (QStringList { "yesterday" }));

    // A day period of yesterday: the reminder due then is overdue, not listed.
    const HomeAgenda yesterday = HomeAgenda::build({}, reminders, dayOf(berlin(2026, 12, 17, 12)), kNow, calendar);
    EXPECT_TRUE(yesterday.reminders.isEmpty());
    // The same entry is overdue for today's period above, so moving the period back a day does not
    // change it.
    EXPECT_EQ(titlesOf(yesterday.overdue), (QStringList { "yesterday" }));

    // Tomorrow's period holds the one due exactly at its start.
    const HomeAgenda tomorrow = HomeAgenda::build({}, reminders, dayOf(berlin(2026, 12, 19, 12)), kNow, calendar);
    EXPECT_EQ(titlesOf(tomorrow.reminders), (QStringList { "at end" }));

    // From the next midnight on, today's date-only reminder is overdue.
    const HomeAgenda nextDay = HomeAgenda::build({}, reminders, dayOf(kNow), berlin(2026, 12, 19), calendar);
    // The moment passed is exactly 19 December 00:00 while the period is still the 18th. The timed
    // reminders of the 18th turn overdue as well, and the list runs by due moment, with the
    // date-only one ahead of midnight.
    EXPECT_EQ(titlesOf(nextDay.overdue), (QStringList { "yesterday", "today", "midnight", "today 08:00" }));
}

TEST(HomeAgenda, BuildIsDeterministicForEqualInputs)
{
    const QDateTime nine = berlin(2026, 12, 18, 9);
    QList<Reminder> reminders;
    for (int i = 0; i < 5; ++i) {
        // The five reminders share title and due time and differ in their identifier. They must
        // come out as they went in, 0 to 4, so the sort may not shuffle ties.
        Reminder twin = homeReminder(QStringLiteral("same"), ReminderDue::dateTime(nine));
        twin.id.calendarItemIdentifier = QString::number(i);
        reminders.append(twin);
    }
    const HomeAgenda agenda = HomeAgenda::build({}, reminders, dayOf(kNow), kNow, berlinCalendar());
    ASSERT_EQ(agenda.reminders.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(agenda.reminders[i].id.calendarItemIdentifier, QString::number(i));
}
