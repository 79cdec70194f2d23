/*
 * Checks when the kit's timelines ask for their next frame. A schedule takes a date in seconds and
 * returns the next one or nothing, and feeding the results back in gives the runs of dates
 * compared here. Periods are counted from the reference date, so 1000 and 1004 both start a period
 * of 4 s. TimelineDriver is held to the same answers, worked out from its properties and a clock
 * fixed for the test.
 */
#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"
#include "FeatureUI/OnboardingKit/TimelineDriver.h"
#include "Platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace vantle;

namespace {

// The start itself is element 0, so index 1 is the first computed date. The run is shorter than
// count when the schedule ends early.
template<typename Schedule> std::vector<double> dates(const Schedule& schedule, double start, int count)
{
    std::vector<double> out { start };
    double t = start;
    while (int(out.size()) < count) {
        const std::optional<double> next = schedule.next(t);
        if (!next)
            break;
        out.push_back(t = *next);
    }
    return out;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(BurstSchedule, ShimmerWorkedExamples)
{
    const BurstSchedule shimmer = shimmerSchedule();
    // From inside the active part: frames up to the first at or past 0.88 s,
    // then one millisecond into the next period, 28 frames there.
    const std::vector<double> run = dates(shimmer, 1000.5, 60);
    EXPECT_NEAR(run[1], 1000.5333, 1e-4);
    // This is 0.8667 s into the period, still short of 0.22 × 4 = 0.88, so one more frame follows
    // at 0.9.
    EXPECT_NEAR(run[11], 1000.8667, 1e-4);
    EXPECT_NEAR(run[12], 1000.9, 1e-9);
    EXPECT_NEAR(run[13], 1004.001, 1e-9);
    // 26 steps of 1/30 s reach 0.8677 s, short of 0.88; the 27th passes it and is the last of this
    // period.
    EXPECT_NEAR(run[13 + 27], 1004.901, 1e-9);
    EXPECT_NEAR(run[13 + 28], 1008.001, 1e-9);
    // From the pause: straight to the next period.
    const std::vector<double> paused = dates(shimmer, 1002.0, 3);
    EXPECT_NEAR(paused[1], 1004.001, 1e-9);
    EXPECT_NEAR(paused[2], 1004.001 + 1.0 / 30, 1e-9);
}

TEST(BurstSchedule, ActiveFractionBounds)
{
    // 10 is 2 s into the period that began at 8. With no active part, one date is left per period,
    // a millisecond after its start.
    const std::vector<double> never = dates(BurstSchedule { 4, 0, 30 }, 10.0, 4);
    EXPECT_NEAR(never[1], 12.001, 1e-9);
    EXPECT_NEAR(never[2], 16.001, 1e-9);
    EXPECT_NEAR(never[3], 20.001, 1e-9);
    const std::vector<double> always = dates(BurstSchedule { 4, 1, 10 }, 10.0, 50);
    for (size_t i = 1; i < always.size(); ++i)
        EXPECT_NEAR(always[i] - always[i - 1], 0.1, 1e-9);
}

TEST(CycleMarksSchedule, WorkedExamplesAndNoMarkTwice)
{
    // The marks lie 0.5 and 1.5 s into a period of 2 s. The dates fall a millisecond past them, so
    // that the next search does not find the same mark again.
    const std::vector<double> marked = dates(CycleMarksSchedule { 2, { 0.25, 0.75 } }, 101.0, 5);
    const std::vector<double> expected { 101.0, 101.501, 102.501, 103.501, 104.501 };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(marked[i], expected[i], 1e-9) << i;
    const std::vector<double> empty = dates(CycleMarksSchedule { 2, {} }, 101.0, 4);
    const std::vector<double> once { 101.0, 102.001, 104.001, 106.001 };
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_NEAR(empty[i], once[i], 1e-9) << i;
}

TEST(Schedules, ValuesThatMakeNoFurtherDateStopTheSequence)
{
    for (const double bad : { 0.0, -4.0, kNaN, std::numeric_limits<double>::infinity() }) {
        SCOPED_TRACE(bad);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_FALSE((BurstSchedule { bad, 0.22, 30 }.next(1000)));
        EXPECT_FALSE((BurstSchedule { 4, 0.22, bad }.next(1000)));
        EXPECT_FALSE((CycleMarksSchedule { bad, { 0.5 } }.next(1000)));
    }
    EXPECT_FALSE((BurstSchedule { 4, kNaN, 30 }.next(1000)));
    EXPECT_FALSE((CycleMarksSchedule { 2, { kNaN } }.next(1000)));
    EXPECT_FALSE(shimmerSchedule().next(kNaN));
    // Too far out for 1/30 s to move the date: no date that repeats forever.
    EXPECT_FALSE(shimmerSchedule().next(1e300));
}

TEST(Schedules, BeforeTwoThousandOnePausesAsAfter)
{
    // 4 s before the reference date is the start of a period as at 4 s after:
    // the pause holds, no frame every 1/30 s.
    const std::vector<double> before = dates(shimmerSchedule(), -4 + 2.0, 2);
    EXPECT_NEAR(before[1], 0.001, 1e-9);
    const std::vector<double> marks = dates(CycleMarksSchedule { 2, { 0.25, 0.75 } }, -1.0, 3);
    EXPECT_NEAR(marks[1], -0.499, 1e-9);
    EXPECT_NEAR(marks[2], 0.501, 1e-9);

    EXPECT_FALSE(shimmerFrame(-2.0, 100).active); // phase 0.5
    EXPECT_TRUE(shimmerFrame(-4.0, 100).active); // phase 0
    // std::fmod(-1.0, 4) would keep the sign and give −1, a negative phase; the floored remainder
    // stays within the period.
    EXPECT_NEAR(flooredRemainder(-1.0, 4), 3.0, 1e-12);
    EXPECT_EQ(flooredRemainder(5.0, 4), std::fmod(5.0, 4));
}

TEST(ShimmerFrame, BandAcrossTheBurst)
{
    const ShimmerFrame start = shimmerFrame(400.0, 200);
    EXPECT_TRUE(start.active);
    EXPECT_DOUBLE_EQ(start.bandX, -100);
    // The band is 0.45 × 200 = 90 wide, so at the start its right edge is still 10 left of the 200
    // wide area.
    EXPECT_DOUBLE_EQ(start.bandX + start.bandWidth, -10);
    const ShimmerFrame middle = shimmerFrame(400.44, 200); // phase 0.11
    EXPECT_NEAR(middle.progress, 0.5, 1e-9);
    EXPECT_NEAR(middle.bandX, 0.3 * 200, 1e-9);
    EXPECT_FALSE(shimmerFrame(400.9, 200).active); // phase past 0.22
    EXPECT_FALSE(shimmerFrame(401, 200).active);
}

TEST(TimelineDriver, WaitsForTheScheduleAndStopsWithoutOne)
{
    const QDateTime start(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);
    TimelineDriver::setClock(std::make_shared<FixedClock>(start));
    TimelineDriver driver;
    driver.setPeriod(4);
    driver.setActiveFraction(0.22);
    driver.setFrameRate(30);
    const double t = timelineSeconds(start);
    EXPECT_DOUBLE_EQ(driver.time(), t);
    ASSERT_TRUE(driver.nextDate());
    EXPECT_DOUBLE_EQ(*driver.nextDate(), *shimmerSchedule().next(t));
    EXPECT_TRUE(driver.isScheduled());

    driver.setFrameRate(0);
    EXPECT_FALSE(driver.nextDate());
    EXPECT_FALSE(driver.isScheduled());
    // A bad value is put back before the next one is tried, so that each has to stop the driver
    // alone.
    driver.setFrameRate(30);
    driver.setPeriod(kNaN);
    EXPECT_FALSE(driver.isScheduled());
    driver.setPeriod(4);
    driver.setRunning(false);
    EXPECT_FALSE(driver.isScheduled());
    // The clock is set on the class, not on this driver, so the fixed one must not stay behind for
    // later tests.
    TimelineDriver::setClock(nullptr);
}
