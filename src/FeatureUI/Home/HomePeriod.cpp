#include "FeatureUI/Home/HomePeriod.h"

#include "CoreModels/CalendarHelper.h"

#include <optional>

namespace vantle {

namespace {

constexpr qint64 kDaySeconds = 86'400;

std::optional<HomePeriod::Interval> calendarDay(const QDateTime& date, const CalendarHelper& calendar)
{
    const QDate day = calendar.localDay(date);
    const auto start = calendar.startOfDay(day);
    const auto end = calendar.startOfDay(day.addDays(1));
    if (!start || !end)
        return std::nullopt;
    return HomePeriod::Interval { *start, *end };
}

std::optional<HomePeriod::Interval> fromSpan(const std::optional<CalendarHelper::Span>& span)
{
    if (!span)
        return std::nullopt;
    return HomePeriod::Interval { span->start, span->end };
}

} // namespace

HomePeriod::Interval HomePeriod::interval(HomeRange range, const QDateTime& date, const CalendarHelper& calendar)
{
    std::optional<Interval> unit;
    switch (range) {
    case HomeRange::day:
        unit = calendarDay(date, calendar);
        break;
    case HomeRange::week:
        unit = fromSpan(calendar.weekInterval(date));
        break;
    case HomeRange::month:
        unit = fromSpan(calendar.monthInterval(date));
        break;
    }
    if (unit && unit->start.isValid() && unit->end.isValid())
        return *unit;
    QDateTime start = calendar.startOfDay(date);
    if (!start.isValid())
        start = date;
    return { start, start.addSecs(kDaySeconds) };
}

QDateTime HomePeriod::completedFrom(const Interval& interval, const CalendarHelper& calendar)
{
    const auto from = calendar.addingMonths(-1, interval.start);
    return from ? *from : interval.start;
}

} // namespace vantle
