/*
 * Checks the short texts shown with reminders: duration estimates, due dates and start times with
 * a length. Due dates are tested against a fixed present moment that is passed in, so names such
 * as Tomorrow do not depend on the day the tests run. Most times are entered as Berlin wall time
 * and handed over in UTC, so a correct label has to convert them back through the calendar.
 */
#include "FeatureUI/Reminders/ReminderLabels.h"

#include "CoreModels/CalendarHelper.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace Qt::StringLiterals;

namespace {

CalendarHelper calendarFor(const char* locale)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QString::fromLatin1(locale)), Weekday::monday);
}

QDateTime berlin(int year, int month, int day, int hour = 12, int minute = 0)
{
    // Takes Berlin wall time and returns the same instant in UTC, so code that reads the day or
    // hour without the calendar's zone gives a wrong label.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// Wednesday 18 March 2026, 10:00 in Berlin.
const QDateTime now = berlin(2026, 3, 18, 10);

} // namespace

TEST(ReminderLabels, DurationTitleCountsHoursAndMinutes)
{
    // Hours are not gathered into days, so 1440 stays "24 hr", and 12345 is 205 * 60 + 45. A
    // negative value keeps its sign and is not split.
    const std::pair<int, const char*> cases[] = { { 0, "0 min" }, { 59, "59 min" }, { 60, "1 hr" }, { 61, "1 hr 1 min" },
        { 90, "1 hr 30 min" }, { 1440, "24 hr" }, { -15, "-15 min" }, { 12345, "205 hr 45 min" } };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(ReminderLabels::durationTitle(minutes), QString::fromUtf8(text)) << minutes;
}

TEST(ReminderLabels, DurationChoicesAreTheOfferedEstimates)
{
    QStringList titles;
    for (const int minutes : ReminderLabels::durationChoices())
        titles << ReminderLabels::durationTitle(minutes);
    EXPECT_EQ(titles.join(u", "_s), u"5 min, 10 min, 15 min, 20 min, 30 min, 45 min, 1 hr, 1 hr 30 min, 2 hr, 3 hr, 4 hr, 8 hr"_s);
}

struct DueCase {
    const char* name;
    ReminderDue due;
    const char* enUS;
    const char* deDE;
};

class ReminderDueLabel : public testing::TestWithParam<DueCase>
{
};

TEST_P(ReminderDueLabel, NamesTheNearDaysAndFormatsTheRest)
{
    const DueCase& c = GetParam();
    // Both locales get the same due value and the same now, so a difference between the two texts
    // comes from the locale alone.
    EXPECT_EQ(ReminderLabels::dueLabel(c.due, calendarFor("en_US"), now), QString::fromUtf8(c.enUS));
    EXPECT_EQ(ReminderLabels::dueLabel(c.due, calendarFor("de_DE"), now), QString::fromUtf8(c.deDE));
}

// The names of near days stay English under de_DE; weekday, month and clock follow the locale. The
// year appears when it differs from that of now, as for 2027. A date too far out to be formed
// falls back to the text for having no due date.
INSTANTIATE_TEST_SUITE_P(Cases, ReminderDueLabel,
    testing::Values(DueCase { "today", ReminderDue::date(LocalDate { 2026, 3, 18 }), "Today", "Today" },
        DueCase { "tomorrowTimed", ReminderDue::dateTime(berlin(2026, 3, 19, 14, 30)), "Tomorrow, 2:30\u202FPM", "Tomorrow, 14:30" },
        // Just after midnight in Berlin is still the previous day in UTC: the day is the calendar's.
        DueCase {
            "tomorrowJustAfterMidnight", ReminderDue::dateTime(berlin(2026, 3, 19, 0, 10)), "Tomorrow, 12:10\u202FAM", "Tomorrow, 00:10" },
        DueCase { "yesterday", ReminderDue::date(LocalDate { 2026, 3, 17 }), "Yesterday", "Yesterday" },
        DueCase { "thisYear", ReminderDue::date(LocalDate { 2026, 3, 21 }), "Sat, 21 Mar", "Sa., 21 März" },
        DueCase { "anotherYear", ReminderDue::dateTime(berlin(2027, 1, 5, 9)), "Tue, 5 Jan 2027, 9:00\u202FAM", "Di., 5 Jan. 2027, 09:00" },
        DueCase { "unformable", ReminderDue::date(LocalDate { 900000000000, 1, 1 }), "Add due date", "Add due date" }),
    [](const testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

TEST(ReminderLabels, StartLabelDropsZeroUnits)
{
    const CalendarHelper calendar = calendarFor("en_US");
    const QDateTime nine = berlin(2026, 3, 18, 9);
    // 45 minutes have no hour part and the two hours below have no minute part; a zero unit is
    // left out, not written as 0h or 0m.
    EXPECT_EQ(ReminderLabels::startLabel(nine, berlin(2026, 3, 18, 9, 45), calendar), u"9:00\u202FAM \u00B7 45m"_s);
    EXPECT_EQ(ReminderLabels::startLabel(nine, berlin(2026, 3, 18, 11), calendar), u"9:00\u202FAM \u00B7 2h"_s);
    EXPECT_EQ(ReminderLabels::startLabel(nine, berlin(2026, 3, 18, 10, 30), calendar), u"9:00\u202FAM \u00B7 1h 30m"_s);
    // The length is worded by the locale as well as the clock time: 1h 30m turns into German
    // abbreviations with a comma.
    EXPECT_EQ(ReminderLabels::startLabel(nine, berlin(2026, 3, 18, 10, 30), calendarFor("de_DE")), u"09:00 \u00B7 1 Std., 30 Min."_s);
}
