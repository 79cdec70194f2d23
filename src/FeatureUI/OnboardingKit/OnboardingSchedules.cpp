/*
 * Works out when the onboarding's timed views must redraw, and where the shimmer stands at a given
 * time. Both schedules are pure functions of t: they fold t into its period, pick the next date
 * and pass it through later(), which ends the schedule if the date is not ahead of t.
 */
#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"

#include <algorithm>
#include <cmath>

namespace vantle {
namespace {

constexpr double kShimmerPeriod = 4;
constexpr double kShimmerActive = 0.22;
constexpr double kShimmerRate = 30;
// One millisecond beyond a boundary, so a redraw asked for at a mark falls after it and not on it.
constexpr double kPastMark = 0.001;

bool positive(double value)
{
    return std::isfinite(value) && value > 0;
}

// A date that does not move forward would be asked for again at once.
std::optional<double> later(double t, double next)
{
    if (!std::isfinite(next) || next <= t)
        return std::nullopt;
    return next;
}

} // namespace

double timelineSeconds(const QDateTime& instant)
{
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return double(instant.toMSecsSinceEpoch() - reference) / 1000.0;
}

double flooredRemainder(double t, double period)
{
    const double r = std::fmod(t, period);
    return r < 0 ? r + period : r;
}

std::optional<double> BurstSchedule::next(double t) const
{
    if (!positive(period) || !positive(frameRate) || !std::isfinite(activeFraction) || !std::isfinite(t))
        return std::nullopt;
    const double pos = flooredRemainder(t, period);
    if (pos < activeFraction * period)
        return later(t, t + 1 / frameRate);
    // With period 4 and fraction 0.22, t = 9 is 1 s into its period and past the burst, so the
    // next date is 9 + 3 + 0.001 = 12.001.
    return later(t, t + (period - pos) + kPastMark);
}

std::optional<double> CycleMarksSchedule::next(double t) const
{
    if (!positive(period) || !std::isfinite(t))
        return std::nullopt;
    if (std::any_of(marks.cbegin(), marks.cend(), [](double mark) { return !std::isfinite(mark); }))
        return std::nullopt;
    const double base = std::floor(t / period) * period;
    // The first candidate past t wins, hence the ascending order. With period 4 and marks 0.25 and
    // 0.5, t = 9 skips 9 itself and gives 10.001.
    for (const double mark : marks) {
        const double candidate = base + mark * period;
        if (candidate > t)
            return later(t, candidate + kPastMark);
    }
    // Every mark of this period is behind t, so the next period's first mark is used, or its start
    // when there are no marks.
    const double first = marks.isEmpty() ? 0 : marks.first();
    return later(t, base + period + first * period + kPastMark);
}

ShimmerFrame shimmerFrame(double t, double width)
{
    ShimmerFrame frame;
    // A time that is not finite gives phase 1: inactive, with the band at its end position.
    frame.phase = std::isfinite(t) ? flooredRemainder(t, kShimmerPeriod) / kShimmerPeriod : 1;
    frame.active = frame.phase < kShimmerActive;
    frame.progress = std::min(frame.phase / kShimmerActive, 1.0);
    frame.bandWidth = 0.45 * width;
    // For width 100 the band, 45 wide, runs from x = -50 to 110, so it starts and ends wholly
    // outside the area.
    frame.bandX = frame.progress * width * 1.6 - 0.5 * width;
    return frame;
}

BurstSchedule shimmerSchedule()
{
    return { kShimmerPeriod, kShimmerActive, kShimmerRate };
}

} // namespace vantle
