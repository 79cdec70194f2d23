#include "FeatureUI/EventEditor/EventRepeatRules.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

using F = RecurrenceRule::Frequency;
using End = RecurrenceRule::End;

} // namespace

TEST(EventRepeatRulesTest, SetFrequency)
{
    const QDateTime until(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC);
    const RecurrenceRule twiceWeekly(F::weekly, 2, { Weekday::monday, Weekday::thursday }, End::until(until), false);
    const RecurrenceRule flagged(F::daily, 1, {}, End::count(5), true);
    struct Row {
        const char* name;
        std::optional<RecurrenceRule> rule;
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
    const Row rows[] = {
        { std::nullopt, "Never" },
        { RecurrenceRule(F::weekly, 1, { Weekday::monday, Weekday::thursday }, End::count(5), false), "Weekly" },
        { RecurrenceRule(F::daily, 2, {}, End::never(), false), "Every 2 days" },
        { RecurrenceRule(F::monthly, 3, {}, End::never(), false), "Every 3 months" },
        { RecurrenceRule(F::yearly, 10, {}, End::never(), false), "Every 10 years" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(EventRepeatRules::summary(row.rule), row.summary);

    CalendarEvent event;
    EXPECT_FALSE(EventRepeatRules::isReadOnly(std::nullopt)) << "new or still loading";
    EXPECT_FALSE(EventRepeatRules::isReadOnly(event)) << "no rule";
    event.recurrence = RecurrenceRule(F::weekly, 1, {}, End::never(), false);
    EXPECT_FALSE(EventRepeatRules::isReadOnly(event));
    event.recurrence->hasUnsupportedFields = true;
    EXPECT_TRUE(EventRepeatRules::isReadOnly(event));
}
