/*
 * Checks how an event's alerts are turned into text and how the alert list is edited. Offsets are
 * seconds from the event's start, negative before it, and labels are compared under fixed locales
 * and one fixed time zone. The list functions are checked by the list they return, where both
 * content and order count.
 */
#include "FeatureUI/EventEditor/EventAlarmRules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

CalendarHelper berlin(const char* locale)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QString::fromLatin1(locale)), Weekday::monday);
}

Alarm rel(double seconds)
{
    return Alarm::relative(seconds);
}

} // namespace

TEST(EventAlarmRulesTest, LabelsOfRelativeAndAbsoluteAlerts)
{
    const CalendarHelper us = berlin("en_US");
    // A larger unit is used only when it divides the offset evenly: 5400 s is 1.5 hours and stays
    // 90 min, while 90000 s is 25 hours but not whole days. NaN is treated like zero.
    const struct {
        double offset;
        const char* expected;
    } rows[] = {
        { 0, "At time of event" },
        { -300, "5 min before" },
        { -5400, "90 min before" },
        { -7200, "2 hours before" },
        { -3600, "1 hour before" },
        { -86400, "1 day before" },
        { -172800, "2 days before" },
        { -90000, "25 hours before" },
        { 600, "10 min after" },
        { 20, "At time of event" }, // rounds to 0
        { 30, "1 min after" }, // -0.5 min rounds away from zero
        { -3630, "61 min before" }, // 60.5 min
        { std::nan(""), "At time of event" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(EventAlarmRules::label(rel(row.offset), us), QString::fromLatin1(row.expected)) << row.offset;

    const Alarm absolute = Alarm::absolute(QDateTime(QDate(2026, 12, 16), QTime(14, 30), QTimeZone("Europe/Berlin")));
    // The gap before PM is a narrow no-break space, U+202F, so an ordinary space here would fail
    // the comparison.
    EXPECT_EQ(EventAlarmRules::label(absolute, us), QStringLiteral("Dec 16, 2:30\u202FPM"));
    EXPECT_EQ(EventAlarmRules::label(absolute, berlin("de_DE")), QStringLiteral("16. Dez., 14:30"));
}

TEST(EventAlarmRulesTest, TheFieldTitle)
{
    const CalendarHelper us = berlin("en_US");
    EXPECT_EQ(EventAlarmRules::title({}, us), QStringLiteral("None"));
    EXPECT_EQ(EventAlarmRules::title({ rel(-900) }, us), QStringLiteral("15 min before"));
    // The title shows the first alert in list order plus the count of the others: three alerts
    // give "+2".
    EXPECT_EQ(EventAlarmRules::title({ rel(-600), rel(-3600), rel(-86400) }, us), QStringLiteral("10 min before +2"));
}

TEST(EventAlarmRulesTest, ListWrites)
{
    const Alarm hour = rel(-3600);
    // The new primary alert takes the first place and replaces what was there, unless it is
    // already in the list; then it moves to the front and the old first alert is kept.
    const struct {
        const char* name;
        QList<Alarm> alarms;
        QList<Alarm> expected;
    } primary[] = {
        { "moved, not duplicated", { rel(-600), hour }, { hour, rel(-600) } },
        { "first replaced", { rel(-600), rel(-900) }, { hour, rel(-900) } },
        { "empty", {}, { hour } },
    };
    for (const auto& row : primary)
        EXPECT_EQ(EventAlarmRules::settingPrimary(row.alarms, hour), row.expected) << row.name;

    // Adding an alert already present leaves the list as it is. A new one goes to the end, not
    // into time order: 0 follows -600. The parentheses around the expected list keep the
    // preprocessor from splitting the macro argument at its commas.
    EXPECT_EQ(EventAlarmRules::adding({ rel(0), rel(-600) }, rel(0)), (QList<Alarm> { rel(0), rel(-600) }));
    EXPECT_EQ(EventAlarmRules::adding({ rel(-600) }, rel(0)), (QList<Alarm> { rel(-600), rel(0) }));
    // Equal alerts all go, the rest keep their order.
    EXPECT_EQ(EventAlarmRules::removing({ rel(-600), rel(0), rel(-600), rel(-900) }, rel(-600)), (QList<Alarm> { rel(0), rel(-900) }));

    // Stops the test here on a wrong size, because at(6) below needs seven entries.
    ASSERT_EQ(EventAlarmRules::presets().size(), 7);
    EXPECT_EQ(EventAlarmRules::presets().at(1).title, QStringLiteral("5 minutes before"));
    EXPECT_EQ(EventAlarmRules::presets().at(6).alarm, rel(-86400));
}
