#include "CoreModels/CalendarHelper.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace vantle {

namespace {

// Far beyond any calendar use, and small enough that no arithmetic below overflows.
constexpr qint64 maximumDayShift = 100'000'000;
constexpr qint64 maximumComponent = 100'000'000;

Weekday weekdayOf(const QDate& day)
{
    // QDate counts Monday 1 to Sunday 7; Weekday counts Sunday 1 to Saturday 7.
    return static_cast<Weekday>(day.dayOfWeek() % 7 + 1);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

constexpr qint64 msPerDay = 86'400'000;
// Instants within some two centuries of 1970 take the quick way.
constexpr qint64 quickRange = 7'000'000'000'000;
// No clock change within two days: one offset holds around the instant, so a
// wall-clock time there names exactly one instant (offsets differ by at most 26 hours).
constexpr qint64 changeMargin = 2 * msPerDay;
constexpr qint64 unbounded = std::numeric_limits<qint64>::max() / 4;
const qint64 epochJulianDay = QDate(1970, 1, 1).toJulianDay();

// The spans of constant offset of one zone met so far. The zone's own
// conversions recompute its rules at each call (and allocate), which a batch
// of thousands of reminders feels; a span is read once and then looked up.
class ZoneOffsets
{
public:
    struct Span {
        qint64 from; // UTC milliseconds, inclusive
        qint64 to; // exclusive
        int offsetMs;
    };

    explicit ZoneOffsets(QTimeZone zone)
        : m_zone(std::move(zone))
    { }

    // The spans of the zone, kept for every calendar in it.
    static ZoneOffsets* of(const QTimeZone& zone)
    {
        if (!zone.isValid())
            return nullptr;
        // Copies of a zone compare cheaply; most calls come from one calendar.
        thread_local QTimeZone lastZone;
        thread_local ZoneOffsets* lastOffsets = nullptr;
        if (lastOffsets && lastZone == zone)
            return lastOffsets;
        static std::mutex registryLock;
        // A program meets only a few zones: their spans stay for the run,
        // owned here and freed at exit.
        static std::map<QByteArray, std::unique_ptr<ZoneOffsets>> registry;
        const std::lock_guard lock(registryLock);
        std::unique_ptr<ZoneOffsets>& found = registry[zone.id()];
        if (!found)
            found = std::make_unique<ZoneOffsets>(zone);
        lastZone = zone;
        lastOffsets = found.get();
        return lastOffsets;
    }

    std::optional<Span> spanAt(qint64 utc)
    {
        const std::lock_guard lock(m_lock);
        const auto after
            = std::upper_bound(m_spans.cbegin(), m_spans.cend(), utc, [](qint64 at, const Span& span) { return at < span.from; });
        if (after != m_spans.cbegin() && utc < std::prev(after)->to)
            return *std::prev(after);
        const std::optional<Span> span = read(utc);
        if (span) {
            // Bounded: far more spans than any use visits.
            if (m_spans.size() >= 512)
                m_spans.clear();
            m_spans.insert(
                std::upper_bound(m_spans.begin(), m_spans.end(), span->from, [](qint64 at, const Span& other) { return at < other.from; }),
                *span);
        }
        return span;
    }

private:
    std::optional<Span> read(qint64 utc) const
    {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC);
        const int offset = m_zone.offsetFromUtc(at);
        if (!m_zone.hasTransitions())
            return Span { -unbounded, unbounded, offset * 1000 };
        const QTimeZone::OffsetData before = m_zone.previousTransition(at);
        const QTimeZone::OffsetData next = m_zone.nextTransition(at);
        // The span must be the one the zone itself reports for the instant
        // (an instant right on a change belongs to the later span).
        if (before.atUtc.isValid() && before.offsetFromUtc != offset)
            return std::nullopt;
        const qint64 from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch() : -unbounded;
        const qint64 to = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : unbounded;
        if (from > utc || to <= utc)
            return std::nullopt;
        return Span { from, to, offset * 1000 };
    }

    std::mutex m_lock;
    QTimeZone m_zone;
    std::vector<Span> m_spans;
};

// The wall-clock milliseconds of an instant in the zone, and back; absent
// where the zone's offsets are not known quickly or a clock change is near,
// and then the zone's own conversions answer.
std::optional<qint64> wallClock(const QTimeZone& zone, const QDateTime& instant)
{
    ZoneOffsets* offsets = ZoneOffsets::of(zone);
    if (!offsets || !instant.isValid())
        return std::nullopt;
    const qint64 utc = instant.toMSecsSinceEpoch();
    if (utc < -quickRange || utc > quickRange)
        return std::nullopt;
    const auto span = offsets->spanAt(utc);
    if (!span)
        return std::nullopt;
    return utc + span->offsetMs;
}

std::optional<QDateTime> fromWallClock(const QTimeZone& zone, qint64 wall)
{
    ZoneOffsets* offsets = ZoneOffsets::of(zone);
    if (!offsets || wall < -quickRange || wall > quickRange)
        return std::nullopt;
    const auto guess = offsets->spanAt(wall);
    if (!guess)
        return std::nullopt;
    const auto span = offsets->spanAt(wall - guess->offsetMs);
    if (!span)
        return std::nullopt;
    const qint64 utc = wall - span->offsetMs;
    if (utc - changeMargin < span->from || utc + changeMargin >= span->to)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC);
}

} // namespace

