/*
 * Pins down how NotchMetrics values compare, which matters because the controller skips metrics
 * equal to those it already has.
 */
#include "NotchKit/NotchMetrics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace std::chrono_literals;
using namespace vantle;

TEST(NotchMetrics, EqualityIsExactOverEveryField)
{
    NotchMetrics a;
    a.expandedWidth = 640;
    a.virtualNotchSize = QSizeF(180, 32);
    a.hoverDelay = 250ms;
    NotchMetrics b = a;
    // A duration equals itself whatever its representation.
    b.hoverDelay = std::chrono::duration_cast<NotchDuration>(std::chrono::duration<double>(0.25));
    EXPECT_EQ(a, b);

    b.reduceMotion = true;
    EXPECT_NE(a, b);

    // QSizeF's own == is fuzzy; metrics compare lengths exactly.
    NotchMetrics c = a;
    c.virtualNotchSize = QSizeF(180 + 1e-9, 32);
    EXPECT_NE(a, c);

    NotchMetrics nan = a;
    // NaN is unequal to itself, so metrics that hold one never match even their own copy.
    nan.expandedWidth = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan == nan);
}
