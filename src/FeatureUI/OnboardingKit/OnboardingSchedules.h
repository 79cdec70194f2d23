#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace vantle {

// Timeline time: seconds since 2001-01-01 00:00:00 UTC, the date the
// onboarding's periods are aligned to.
[[nodiscard]] double timelineSeconds(const QDateTime& instant);

// t modulo period, floored: in [0, period) for every t, also before 2001 (a
// clock set back), where the truncated remainder would be negative.
[[nodiscard]] double flooredRemainder(double t, double period);

// Frames at `frameRate` during the leading `activeFraction` of every period,
// none in the rest. next() gives the date after `t`; absent when the values
// cannot make a further date (a period or frame rate that is not a positive
// number, a date that is not finite, or one too large to move on).
struct BurstSchedule {
    double period = 1;
    double activeFraction = 1;
    double frameRate = 30;

    [[nodiscard]] std::optional<double> next(double t) const;
};

// One redraw just past each mark (fractions of the period, ascending) of
// every period.
struct CycleMarksSchedule {
    double period = 1;
    QList<double> marks;

    [[nodiscard]] std::optional<double> next(double t) const;
};

// The shimmer's band at timeline time t over an area `width` wide: a burst
// of 0.88 s at the start of every 4 s.
struct ShimmerFrame {
    double phase = 0; // 0 … 1 over the 4-second period
    bool active = false;
    double progress = 0; // 0 … 1 over the burst
    double bandX = 0; // the unrotated band's left edge
    double bandWidth = 0;
};

[[nodiscard]] ShimmerFrame shimmerFrame(double t, double width);

// The shimmer's schedule; its constants are the ones shimmerFrame() uses.
[[nodiscard]] BurstSchedule shimmerSchedule();

} // namespace vantle
