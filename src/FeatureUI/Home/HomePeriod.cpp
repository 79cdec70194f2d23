/*
 * Works out the span a day, week or month covers around a date, moves dates by whole periods, and
 * words the period for display. The title, the possessive and the phrase each rebuild the interval
 * from the same range and date and test it against the caller's now, so wording and span follow
 * one rule. No state is kept between calls: texts meant to agree need the same date, now and
 * calendar.
 */
#include "FeatureUI/Home/HomePeriod.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

#include <optional>

namespace vantle {

namespace {

constexpr qint64 kDaySeconds = 86'400;

// The end is the next calendar day's own start, not the start plus a fixed length, which keeps
// clock changes right. If either boundary is missing there is no day, and interval falls back.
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
    // A unit can be present yet hold an invalid date-time, so both ends are checked before it is
    // used.
    if (unit && unit->start.isValid() && unit->end.isValid())
        return *unit;
    // This overload returns a plain date-time, so failure shows as an invalid value; the span then
    // begins at the date itself.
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

std::optional<QDateTime> HomePeriod::step(HomeRange range, const QDateTime& date, qint64 n, const CalendarHelper& calendar)
{
    switch (range) {
    case HomeRange::day:
        return calendar.addingDays(n, date);
    case HomeRange::week:
        // Far beyond any calendar's range; refused before the product overflows.
        if (n > (qint64(1) << 40) || n < -(qint64(1) << 40))
            return std::nullopt;
        // At the bound the product is 7 × 2^40, about 7.7 × 10^12, which fits easily in 64 bits. A
        // step of -2 adds -14 days.
        return calendar.addingDays(n * 7, date);
    case HomeRange::month:
        return calendar.addingMonths(n, date);
    }
    return std::nullopt;
}

bool HomePeriod::isCurrent(const Interval& interval, const QDateTime& now)
{
    return interval.start <= now && now <= interval.end;
}

QString HomePeriod::title(HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar)
{
    const Interval shown = interval(range, date, calendar);
    if (isCurrent(shown, now))
        return HomeRangeInfo::title(range);
    switch (range) {
    case HomeRange::day:
        return DateText::format(date, u"EEEMMMd", calendar);
    case HomeRange::week: {
        // The interval's end is the first moment of the next week, so the last day shown is one
        // day earlier: a week from 4 May to 11 May names 4 May and 10 May. If that day cannot be
        // formed, the end itself is named.
        const QDateTime last = calendar.addingDays(-1, shown.end).value_or(shown.end);
        return DateText::format(shown.start, u"MMMd", calendar) + QStringLiteral(" \u2013 ") + DateText::format(last, u"MMMd", calendar);
    }
    case HomeRange::month:
        return DateText::format(date, u"MMMMy", calendar);
    }
    return {};
}

std::optional<QString> HomePeriod::possessive(HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar)
{
    if (!isCurrent(interval(range, date, calendar), now))
        return std::nullopt;
    return HomeRangeInfo::title(range) + QStringLiteral("'s");
}

QString HomePeriod::phrase(HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar)
{
    const QString name = title(range, date, now, calendar);
    // Only the current period's name is lowercased; a date text keeps its capitals.
    if (isCurrent(interval(range, date, calendar), now))
        return name.toLower();
    return (range == HomeRange::day ? QStringLiteral("on ") : QStringLiteral("in ")) + name;
}

QString HomePeriod::monthLabel(const QDateTime& day, const CalendarHelper& calendar)
{
    return DateText::format(day, u"MMMy", calendar);
}

} // namespace vantle
