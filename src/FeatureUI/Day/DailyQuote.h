#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QStringList>

namespace vantle {

// The line of encouragement of the day: one of thirty fixed quotes, picked by
// the day's ordinal within its era in the given calendar, so every place that
// shows it on the same day shows the same one.
namespace DailyQuote {

inline constexpr int kQuoteCount = 30;

// The thirty quotes, in their fixed order.
[[nodiscard]] const QStringList& quotes();
// The quote of the day that holds `instant` in `calendar`'s time zone; the
// first quote when the day cannot be told.
[[nodiscard]] QString quote(const QDateTime& instant, const CalendarHelper& calendar);

} // namespace DailyQuote

} // namespace vantle
