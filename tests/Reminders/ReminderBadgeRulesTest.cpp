/*
 * Checks which tag chips a reminder shows and the extra chip that counts the tags left out, using
 * one table for both functions so that their results are seen to agree.
 */
#include "FeatureUI/Reminders/ReminderBadgeRules.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct BadgeCase {
    const char* name;
    QStringList tags;
    int maxTags;
    QStringList chips;
    QString overflow;
};

class ReminderBadgeChips : public testing::TestWithParam<BadgeCase>
{
};

} // namespace

TEST_P(ReminderBadgeChips, ShowsAtMostMaxTagsThenTheRest)
{
    const BadgeCase& c = GetParam();
    EXPECT_EQ(ReminderBadgeRules::tagChips(c.tags, c.maxTags), c.chips);
    EXPECT_EQ(ReminderBadgeRules::overflowChip(c.tags, c.maxTags), c.overflow);
}

// Five tags with room for two give "#a", "#b" and "+3". A maximum of zero or below turns tags off
// altogether: the overflow chip is empty too, not "+5".
INSTANTIATE_TEST_SUITE_P(Cases, ReminderBadgeChips,
    testing::Values(BadgeCase { "cut", { "a", "b", "c" }, 2, { "#a", "#b" }, "+1" },
        BadgeCase { "fits", { "a", "b", "c" }, 3, { "#a", "#b", "#c" }, "" },
        BadgeCase { "roomy", { "a", "b", "c" }, 5, { "#a", "#b", "#c" }, "" }, BadgeCase { "none", { "a", "b", "c", "d", "e" }, 0, {}, "" },
        BadgeCase { "negative", { "a", "b" }, -1, {}, "" }, BadgeCase { "untagged", {}, 2, {}, "" },
        BadgeCase { "five", { "a", "b", "c", "d", "e" }, 2, { "#a", "#b" }, "+3" }),
    [](const testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });
