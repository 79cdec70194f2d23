/*
 * Checks what QuickAddParser makes of typed lines, with now pinned per row and a Berlin calendar,
 * so that words such as "tomorrow" give the same dates on every run. Event rows come from the
 * shared table, reminder rows are listed below; each is parsed by a fresh parser per detection
 * mode and compared field by field. Two plain tests at the end cover the caller's string and an
 * invalid now.
 */
#include "QuickAdd/QuickAddParser.h"

#include "QuickAddEventTable.h"
#include "QuickAddTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vantle;
using namespace vantle::test;
using Detection = QuickAddParser::PhraseDetection;

namespace {

// The overlapping names matter: "#grocery list eggs" must pick "Grocery List" over "Grocery",
// while "#grocery store run" must fall back to "Grocery" and leave "store run" as the title.
const QStringList listNames { QStringLiteral("Home"), QStringLiteral("Family"), QStringLiteral("Groceries"), QStringLiteral("Grocery"),
    QStringLiteral("Grocery List"), QStringLiteral("Work") };

QuickAddParser parser(Detection detection, const char* now = "2025-03-26 10:00", const char* locale = "en_US")
{
    return QuickAddParser(berlinTime(now), berlinCalendar(locale), listNames, detection);
}

class ParseEvent : public testing::TestWithParam<EventRow>
{
};

TEST_P(ParseEvent, Table)
{
    const EventRow& row = GetParam();
    for (const Detection detection : { Detection::enabled, Detection::disabled }) {
        // A line may stand in the table twice, once per mode: "Lunch friday at noon" is 12:00 with
        // the detector, but an all-day event at the place "noon" without it.
        if ((row.modes == Modes::detectorOnly && detection == Detection::disabled)
            || (row.modes == Modes::rulesOnly && detection == Detection::enabled))
            continue;
        SCOPED_TRACE(detection == Detection::enabled ? "with the detector" : "rules only");
        const QString text = QString::fromUtf8(row.text);
        const std::optional<ParsedEvent> event = parser(detection, row.now, row.locale).parseEvent(text);
        // Rows without a title have no start or end either, so they must leave before the
        // comparisons below. The streamed title is evaluated only when the expectation fails,
        // which is when event holds a value.
        if (!row.title) {
            EXPECT_FALSE(event.has_value()) << event->title.toStdString();
            continue;
        }
        // ASSERT leaves the test at once, so the lines below never read an empty optional; a
        // failure with the detector also skips the rules-only pass.
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->title, QString::fromUtf8(row.title));
        EXPECT_EQ(event->start, berlinTime(row.start)) << event->start.toTimeZone(berlin()).toString().toStdString();
        ASSERT_TRUE(event->end.has_value());
        // An all-day end is the midnight after the last day: "jan 10 - jan 14" ends on 15 January
        // at 00:00.
        EXPECT_EQ(*event->end, berlinTime(row.end)) << event->end->toTimeZone(berlin()).toString().toStdString();
        EXPECT_EQ(event->isAllDay, row.allDay);
        EXPECT_EQ(event->location, row.location ? std::optional(QString::fromUtf8(row.location)) : std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseEvent, testing::ValuesIn(eventTable()));

struct ReminderRow {
    const char* text;
    const char* title;
    // "" none, "day yyyy-MM-dd" or "time yyyy-MM-dd HH:mm".
    const char* due = "";
    const char* list = nullptr;
    ReminderPriority priority = ReminderPriority::none;
};

void PrintTo(const ReminderRow& row, std::ostream* out)
{
    *out << row.text;
}

// The prefix decides the kind of due: "day 2025-03-28" gives a date without a time, "time
// 2025-03-27 09:00" a moment. Other text, "" included, means no due, so a new row needs the exact
// prefix with its space.
std::optional<ReminderDue> expectedDue(const char* text)
{
    const QString due = QString::fromUtf8(text);
    if (due.startsWith(u"day ")) {
        const QDate day = QDate::fromString(due.mid(4), Qt::ISODate);
        return ReminderDue::date(LocalDate { day.year(), day.month(), day.day() });
    }
    if (due.startsWith(u"time "))
        return ReminderDue::dateTime(berlinTime(text + 5));
    return std::nullopt;
}

class ParseReminder : public testing::TestWithParam<ReminderRow>
{
};

TEST_P(ParseReminder, Table)
{
    const ReminderRow& row = GetParam();
    // Reminder rows have no modes field: both passes must give the same result.
    for (const Detection detection : { Detection::enabled, Detection::disabled }) {
        SCOPED_TRACE(detection == Detection::enabled ? "with the detector" : "rules only");
        const ParsedReminder reminder = parser(detection).parseReminder(QString::fromUtf8(row.text));
        EXPECT_EQ(reminder.title, QString::fromUtf8(row.title));
        EXPECT_EQ(reminder.due, expectedDue(row.due));
        EXPECT_EQ(reminder.listName, row.list ? std::optional(QString::fromUtf8(row.list)) : std::nullopt);
        EXPECT_EQ(reminder.priority, row.priority);
    }
}

// One to three exclamation marks give low, medium and high; of four, the last stays in the title.
// Only the first run counts, so "Hi! Call mom!!" is low.
INSTANTIATE_TEST_SUITE_P(Lines, ParseReminder,
    testing::Values(ReminderRow { "Pay rent !! #Home friday", "Pay rent", "day 2025-03-28", "Home", ReminderPriority::medium },
        ReminderRow { "Call mom !! #family tomorrow", "Call mom", "day 2025-03-27", "Family", ReminderPriority::medium },
        ReminderRow { "Submit report tomorrow at 9am", "Submit report", "time 2025-03-27 09:00" },
        ReminderRow { "Pay bills sunday at 2:30am", "Pay bills", "time 2025-03-30 03:00" },
        ReminderRow { "buy milk #groceries tomorrow", "buy milk", "day 2025-03-27", "Groceries" },
        ReminderRow { "#grocery list eggs", "eggs", "", "Grocery List" }, ReminderRow { "#grocery store run", "store run", "", "Grocery" },
        ReminderRow { "# home sweep", "sweep", "", "Home" }, ReminderRow { "C# notes #work", "C# notes #work" },
        ReminderRow { "notes #", "notes #" }, ReminderRow { "Call Sam!", "Call Sam", "", nullptr, ReminderPriority::low },
        ReminderRow { "Budget review!!!!", "Budget review!", "", nullptr, ReminderPriority::high },
        ReminderRow { "Hi! Call mom!!", "Hi Call mom!!", "", nullptr, ReminderPriority::low },
        ReminderRow { "Dinner at home with Sam", "Dinner at home with Sam" }, ReminderRow { "Lunch   with Sam", "Lunch with Sam" },
        ReminderRow { "for on Team sync in", "Team sync" }, ReminderRow { "Meeting at", "Meeting" }, ReminderRow { "at", "at" },
        ReminderRow { "  tomorrow  ", "tomorrow", "day 2025-03-27" },
        ReminderRow { "Renew in 99999999999999 days", "Renew in 99999999999999 days" },
        ReminderRow { "Renew in ٣ days", "Renew in ٣ days" },
        ReminderRow { "Renew passport in 2 weeks", "Renew passport", "day 2025-04-09" },
        ReminderRow { "Call back in 3 days", "Call back", "day 2025-03-29" },
        ReminderRow { "Call back in 2 hours", "Call back", "time 2025-03-26 12:00" },
        ReminderRow { "Pay rent by the 30th", "Pay rent", "day 2025-03-30" },
        ReminderRow { "Pay rent by the 1st at 9am", "Pay rent", "time 2025-04-01 09:00" },
        ReminderRow { "Yoga every tuesday 7am", "Yoga every tuesday", "time 2025-04-01 07:00" }));

TEST(QuickAddParser, LeavesTheCallersTextAlone)
{
    // Holds a priority, a list, a time and a place, so both parses have parts to take out.
    const QString text = QStringLiteral("Pay rent !! #Home friday at 3pm at home");
    const QString copy = text;
    const QuickAddParser quickAdd = parser(Detection::enabled);
    (void)quickAdd.parseEvent(text);
    (void)quickAdd.parseReminder(text);
    EXPECT_EQ(text, copy);
}

TEST(QuickAddParser, NoResultForAnInvalidNow)
{
    // A default QDateTime is invalid, leaving "tomorrow" nothing to count from. The reminder still
    // comes back, only without a due.
    const QuickAddParser quickAdd(QDateTime(), berlinCalendar(), {});
    EXPECT_FALSE(quickAdd.parseEvent(QStringLiteral("tomorrow")).has_value());
    EXPECT_FALSE(quickAdd.parseReminder(QStringLiteral("tomorrow")).due.has_value());
}

} // namespace
