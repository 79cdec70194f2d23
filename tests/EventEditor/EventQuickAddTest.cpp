/*
 * Checks how a typed line becomes an event: preview turns text into an optional parsed event,
 * summary renders that event as one line, and applying merges it into a draft. The clock, zone and
 * locale are passed in, so the expected strings and times don't depend on the machine's own
 * settings. Some tests build the parsed event by hand to isolate the later steps, while the range
 * test runs preview and summary together.
 */
#include "FeatureUI/EventEditor/EventQuickAdd.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace vantle;

namespace {

// Zone and first weekday stay fixed, so two calendars from here differ in locale alone.
CalendarHelper berlinCalendar(const char* locale)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QString::fromLatin1(locale)), Weekday::monday);
}

// Friday 9 January 2026, 08:30 in Berlin.
const QDateTime kQuickAddNow(QDate(2026, 1, 9), QTime(8, 30), QTimeZone("Europe/Berlin"));

// Builds a parse result without running the parser. The flag picks midnight or 13:00 on 10
// January, and an empty end or location stands for a line that named none.
ParsedEvent parsed(bool allDay, std::optional<QDateTime> end = std::nullopt, std::optional<QString> location = std::nullopt)
{
    const QDateTime start = allDay ? QDateTime(QDate(2026, 1, 10), QTime(0, 0), QTimeZone("Europe/Berlin"))
                                   : QDateTime(QDate(2026, 1, 10), QTime(13, 0), QTimeZone("Europe/Berlin"));
    return { QStringLiteral("Lunch"), start, std::move(end), allDay, std::move(location) };
}

} // namespace

TEST(EventQuickAddTest, PreviewFollowsTheTitle)
{
    const auto cal = berlinCalendar("en_US");
    EXPECT_FALSE(EventQuickAdd::preview(QStringLiteral("   \n"), kQuickAddNow, cal));
    // Words without a date or time give no preview, even though they would make a usable title.
    EXPECT_FALSE(EventQuickAdd::preview(QStringLiteral("Lunch with Sam"), kQuickAddNow, cal));
    // "tomorrow" counts from kQuickAddNow, so Friday the 9th gives Saturday the 10th, and 1pm is
    // 13:00 in the calendar's zone.
    const auto p = EventQuickAdd::preview(QStringLiteral("Lunch with Sam tomorrow at 1pm"), kQuickAddNow, cal);
    // Stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->start, QDateTime(QDate(2026, 1, 10), QTime(13, 0), QTimeZone("Europe/Berlin")));
    EXPECT_FALSE(p->isAllDay);
}

TEST(EventQuickAddTest, SummaryInTheUsersLocale)
{
    // ICU 72 puts a narrow no-break space before the day period.
    EXPECT_EQ(EventQuickAdd::summary(parsed(false), berlinCalendar("en_US")), QStringLiteral("Lunch · Sat, Jan 10 1:00\u202FPM"));
    EXPECT_EQ(EventQuickAdd::summary(parsed(true), berlinCalendar("en_US")), QStringLiteral("Lunch · Sat, Jan 10"));
    EXPECT_EQ(EventQuickAdd::summary(parsed(false), berlinCalendar("de_DE")), QStringLiteral("Lunch · Sa., 10. Jan. 13:00"));
    // An empty title keeps its separator, so the date part still follows " · ".
    auto untitled = parsed(true);
    untitled.title.clear();
    EXPECT_TRUE(EventQuickAdd::summary(untitled, berlinCalendar("en_US")).startsWith(QStringLiteral(" · ")));
}