CalendarHelper::CalendarHelper(QTimeZone timeZone, QLocale locale, Weekday firstWeekday)
    : m_timeZone(std::move(timeZone))
    , m_locale(std::move(locale))
    , m_firstWeekday(firstWeekday)
{ }

CalendarHelper CalendarHelper::current()
{
    const QLocale locale;
    const int qtDay = locale.firstDayOfWeek(); // Monday 1 ... Sunday 7
    return { QTimeZone::systemTimeZone(), locale, static_cast<Weekday>(qtDay % 7 + 1) };
}

CalendarHelper CalendarHelper::withFirstWeekday(Weekday firstWeekday) const
{
    CalendarHelper copy = *this;
    copy.m_firstWeekday = firstWeekday;
    return copy;
}

CalendarHelper CalendarHelper::withTimeZone(const QTimeZone& timeZone) const
{
    if (!timeZone.isValid())
        return *this;
    CalendarHelper copy = *this;
    copy.m_timeZone = timeZone;
    return copy;
}

CalendarHelper CalendarHelper::inZone(const QString& identifier) const
{
    if (identifier.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(identifier.toUtf8()))
        return *this;
    return withTimeZone(QTimeZone(identifier.toUtf8()));
}

QDateTime CalendarHelper::toLocal(const QDateTime& instant) const
{
    return instant.toTimeZone(m_timeZone);
}

QDate CalendarHelper::localDay(const QDateTime& instant) const
{
    if (const auto wall = wallClock(m_timeZone, instant))
        return QDate::fromJulianDay(epochJulianDay + floorDiv(*wall, msPerDay));
    return toLocal(instant).date();
}

std::optional<QDateTime> CalendarHelper::startOfDay(const QDate& day) const
{
    if (!day.isValid())
        return std::nullopt;
    // A day far outside the quick range (a year in the millions) would
    // overflow its milliseconds: such a day goes to the zone's own
    // conversion, which has no instant for it past QDateTime's range.
    const qint64 fromEpoch = day.toJulianDay() - epochJulianDay;
    if (fromEpoch >= -quickRange / msPerDay && fromEpoch <= quickRange / msPerDay) {
        if (const auto start = fromWallClock(m_timeZone, fromEpoch * msPerDay))
            return start;
    }
    const QDateTime start = day.startOfDay(m_timeZone);
    if (!start.isValid())
        return std::nullopt;
    return start.toUTC();
}

QDateTime CalendarHelper::startOfDay(const QDateTime& instant) const
{
    return startOfDay(localDay(instant)).value_or(QDateTime());
}

std::optional<QDateTime> CalendarHelper::date(qint64 year, qint64 month, qint64 day) const
{
    if (year < -maximumComponent || year > maximumComponent || month < -maximumComponent || month > maximumComponent
        || day < -maximumComponent || day > maximumComponent)
        return std::nullopt;
    // Months beyond 12 (or below 1) carry into the year, days beyond the month into the next months.
    const qint64 months = year * 12 + (month - 1);
    const qint64 normalisedYear = floorDiv(months, 12);
    const qint64 normalisedMonth = months - normalisedYear * 12 + 1;
    const QDate first(static_cast<int>(normalisedYear), static_cast<int>(normalisedMonth), 1);
    if (!first.isValid())
        return std::nullopt;
    return startOfDay(first.addDays(day - 1));
}

bool CalendarHelper::isSameDay(const QDateTime& a, const QDateTime& b) const
{
    return localDay(a) == localDay(b);
}

bool CalendarHelper::isSameMonth(const QDateTime& a, const QDateTime& b) const
{
    const QDate first = localDay(a);
    const QDate second = localDay(b);
    return first.year() == second.year() && first.month() == second.month();
}

Weekday CalendarHelper::weekday(const QDateTime& instant) const
{
    return weekdayOf(localDay(instant));
}

QDateTime CalendarHelper::startOfWeek(const QDateTime& instant) const
{
    const QDate day = localDay(instant);
    const int back = (static_cast<int>(weekdayOf(day)) - static_cast<int>(m_firstWeekday) + 7) % 7;
    return startOfDay(day.addDays(-back)).value_or(QDateTime());
}

