/*
 * Checks the rules behind an event's repeat settings. An absent rule means the event never
 * repeats, and the setters return a changed rule instead of editing the one passed in, so calls
 * can be chained as some tests do. Weekday handling also needs the weekday of the event's start,
 * because an empty day list stands for that day. The remaining checks cover summaries, the
 * read-only test, and the limits on interval, count and end date.
 */
#include "FeatureUI/EventEditor/EventRepeatRules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

using F = RecurrenceRule::Frequency;
using End = RecurrenceRule::End;

} // namespace

TEST(EventRepeatRulesTest, SetFrequency)
{
    const QDateTime until(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC);
    // Interval, days and end all differ from a fresh rule's values, so a field lost during a
    // frequency change shows up in the comparison.
    const RecurrenceRule twiceWeekly(F::weekly, 2, { Weekday::monday, Weekday::thursday }, End::until(until), false);
    const RecurrenceRule flagged(F::daily, 1, {}, End::count(5), true);
    struct Row {
        const char* name;
        std::optional<RecurrenceRule> rule;
        // An empty choice is the Never entry, and it removes the whole rule.
        std::optional<F> chosen;
        std::optional<RecurrenceRule> expected;
    };
    const Row rows[] = {
        { "fresh", std::nullopt, F::weekly, RecurrenceRule(F::weekly, 1, {}, End::never(), false) },
        { "kept fields", twiceWeekly, F::monthly,
            RecurrenceRule(F::monthly, 2, { Weekday::monday, Weekday::thursday }, End::until(until), false) },
        { "kept flag", flagged, F::yearly, RecurrenceRule(F::yearly, 1, {}, End::count(5), true) },
        { "the same frequency again", twiceWeekly, F::weekly, twiceWeekly },
        { "never", twiceWeekly, std::nullopt, std::nullopt },
    };
    // The day list survives a change from weekly to monthly, although the frequency is different.
    // In the nested call below, going through Never loses interval 2, both days and the end date,
    // because an empty rule carries nothing forward.
    for (const Row& row : rows)
        EXPECT_EQ(EventRepeatRules::settingFrequency(row.rule, row.chosen), row.expected) << row.name;
    // Never then Weekly starts afresh.
    EXPECT_EQ(EventRepeatRules::settingFrequency(EventRepeatRules::settingFrequency(twiceWeekly, std::nullopt), F::weekly),
        RecurrenceRule(F::weekly, 1, {}, End::never(), false));
}