TEST(EventQuickAddTest, SummaryNamesTheEndOfARange)
{
    const auto cal = berlinCalendar("en_US");
    // A line that fails to parse yields an empty string, so the comparison reports it instead of
    // an empty optional being dereferenced.
    const auto summaryOf = [&](const char* line) {
        const auto parsedLine = EventQuickAdd::preview(QString::fromUtf8(line), kQuickAddNow, cal);
        return parsedLine ? EventQuickAdd::summary(*parsedLine, cal) : QString();
    };
    EXPECT_EQ(summaryOf("Ski trip jan 10 - jan 14"), QStringLiteral("Ski trip · Sat, Jan 10 – Wed, Jan 14"));
    // An end on the start's own day shows its time without repeating the date.
    EXPECT_EQ(summaryOf("Lunch jan 10 12:00-13:30"), QStringLiteral("Lunch · Sat, Jan 10 12:00\u202FPM – 1:30\u202FPM"));
    // 06:00 is earlier than 22:00, so the end falls on the 11th and its date is written out.
    EXPECT_EQ(
        summaryOf("Night shift jan 10 22:00-06:00"), QStringLiteral("Night shift · Sat, Jan 10 10:00\u202FPM – Sun, Jan 11 6:00\u202FAM"));
    EXPECT_EQ(summaryOf("Review jan 10 at 1pm for 30 min"), QStringLiteral("Review · Sat, Jan 10 1:00\u202FPM – 1:30\u202FPM"));
    // One day, or the usual hour, names no end.
    EXPECT_EQ(summaryOf("Lunch jan 10"), QStringLiteral("Lunch · Sat, Jan 10"));
    EXPECT_EQ(summaryOf("Lunch jan 10 at 1pm"), QStringLiteral("Lunch · Sat, Jan 10 1:00\u202FPM"));
}

TEST(EventQuickAddTest, ApplyingLeavesHandEditsAlone)
{
    // The draft's dates and location differ from the parsed ones, so each row shows which side
    // won. Calendar and alarms have no counterpart in the parse and must come through untouched.
    EventDraft before;
    before.title = QStringLiteral("Lunch tomorrow at 1pm at Café");
    before.start = kQuickAddNow;
    before.end = kQuickAddNow.addSecs(3600);
    before.location = QStringLiteral("Office");
    before.calendarID = QStringLiteral("work");
    before.alarms = { Alarm::relative(-600) };
    const auto p = parsed(false, std::nullopt, QStringLiteral("Café"));

    struct Row {
        const char* name;
        EventQuickAdd::HandEdits edits;
        double defaultSeconds;
        QDateTime start, end;
        QString location;
    };
    const QDateTime at = p.start;
    // The parse has no end, so the length comes from the default, with a floor of 15 minutes: 300
    // seconds becomes 900. In the two flags of the edits, the first protects start and end
    // together and the second protects the location.
    const Row rows[] = {
        { "nothing by hand, default 60", {}, 3600, at, at.addSecs(3600), QStringLiteral("Café") },
        { "a default of 5 still lasts 15", {}, 300, at, at.addSecs(900), QStringLiteral("Café") },
        { "date by hand", { true, false }, 3600, kQuickAddNow, kQuickAddNow.addSecs(3600), QStringLiteral("Café") },
        { "location by hand", { false, true }, 3600, at, at.addSecs(3600), QStringLiteral("Office") },
    };
    for (const Row& row : rows) {
        const auto after = EventQuickAdd::applying(before, p, row.edits, row.defaultSeconds);
        EXPECT_EQ(after.title, QStringLiteral("Lunch")) << row.name;
        EXPECT_EQ(after.start, row.start) << row.name;
        EXPECT_EQ(after.end, row.end) << row.name;
        EXPECT_EQ(after.location, row.location) << row.name;
        EXPECT_EQ(after.calendarID, before.calendarID) << row.name;
        EXPECT_EQ(after.alarms, before.alarms) << row.name;
    }

    // A stated end beats the default length: the end stays at 13:00 on the 11th, not one hour
    // after the start.
    const auto stated = EventQuickAdd::applying(before, parsed(true, at.addDays(1)), {}, 3600);
    EXPECT_TRUE(stated.isAllDay);
    EXPECT_EQ(stated.end, at.addDays(1));
    // A parse without a place never clears one.
    EXPECT_EQ(stated.location, QStringLiteral("Office"));
}
