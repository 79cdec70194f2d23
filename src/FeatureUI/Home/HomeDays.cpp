/*
 * Builds the day strip's list by calendar arithmetic, falling back to the selected day alone.
 */
#include "FeatureUI/Home/HomeDays.h"

#include "CoreModels/CalendarHelper.h"

#include <algorithm>

namespace vantle {

namespace {

constexpr qint64 kReachDays = 365;

} // namespace

QList<QDateTime> HomeDays::days(const QDateTime& selected, const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime chosen = calendar.startOfDay(selected);
    const QDateTime today = calendar.startOfDay(now);
    if (!chosen.isValid() || !today.isValid())
        return { chosen };
    const auto first = calendar.addingDays(-kReachDays, std::min(chosen, today));
    const auto last = calendar.addingDays(kReachDays, std::max(chosen, today));
    if (!first || !last)
        return { chosen };
    // Both ends count: today the 10th and the 20th selected give 365 + 10 + 365 = 740, so 741
    // days.
    const auto count = calendar.daysBetween(*first, *last);
    if (!count || *count < 0)
        return { chosen };
    QList<QDateTime> days;
    days.reserve(*count + 1);
    for (qint64 i = 0; i <= *count; ++i) {
        // Adding days can miss a day's first moment where a clock change skips midnight, hence the
        // second `startOfDay`.
        if (const auto day = calendar.addingDays(i, *first))
            days.append(calendar.startOfDay(*day));
    }
    return days;
}

} // namespace vantle
