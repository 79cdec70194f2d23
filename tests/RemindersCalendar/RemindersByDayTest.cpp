/*
 * Checks how reminders are sorted into a map from day to ordered list. The grouping starts from
 * the stored due dates, lets a landing replace a reminder's dates, adds a preview of a card held
 * over a day, and can apply a user's own order. The last three inputs are optional, so each test
 * passes just the one it is about and leaves the others empty or null.
 */
#include "FeatureUI/RemindersCalendar/RemindersByDay.h"
#include "CalendarTestData.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

// Within a day open reminders come before completed ones, and in both groups those without a time
// come before timed ones. That is why "done 07:00" is last although its time is the earliest.
// Dateless ties go by title with numbers compared as numbers, so "Item 9" precedes "Item 10".
TEST(RemindersByDay, PlacesAndOrdersEachDay)
{
    const auto calendar = berlinCalendar();
    const QList<Reminder> reminders {
        calendarReminder("done", ReminderDue::date(kMarch4), true),
        calendarReminder("09:00", ReminderDue::dateTime(berlin(2026, 3, 4, 9, 0))),
        calendarReminder("b", ReminderDue::date(kMarch4)),
        calendarReminder("a", ReminderDue::date(kMarch4)),
        // 23:30 Berlin is 22:30 UTC: still the 4th in the calendar's zone.
        calendarReminder("late", ReminderDue::dateTime(berlin(2026, 3, 4, 23, 30))),
        calendarReminder("done 07:00", ReminderDue::dateTime(berlin(2026, 3, 4, 7, 0)), true),
        calendarReminder("Item 10", ReminderDue::date(kMarch5)),
        calendarReminder("Item 9", ReminderDue::date(kMarch5)),
        calendarReminder("undated", std::nullopt),
    };
    // A start date alone places a reminder on no day; only the due counts.
    Reminder startOnly = calendarReminder("start only", std::nullopt);
    startOnly.start = ReminderDue::date(kMarch4);

    auto withStart = reminders;
    withStart.append(startOnly);
    const auto days = RemindersByDay::group(withStart, calendar, {}, std::nullopt, nullptr);
    // Also shows that the undated reminder gets no entry of its own.
    ASSERT_EQ(days.keys(), (QList<LocalDate> { kMarch4, kMarch5 }));
    EXPECT_EQ(titlesOf(days[kMarch4]), (QStringList { "a", "b", "09:00", "late", "done", "done 07:00" }));
    EXPECT_EQ(titlesOf(days[kMarch5]), (QStringList { "Item 9", "Item 10" }));
    EXPECT_TRUE(RemindersByDay::group({}, calendar, {}, std::nullopt, nullptr).isEmpty());
}

// A landing replaces both dates at once, so a timed reminder on the 4th becomes a date-only one on
// the 5th.
TEST(RemindersByDay, LandingsPlaceByTheirDates)
{
    const auto calendar = berlinCalendar();
    Reminder moved = calendarReminder("moved", ReminderDue::dateTime(berlin(2026, 3, 4, 10)));
    moved.start = ReminderDue::dateTime(berlin(2026, 3, 4, 9));
    const RemindersByDay::Landings landings { { moved.id, DueLanding { std::nullopt, ReminderDue::date(kMarch5) } } };

    const auto days = RemindersByDay::group({ moved }, calendar, landings, std::nullopt, nullptr);
    // Has to stop the test on failure, since first() below must not be called on an empty list.
    ASSERT_EQ(days.keys(), QList<LocalDate> { kMarch5 });
    EXPECT_EQ(days[kMarch5].first().due, ReminderDue::date(kMarch5));
    EXPECT_FALSE(days[kMarch5].first().start); // the landing's missing start, not the stored one
    // Without the landing it is back on its stored day.
    EXPECT_EQ(RemindersByDay::group({ moved }, calendar, {}, std::nullopt, nullptr).keys(), QList<LocalDate> { kMarch4 });
}

// The preview is an extra entry beside the stored one, sorted into the hovered day like any other
// reminder. It needs a card that is still held and a hover without a start time.
TEST(RemindersByDay, HeldCardPreviewsOnTheHoveredDayOnly)
{
    const auto calendar = berlinCalendar();
    const Reminder card = calendarReminder("card", ReminderDue::date(kMarch4));
    const Reminder other = calendarReminder("a", ReminderDue::date(kMarch5));
    ReminderFlight flight;
    flight.reminder = card;
    flight.hoverDay = kMarch5;
    flight.hoverDue = ReminderDue::date(kMarch5);

    struct Case {
        const char* name;
        bool released;
        bool overSlot;
        // Titles expected on the hovered day, in order.
        QStringList march5;
    };
    const Case cases[] = {
        { "held over a day", false, false, { "a", "card" } },
        { "over a time slot", false, true, { "a" } },
        { "released", true, false, { "a" } },
    };
    for (const Case& c : cases) {
        ReminderFlight each = flight;
        each.isReleased = c.released;
        // A start on the hover is what marks a time slot; the due stays date-only here, so the
        // start alone suppresses the preview.
        if (c.overSlot)
            each.hoverStart = ReminderDue::dateTime(berlin(2026, 3, 5, 9));
        const auto days = RemindersByDay::group({ card, other }, calendar, {}, each, nullptr);
        EXPECT_EQ(titlesOf(days[kMarch5]), c.march5) << c.name;
        EXPECT_EQ(titlesOf(days[kMarch4]), QStringList { "card" }) << c.name; // its home entry stays
    }
}

// The stored order lists reminder ids under a day's key and replaces the title order there. The
// timed reminder is not in the list and keeps its place after the dateless ones.
TEST(RemindersByDay, UserOrderRearrangesDateOnlyRuns)
{
    const auto calendar = berlinCalendar();
    auto database = AppDatabase::inMemory();
    auto settings = std::make_shared<SettingsStore>(database->writer());
    // The clock is a fixed function, so "now" is the same 4 March that the order is stored for.
    AllDayReminderOrder order(
        settings, [] { return berlin(2026, 3, 4); }, calendar);
    order.setOrderByDay({ { AllDayReminderOrder::dayKey(kMarch4), { "b", "a" } } });

    const QList<Reminder> reminders { calendarReminder("a", ReminderDue::date(kMarch4)), calendarReminder("b", ReminderDue::date(kMarch4)),
        calendarReminder("09:00", ReminderDue::dateTime(berlin(2026, 3, 4, 9))) };
    EXPECT_EQ(titlesOf(RemindersByDay::group(reminders, calendar, {}, std::nullopt, &order)[kMarch4]), (QStringList { "b", "a", "09:00" }));
}