std::optional<QDateTime> CalendarHelper::addingDays(qint64 days, const QDateTime& instant) const
{
    if (!instant.isValid() || days < -maximumDayShift || days > maximumDayShift)
        return std::nullopt;
    if (const auto wall = wallClock(m_timeZone, instant)) {
        const qint64 day = floorDiv(*wall, msPerDay);
        if (const auto moved = fromWallClock(m_timeZone, (day + days) * msPerDay + (*wall - day * msPerDay)))
            return moved;
    }
    const QDateTime local = toLocal(instant);
    const QDate day = local.date().addDays(days);
    if (!day.isValid())
        return std::nullopt;
    const QDateTime moved(day, local.time(), m_timeZone);
    if (moved.isValid())
        return moved.toUTC();
    // The wall-clock time falls into a clock change's gap (QDateTime calls it
    // invalid): read it with the offset in force before the change, which
    // moves it forward by the length of the gap.
    const QDateTime wallAsUtc(day, local.time(), Qt::UTC);
    if (!wallAsUtc.isValid())
        return std::nullopt;
    const int offsetBefore = m_timeZone.offsetFromUtc(wallAsUtc.addSecs(-m_timeZone.offsetFromUtc(wallAsUtc)));
    return wallAsUtc.addSecs(-offsetBefore);
}

std::optional<QDateTime> CalendarHelper::settingTime(const QDateTime& day, int hour, int minute, int second) const
{
    if (!day.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const QDateTime wallAsUtc(localDay(day), QTime(hour, minute, second), Qt::UTC);
    if (!wallAsUtc.isValid())
        return std::nullopt;
    return atWallClock(wallAsUtc.toMSecsSinceEpoch());
}

qint64 CalendarHelper::wallClockMSecs(const QDateTime& instant) const
{
    if (const auto wall = wallClock(m_timeZone, instant))
        return *wall;
    const QDateTime local = toLocal(instant);
    return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
}

std::optional<QDateTime> CalendarHelper::atWallClock(qint64 wallMSecs) const
{
    if (const auto quick = fromWallClock(m_timeZone, wallMSecs))
        return quick;
    const QDateTime wallAsUtc = QDateTime::fromMSecsSinceEpoch(wallMSecs, Qt::UTC);
    if (!wallAsUtc.isValid())
        return std::nullopt;
    // The offsets in force a day either side bracket any change on this day;
    // a reading of the wall time is real when the zone agrees with its offset.
    const int before = m_timeZone.offsetFromUtc(wallAsUtc.addDays(-1));
    const int after = m_timeZone.offsetFromUtc(wallAsUtc.addDays(1));
    std::optional<QDateTime> earliest;
    for (const int offset : { before, after }) {
        const QDateTime candidate = wallAsUtc.addSecs(-offset);
        if (m_timeZone.offsetFromUtc(candidate) == offset && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (earliest)
        return earliest;
    // Inside a gap: the change itself is the first moment after it.
    const auto transition = m_timeZone.nextTransition(wallAsUtc.addSecs(-std::max(before, after)));
    if (!transition.atUtc.isValid())
        return std::nullopt;
    return transition.atUtc.toUTC();
}

QDateTime CalendarHelper::wholeMinute(const QDateTime& instant)
{
    if (!instant.isValid())
        return instant;
    const qint64 ms = instant.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(ms - (ms % 60'000 + 60'000) % 60'000, Qt::UTC);
}

std::optional<QDateTime> CalendarHelper::addingMonths(qint64 months, const QDateTime& instant) const
{
    if (!instant.isValid() || months < -maximumComponent || months > maximumComponent)
        return std::nullopt;
    const QDate day = localDay(instant);
    const qint64 index = qint64(day.year()) * 12 + (day.month() - 1) + months;
    const qint64 year = floorDiv(index, 12);
    const int month = static_cast<int>(index - year * 12 + 1);
    if (year < -maximumComponent || year > maximumComponent)
        return std::nullopt;
    const QDate first(static_cast<int>(year), month, 1);
    if (!first.isValid())
        return std::nullopt;
    const QDate target(first.year(), first.month(), std::min(day.day(), first.daysInMonth()));
    const auto shift = day.daysTo(target);
    return addingDays(shift, instant);
}

std::optional<CalendarHelper::Span> CalendarHelper::monthInterval(const QDateTime& instant) const
{
    if (!instant.isValid())
        return std::nullopt;
    const QDate day = localDay(instant);
    const QDate first(day.year(), day.month(), 1);
    const auto start = startOfDay(first);
    const auto end = startOfDay(first.addMonths(1));
    if (!start || !end)
        return std::nullopt;
    return Span { *start, *end };
}

std::optional<CalendarHelper::Span> CalendarHelper::weekInterval(const QDateTime& instant) const
{
    if (!instant.isValid())
        return std::nullopt;
    const QDate day = localDay(instant);
    const int back = (static_cast<int>(weekdayOf(day)) - static_cast<int>(m_firstWeekday) + 7) % 7;
    const QDate first = day.addDays(-back);
    const auto start = startOfDay(first);
    const auto end = startOfDay(first.addDays(7));
    if (!start || !end)
        return std::nullopt;
    return Span { *start, *end };
}

std::optional<qint64> CalendarHelper::daysBetween(const QDateTime& from, const QDateTime& to) const
{
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    qint64 days = localDay(from).daysTo(localDay(to));
    // Whole days only: one that the time of day does not complete is not counted.
    const auto candidate = addingDays(days, from);
    if (!candidate)
        return std::nullopt;
    if (days > 0 && *candidate > to)
        --days;
    else if (days < 0 && *candidate < to)
        ++days;
    return days;
}

} // namespace vantle