TEST(EventRepeatRulesTest, SummariesAndTheReadOnlyTest)
{
    struct Row {
        std::optional<RecurrenceRule> rule;
        const char* summary;
    };
    // Interval 1 gives a single word and larger intervals give "Every N" with a plural unit. The
    // weekly row shows that chosen days and an end count leave no trace in the summary.
    const Row rows[] = {
        { std::nullopt, "Never" },
        { RecurrenceRule(F::weekly, 1, { Weekday::monday, Weekday::thursday }, End::count(5), false), "Weekly" },
        { RecurrenceRule(F::daily, 2, {}, End::never(), false), "Every 2 days" },
        { RecurrenceRule(F::monthly, 3, {}, End::never(), false), "Every 3 months" },
        { RecurrenceRule(F::yearly, 10, {}, End::never(), false), "Every 10 years" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(EventRepeatRules::summary(row.rule), row.summary);

    // The argument is an optional event, and both no event and an event without a rule count as
    // editable.
    CalendarEvent event;
    EXPECT_FALSE(EventRepeatRules::isReadOnly(std::nullopt)) << "new or still loading";
    EXPECT_FALSE(EventRepeatRules::isReadOnly(event)) << "no rule";
    event.recurrence = RecurrenceRule(F::weekly, 1, {}, End::never(), false);
    EXPECT_FALSE(EventRepeatRules::isReadOnly(event));
    // Nothing but this flag changes between the two checks, so it alone makes the event read-only.
    event.recurrence->hasUnsupportedFields = true;
    EXPECT_TRUE(EventRepeatRules::isReadOnly(event));
}

TEST(EventRepeatRulesTest, TheSectionsDaysAreSortedAndNoneMeansTheStartsDay)
{
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    // Wednesday 16 December 2026.
    const auto wednesday
        = EventRepeatRules::startWeekday(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("Europe/Berlin")), calendar);
    // The rows below are worked out for a Wednesday start, so a different weekday would make them
    // meaningless.
    ASSERT_EQ(wednesday, Weekday::wednesday);
    const RecurrenceRule fresh(F::weekly, 1, {}, End::never(), false);
    using D = Weekday;
    // Presses apply in order, each to the result of the one before. On a fresh rule the first
    // press seeds the list with Wednesday: Saturday gives We, Sa, and Sunday then gives Su, We,
    // Sa. Sunday sorts first even though this calendar's week starts on Monday. Pressing Wednesday
    // itself removes the seeded day and leaves the list empty again.
    const struct {
        const char* name;
        QList<D> days;
        QList<D> presses;
        QList<D> expected;
    } rows[] = {
        { "Fr on a fresh rule", {}, { D::friday }, { D::wednesday, D::friday } },
        { "We on a fresh rule", {}, { D::wednesday }, {} },
        { "Sa then Su", {}, { D::saturday, D::sunday }, { D::sunday, D::wednesday, D::saturday } },
        { "Mo out of Mo, Th", { D::monday, D::thursday }, { D::monday }, { D::thursday } },
        { "the last day", { D::thursday }, { D::thursday }, {} },
        { "a twice-stored day at once", { D::monday, D::monday }, { D::monday }, {} },
    };
    for (const auto& row : rows) {
        // Starting from a copy keeps one row's presses out of the next.
        RecurrenceRule rule = fresh;
        rule.daysOfWeek = row.days;
        for (D day : row.presses)
            rule = EventRepeatRules::togglingDay(rule, day, wednesday);
        EXPECT_EQ(rule.daysOfWeek, row.expected) << row.name;
    }
    // With an empty day list the start's weekday is shown as selected, matching what the first
    // press assumes.
    EXPECT_TRUE(EventRepeatRules::isDayShownSelected(fresh, D::wednesday, wednesday));
    EXPECT_FALSE(EventRepeatRules::isDayShownSelected(fresh, D::friday, wednesday));
    // Without a start day a press starts from no days at all.
    EXPECT_EQ(EventRepeatRules::togglingDay(fresh, D::friday, std::nullopt).daysOfWeek, QList<D> { D::friday });
}

TEST(EventRepeatRulesTest, IntervalEndsAndTheDefaultEndDate)
{
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QTimeZone berlin("Europe/Berlin");
    const RecurrenceRule weekly(F::weekly, 3, { Weekday::monday }, End::never(), true);
    // Values below 1 are raised to 1, while 150 passes through unchanged below.
    EXPECT_EQ(EventRepeatRules::settingInterval(weekly, 0).interval, 1);
    EXPECT_EQ(EventRepeatRules::settingInterval(weekly, 150).interval, 150); // the stepper holds the top

    // Setting an end doesn't create a rule where there is none.
    EXPECT_EQ(EventRepeatRules::settingEnd(std::nullopt, End::count(3)), std::nullopt);
    // A count of 0 becomes 1, and the interval, days and flag stay as they were.
    EXPECT_EQ(EventRepeatRules::settingEnd(weekly, End::count(0)), RecurrenceRule(F::weekly, 3, { Weekday::monday }, End::count(1), true));
    const QDateTime until(QDate(2027, 1, 1), QTime(10, 0), berlin);
    EXPECT_EQ(EventRepeatRules::settingEnd(weekly, End::until(until))->end, End::until(until));

    // The default is one month after the start at the same time of day, cut back to the month's
    // last day: 31 January gives 28 February in 2027 and 29 February in the leap year 2028.
    EXPECT_EQ(EventRepeatRules::defaultEndDate(QDateTime(QDate(2027, 1, 31), QTime(10, 0), berlin), calendar),
        QDateTime(QDate(2027, 2, 28), QTime(10, 0), berlin));
    EXPECT_EQ(EventRepeatRules::defaultEndDate(QDateTime(QDate(2028, 1, 31), QTime(10, 0), berlin), calendar),
        QDateTime(QDate(2028, 2, 29), QTime(10, 0), berlin));
}
