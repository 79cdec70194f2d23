#include "FeatureUI/EventEditor/EventTimeEditing.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

const QDateTime kLengthStart(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC);

EventDraft lasting(qint64 milliseconds, bool allDay = false)
{
    EventDraft d;
    d.title = QStringLiteral("A");
    d.start = kLengthStart;
    d.end = kLengthStart.addMSecs(milliseconds);
    d.isAllDay = allDay;
    return d;
}

constexpr qint64 kLengthMinute = 60'000;

} // namespace

TEST(EventTimeEditingTest, DurationTitles)
{
    struct Row {
        qint64 ms;
        const char* title;
    };
    const Row rows[] = {
        { 15 * kLengthMinute, "15 min" },
        { 45 * kLengthMinute, "45 min" },
        { 60 * kLengthMinute, "1 hour" },
        { 90 * kLengthMinute, "1 hr 30 min" },
        { 120 * kLengthMinute, "2 hours" },
        { 135 * kLengthMinute, "2 hr 15 min" },
        { 1440 * kLengthMinute, "1 day" },
        { 1445 * kLengthMinute, "1 day 5 min" },
        { 1500 * kLengthMinute, "1 day 1 hr" },
        { 1530 * kLengthMinute, "1 day 1 hr 30 min" },
        { 2880 * kLengthMinute, "2 days" },
        { 3000 * kLengthMinute, "2 days 2 hr" },
        { 59 * kLengthMinute + 40'000, "1 hour" },
        { 30'000, "1 min" },
        { 29'000, "0 min" },
        { 0, "0 min" },
        { -90 * kLengthMinute, "0 min" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EventTimeEditing::durationTitle(lasting(row.ms)), QString::fromUtf8(row.title)) << row.ms;
    }
    EXPECT_EQ(EventTimeEditing::durationTitle(lasting(1440 * kLengthMinute, true)), QStringLiteral("All day"));
}

TEST(EventTimeEditingTest, TheCurrentPresetIsWithinOneSecond)
{
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute)), DurationPreset::fortyFiveMinutes);
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute + 999)), DurationPreset::fortyFiveMinutes);
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute - 999)), DurationPreset::fortyFiveMinutes);
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute + 1000)));
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(50 * kLengthMinute)));
    // Reads as "1 hour" but is 20 s short of the preset.
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(59 * kLengthMinute + 40'000)));
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(60 * kLengthMinute, true)));
}

TEST(EventTimeEditingTest, PresetsAndTheAllDaySwitchKeepTheStart)
{
    const auto timed = EventTimeEditing::applyingPreset(lasting(1440 * kLengthMinute, true), DurationPreset::twoHours);
    EXPECT_FALSE(timed.isAllDay);
    EXPECT_EQ(timed.start, kLengthStart);
    EXPECT_EQ(timed.end, kLengthStart.addSecs(7200));

    const auto original = lasting(1440 * kLengthMinute, true);
    const auto off = EventTimeEditing::togglingAllDay(original);
    EXPECT_FALSE(off.isAllDay);
    EXPECT_EQ(EventTimeEditing::durationTitle(off), QStringLiteral("1 day"));
    EXPECT_EQ(EventTimeEditing::togglingAllDay(off), original);
}
