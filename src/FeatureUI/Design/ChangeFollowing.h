#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>

#include <algorithm>

namespace vantle {

// How long a model waits before it checks the local day again: until just
// past the next midnight of the calendar, but at most a minute (a clock or
// zone change is then noticed soon) and at least a millisecond.
[[nodiscard]] inline int dayCheckWait(const QDateTime& now, const CalendarHelper& calendar)
{
    constexpr qint64 longest = 60'000;
    const auto next = calendar.addingDays(1, calendar.startOfDay(now));
    const qint64 wait = next ? now.msecsTo(*next) + 1 : longest;
    return static_cast<int>(std::clamp<qint64>(wait, 1, longest));
}

} // namespace vantle
