#include "FeatureUI/Design/MinuteClock.h"

#include "Platform/Clock.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QDateTime at(int minute, int second, int ms)
{
    return QDateTime(QDate(2026, 12, 16), QTime(9, minute, second, ms), QTimeZone::utc());
}

} // namespace

TEST(MinuteClock, RefreshesAtTheNextMinuteOfTheClockAndRearms)
{
    auto clock = std::make_shared<FixedClock>(at(0, 59, 950));
    MinuteClock minute(clock);
    EXPECT_EQ(minute.now(), at(0, 59, 950));
    EXPECT_LE(minute.remainingMilliseconds(), 50);

    QSignalSpy changed(&minute, &MinuteClock::nowChanged);
    clock->advance(100);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(minute.now(), at(1, 0, 50));
    // Armed for the next boundary, not a fixed 60 s from the firing.
    EXPECT_GT(minute.remainingMilliseconds(), 59000);
    EXPECT_LE(minute.remainingMilliseconds(), 59950);
}

TEST(MinuteClock, AnEarlyTimerWaitsForTheClockToReachTheBoundary)
{
    // The clock stands still: the timer fires, finds the same minute and
    // re-arms for what is left of it instead of reporting a new minute.
    auto clock = std::make_shared<FixedClock>(at(5, 59, 980));
    MinuteClock minute(clock);
    QSignalSpy changed(&minute, &MinuteClock::nowChanged);
    EXPECT_TRUE(test::spinFor(150));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(minute.now(), at(5, 59, 980));
    EXPECT_LE(minute.remainingMilliseconds(), 20);

    // A clock set to another minute counts at once.
    minute.setClock(std::make_shared<FixedClock>(at(30, 10, 0)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(minute.now(), at(30, 10, 0));
    EXPECT_GT(minute.remainingMilliseconds(), 49000);
}
