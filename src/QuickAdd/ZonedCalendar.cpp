/*
 * Does calendar arithmetic in one time zone, taking and returning instants in UTC. A wall time is
 * first tried against a few learnt stretches of constant offset, which is plain integer
 * arithmetic; where they can't settle it, ICU's calendar does, with its rules for skipped and
 * repeated times. Days, weekdays and years are read from the local date, and the start of a day is
 * that date formed again at 00:00. The const methods share one mutable ICU calendar and several
 * small caches, so each use must load or clear the calendar before reading it, and one object must
 * not serve two threads at once.
 */
#include "QuickAdd/ZonedCalendar_p.h"

#include "CoreModels/CalendarHelper.h"

#include <QMutex>
#include <QTimeZone>

#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace vantle::quickadd {

namespace {

// 1 January of year 1 and of year 10000, UTC, with two days to spare for any
// zone offset; the exact test is on the zone's year.
constexpr double minimumMillis = -62135596800000.0 - 2 * 86400000.0;
constexpr double maximumMillis = 253402300800000.0 + 2 * 86400000.0;

// The caller owns the returned zone. An invalid QTimeZone becomes UTC.
icu::TimeZone* icuZone(const QTimeZone& zone)
{
    const QByteArray id = zone.isValid() ? zone.id() : QByteArray("UTC");
    // ICU answers an id it doesn't know with a zone called "Etc/Unknown" rather than with null, so
    // the name has to be compared to notice the failure.
    icu::TimeZone* created = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
    icu::UnicodeString createdId;
    created->getID(createdId);
    if (createdId == icu::UnicodeString(u"Etc/Unknown") && zone.isValid()) {
        // Qt's fixed-offset zones ("UTC+02:00") have no IANA name; their
        // one offset holds at every instant.
        delete created;
        // Qt gives seconds and ICU wants milliseconds: "UTC+02:00" is 7200 s, so 7200000 ms. As
        // the offset never changes, the epoch serves as well as any other instant.
        created = new icu::SimpleTimeZone(
            zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)) * 1000, icu::UnicodeString::fromUTF8(id.toStdString()));
    }
    return created;
}

} // namespace

namespace {

std::unique_ptr<icu::Calendar> makeCalendar(const QTimeZone& zone, Weekday firstWeekday)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts the zone from icuZone and deletes it; it must not be deleted here too.
    auto calendar = std::make_unique<icu::GregorianCalendar>(icuZone(zone), icu::Locale::getRoot(), status);
    // Moves the switch from the Julian calendar to the earliest possible date, so that Gregorian
    // rules hold throughout. Without it, days before 1582 would differ from QDate's.
    calendar->setGregorianChange(U_DATE_MIN, status);
    // Both number Sunday 1 ... Saturday 7.
    calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(static_cast<int>(firstWeekday)));
    // When clocks jump from 02:00 to 03:00, a wall time of 02:30 becomes 03:00. When they fall
    // back from 02:00 to 01:00, 01:30 means the earlier of its two instants. The skipped rule
    // works only in a lenient calendar, which also lets a day past the month's end carry over.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setLenient(true);
    return calendar;
}

} // namespace

ZonedCalendar::ZonedCalendar(const CalendarHelper& helper)
{
    // Looking a zone up by name dominates a short parse, so each zone's
    // calendar is built once and cloned for every parse.
    static QMutex mutex;
    static std::map<std::pair<QByteArray, int>, std::unique_ptr<icu::Calendar>> prototypes;
    // The first weekday is part of the key because it is set on the calendar itself, and
    // weekInterval reads it back from there.
    const auto key = std::pair { helper.timeZone().id(), static_cast<int>(helper.firstWeekday()) };
    const QMutexLocker lock(&mutex);
    auto found = prototypes.find(key);
    if (found == prototypes.end())
        found = prototypes.emplace(key, makeCalendar(helper.timeZone(), helper.firstWeekday())).first;
    // Cloned under the lock, since the prototype is shared by all threads. Only the clone is ever
    // moved to another time.
    m_calendar.reset(found->second->clone());
}

const ZonedCalendar& ZonedCalendar::forThread(const CalendarHelper& helper)
{
    struct Kept {
        QByteArray zone;
        Weekday firstWeekday;
        ZonedCalendar calendar;
    };
    // One calendar per thread, so no lock is needed here. Its caches live on from one parse to the
    // next, which is right because their answers depend on nothing but the zone and the arguments.
    thread_local std::optional<Kept> kept;
    const QByteArray zone = helper.timeZone().id();
    if (!kept || kept->zone != zone || kept->firstWeekday != helper.firstWeekday())
        kept.emplace(Kept { zone, helper.firstWeekday(), ZonedCalendar(helper) });
    return kept->calendar;
}

// Defined here, where icu::Calendar is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ZonedCalendar::~ZonedCalendar() = default;

// The ICU calendar is cloned so that the copies don't move each other's time. The caches can be
// copied as they are, because both objects have the same zone. A new cache member must be added
// here and in the assignment.
ZonedCalendar::ZonedCalendar(const ZonedCalendar& other)
    : m_calendar(other.m_calendar->clone())
    , m_localDates(other.m_localDates)
    , m_startsOfDay(other.m_startsOfDay)
    , m_addedDays(other.m_addedDays)
    , m_formedDates(other.m_formedDates)
    , m_stretches(other.m_stretches)
    , m_stretchCount(other.m_stretchCount)
    , m_nextStretch(other.m_nextStretch)
{ }

ZonedCalendar& ZonedCalendar::operator=(const ZonedCalendar& other)
{
    if (this != &other) {
        m_calendar.reset(other.m_calendar->clone());
        m_localDates = other.m_localDates;
        m_startsOfDay = other.m_startsOfDay;
        m_addedDays = other.m_addedDays;
        m_formedDates = other.m_formedDates;
        m_stretches = other.m_stretches;
        m_stretchCount = other.m_stretchCount;
        m_nextStretch = other.m_nextStretch;
    }
    return *this;
}

// Puts the shared calendar on the instant, for a caller that then reads or changes its fields. On
// false the calendar may still hold the moment of an earlier call, so its fields must not be used.
bool ZonedCalendar::load(const QDateTime& instant) const
{
    if (!instant.isValid())
        return false;
    const double millis = static_cast<double>(instant.toMSecsSinceEpoch());
    if (millis < minimumMillis || millis > maximumMillis)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(millis, status);
    return U_SUCCESS(status);
}

std::optional<QDateTime> ZonedCalendar::current() const
{
    UErrorCode status = U_ZERO_ERROR;
    // The fields set before are resolved only now, so this is where skipped and repeated times are
    // decided and where a failure shows.
    const double millis = m_calendar->getTime(status);
    if (U_FAILURE(status) || !std::isfinite(millis) || millis < minimumMillis || millis > maximumMillis)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(millis), Qt::UTC);
}

bool ZonedCalendar::isSupported(const QDateTime& instant) const
{
    // From year 2 to year 9998 in UTC no zone's offset leaves years 1 to 9999.
    constexpr qint64 safeFrom = -62104060800000;
    constexpr qint64 safeUntil = 253370764800000;
    if (instant.isValid() && instant.toMSecsSinceEpoch() >= safeFrom && instant.toMSecsSinceEpoch() < safeUntil)
        return true;
    if (!load(instant))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // The extended year runs on through 0 for 1 BC, so one range test is enough; the ordinary year
    // field would give 1 there and leave the difference to the era.
    const int extendedYear = m_calendar->get(UCAL_EXTENDED_YEAR, status);
    return U_SUCCESS(status) && extendedYear >= 1 && extendedYear <= 9999;
}

namespace {

constexpr qint64 kDayMillis = 86400000;
constexpr qint64 kJulianDayOfEpoch = 2440588; // 1 January 1970

// Division that rounds down, for a positive divisor. C++ rounds towards zero, which would put the
// last day before the epoch on the epoch's own day: -1 ms gives 0 with remainder -1, so the result
// is -1.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

QDate ZonedCalendar::localDate(const QDateTime& instant) const
{
    if (!instant.isValid())
        return {};
    const qint64 millis = instant.toMSecsSinceEpoch();
    if (const QDate* known = m_localDates.find(millis))
        return *known;
    if (millis < minimumMillis || millis > maximumMillis)
        return {};
    // The calendar's own field computation does all of its fields; the day
    // is the zone's offset and a division. The calendar is proleptic
    // Gregorian, as QDate's Julian days are.
    qint64 offset = 0;
    bool known = false;
    if (const Stretch* stretch = stretchAt(static_cast<double>(millis))) {
        offset = stretch->offset;
        known = true;
    } else {
        UErrorCode status = U_ZERO_ERROR;
        int32_t rawOffset = 0;
        int32_t dstOffset = 0;
        m_calendar->getTimeZone().getOffset(static_cast<UDate>(millis), false, rawOffset, dstOffset, status);
        offset = qint64(rawOffset) + dstOffset;
        // On failure the date stays invalid, and that answer is kept below like any other.
        known = U_SUCCESS(status);
    }
    QDate date;
    if (known) {
        // Shifting by the offset first makes the division count local days. At 02:00 UTC on 1
        // January 1970 with an offset of -5 hours, the sum is -3 hours, the day is -1 and the
        // Julian day 2440587, so 31 December 1969.
        date = QDate::fromJulianDay(floorDivide(millis + offset, kDayMillis) + kJulianDayOfEpoch);
        // The calendar counts a year 0 (1 BC), QDate does not.
        if (date.isValid() && date.year() < 0)
            date = QDate(date.year() + 1, date.month(), date.day());
    }
    m_localDates.keep(millis, date);
    return date;
}

std::optional<QDateTime> ZonedCalendar::date(int year, int month, int day, std::optional<ClockTime> time) const
{
    // -1 keeps "no time" apart from 00:00 in the key; no accepted hour is negative.
    const int hour = time ? time->hour : -1;
    const int minute = time ? time->minute : 0;
    const std::array<int, 5> key { year, month, day, hour, minute };
    // A pointer to an optional: null means not asked before, while a pointer to an empty optional
    // is a remembered failure.
    if (const std::optional<QDateTime>* known = m_formedDates.find(key))
        return *known;
    return m_formedDates.keep(key, formDate(year, month, day, time));
}

std::optional<QDateTime> ZonedCalendar::formDate(int year, int month, int day, std::optional<ClockTime> time) const
{
    // An empty quick answer doesn't mean that there is no such moment, only that the stretches
    // can't decide it.
    if (const std::optional<QDateTime> quick = formDateFromStretches(year, month, day, time))
        return quick;
    // Drops whatever load or an earlier date left in the fields. Fields not set after this count
    // as zero, so without a time the result is midnight. ICU counts months from 0, hence the
    // subtraction below.
    m_calendar->clear();
    m_calendar->set(UCAL_EXTENDED_YEAR, year);
    m_calendar->set(UCAL_MONTH, month - 1);
    m_calendar->set(UCAL_DATE, day);
    if (time) {
        m_calendar->set(UCAL_HOUR_OF_DAY, time->hour);
        m_calendar->set(UCAL_MINUTE, time->minute);
    }
    return current();
}

// Finds the stretch that holds a UTC instant, or learns it from the zone's changes on either side.
// The pointer leads into m_stretches and holds only until a later call replaces that slot. Null
// means that nothing certain is known, and callers then ask ICU directly.
const ZonedCalendar::Stretch* ZonedCalendar::stretchAt(double millis) const
{
    for (int i = 0; i < m_stretchCount; ++i) {
        if (millis >= m_stretches[i].from && millis < m_stretches[i].to)
            return &m_stretches[i];
    }
    // Only ICU's BasicTimeZone can tell its transitions; another kind of zone gets no stretches.
    const auto* zone = dynamic_cast<const icu::BasicTimeZone*>(&m_calendar->getTimeZone());
    if (!zone || millis < minimumMillis || millis > maximumMillis)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    zone->getOffset(millis, false, rawOffset, dstOffset, status);
    if (U_FAILURE(status))
        return nullptr;
    const auto total = [](const icu::TimeZoneRule* rule) { return qint64(rule->getRawOffset()) + rule->getDSTSavings(); };
    Stretch stretch;
    stretch.offset = qint64(rawOffset) + dstOffset;
    // Where the zone has no change on a side, the neighbour's offset equals this one and the end
    // is infinite, so the test for repeated times never rejects anything on that side.
    stretch.before = stretch.offset;
    stretch.after = stretch.offset;
    stretch.from = -std::numeric_limits<double>::infinity();
    stretch.to = std::numeric_limits<double>::infinity();
    icu::TimeZoneTransition previous;
    // Inclusive here and exclusive for the next change: an instant exactly on a change belongs to
    // the stretch that begins there, as the half-open range requires.
    if (zone->getPreviousTransition(millis, true, previous)) {
        // The transitions must tell the same offset as the zone, else
        // nothing is learnt.
        if (!previous.getFrom() || !previous.getTo() || total(previous.getTo()) != stretch.offset)
            return nullptr;
        stretch.from = previous.getTime();
        stretch.before = total(previous.getFrom());
    }
    icu::TimeZoneTransition next;
    if (zone->getNextTransition(millis, false, next)) {
        if (!next.getFrom() || !next.getTo() || total(next.getFrom()) != stretch.offset)
            return nullptr;
        stretch.to = next.getTime();
        stretch.after = total(next.getTo());
    }
    if (!(millis >= stretch.from && millis < stretch.to))
        return nullptr;
    // Fills the free slots first, then overwrites in turn: the fifth stretch goes to slot 0, the
    // sixth to slot 1.
    const int slot = m_stretchCount < static_cast<int>(m_stretches.size()) ? m_stretchCount++
                                                                           : (m_nextStretch++ % static_cast<int>(m_stretches.size()));
    m_stretches[slot] = stretch;
    return &m_stretches[slot];
}

std::optional<QDateTime> ZonedCalendar::formDateFromStretches(int year, int month, int day, std::optional<ClockTime> time) const
{
    // Values outside these ranges are left to the lenient calendar, which carries them over; QDate
    // would give no usable day for month 13.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31
        || (time && (time->hour < 0 || time->hour > 23 || time->minute < 0 || time->minute > 59)))
        return std::nullopt;
    // A day past the month's end carries into the next month, as the lenient calendar does.
    const qint64 julianDay = QDate(year, month, 1).toJulianDay() + day - 1;
    // The wall time in milliseconds as if it were UTC; taking away an offset gives the instant.
    const qint64 wall = (julianDay - kJulianDayOfEpoch) * kDayMillis + (time ? (qint64(time->hour) * 60 + time->minute) * 60000 : 0);
    // The wall time names an instant in a stretch when it falls inside it at
    // the stretch's offset; it names exactly one when it does not also fall
    // inside a neighbour at the neighbour's offset (a repeated time). A
    // skipped time falls inside none.
    const auto unique = [&](const Stretch& stretch) -> std::optional<qint64> {
        // Suppose that clocks go from -4 to -5 hours at 06:00 UTC. A wall time of 01:30 is 05:30
        // UTC at -4, inside the earlier stretch, but 06:30 at -5, inside the later one too, so it
        // is refused as repeated. 00:30 is 04:30 and 05:30, both before the change, and so has one
        // instant.
        const double instant = static_cast<double>(wall - stretch.offset);
        if (!(instant >= stretch.from && instant < stretch.to))
            return std::nullopt;
        if (static_cast<double>(wall - stretch.after) >= stretch.to || static_cast<double>(wall - stretch.before) < stretch.from)
            return std::nullopt;
        return wall - stretch.offset;
    };
    for (int i = 0; i < m_stretchCount; ++i) {
        if (const std::optional<qint64> instant = unique(m_stretches[i]))
            return QDateTime::fromMSecsSinceEpoch(*instant, Qt::UTC);
    }
    // Learn the stretch the wall time would fall in at the zone's standard
    // offset, and try once more.
    const Stretch* learnt = stretchAt(static_cast<double>(wall - m_calendar->getTimeZone().getRawOffset()));
    if (!learnt)
        return std::nullopt;
    if (const std::optional<qint64> instant = unique(*learnt))
        return QDateTime::fromMSecsSinceEpoch(*instant, Qt::UTC);
    // Read before the next stretchAt call, which may overwrite the slot that learnt points to.
    const qint64 learntOffset = learnt->offset;
    const Stretch* other = stretchAt(static_cast<double>(wall - learntOffset));
    if (const std::optional<qint64> instant = other ? unique(*other) : std::nullopt)
        return QDateTime::fromMSecsSinceEpoch(*instant, Qt::UTC);
    return std::nullopt;
}

std::optional<QDateTime> ZonedCalendar::settingTime(const QDateTime& day, ClockTime time) const
{
    // Tested here because date would accept hour 24 and carry it into the next day.
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        return std::nullopt;
    const QDate local = localDate(day);
    if (!local.isValid())
        return std::nullopt;
    return date(local.year(), local.month(), local.day(), time);
}

// Usually local midnight. Where a change skips midnight, it is the first valid moment after it,
// such as 01:00.
std::optional<QDateTime> ZonedCalendar::startOfDay(const QDateTime& instant) const
{
    if (!instant.isValid())
        return std::nullopt;
    const qint64 millis = instant.toMSecsSinceEpoch();
    if (const std::optional<QDateTime>* known = m_startsOfDay.find(millis))
        return *known;
    return m_startsOfDay.keep(millis, settingTime(instant, { 0, 0 }));
}

std::optional<QDateTime> ZonedCalendar::addingDays(const QDateTime& instant, int days) const
{
    if (!instant.isValid())
        return std::nullopt;
    const qint64 millis = instant.toMSecsSinceEpoch();
    if (const std::optional<QDateTime>* known = m_addedDays.find({ millis, days }))
        return *known;
    std::optional<QDateTime> result;
    // Loading comes first because the shared calendar may stand at any moment. The calendar's own
    // add is used, as adding 24 hours for each day would shift the clock time across a change. A
    // failed load or add leaves the result empty, and that is kept too.
    if (load(instant)) {
        UErrorCode status = U_ZERO_ERROR;
        m_calendar->add(UCAL_DATE, days, status);
        if (U_SUCCESS(status))
            result = current();
    }
    return m_addedDays.keep({ millis, days }, result);
}

// Both from the local date: the same proleptic Gregorian day.
int ZonedCalendar::weekday(const QDateTime& instant) const
{
    // Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7. An instant without a local date gives 0,
    // which is no weekday.
    const QDate date = localDate(instant);
    // QDate counts Monday 1 ... Sunday 7.
    return date.isValid() ? date.dayOfWeek() % 7 + 1 : 0;
}

int ZonedCalendar::year(const QDateTime& instant) const
{
    // 0 stands for no date; QDate has no year 0, so the two can't be confused.
    const QDate date = localDate(instant);
    return date.isValid() ? date.year() : 0;
}

std::optional<std::pair<QDateTime, QDateTime>> ZonedCalendar::weekInterval(const QDateTime& instant) const
{
    const std::optional<QDateTime> today = startOfDay(instant);
    if (!today)
        return std::nullopt;
    // Days since the week began; adding 7 keeps the difference from going negative. With Monday
    // (2) first, a Sunday (1) gives 6 and a Wednesday (4) gives 2.
    const int back = (weekday(*today) - m_calendar->getFirstDayOfWeek() + 7) % 7;
    // Keeps today's clock time, so if today starts at 01:00 because midnight was skipped, this is
    // 01:00 on the earlier day. The startOfDay calls below bring both ends back to their own day's
    // start.
    const std::optional<QDateTime> first = addingDays(*today, -back);
    if (!first)
        return std::nullopt;
    const std::optional<QDateTime> next = addingDays(*first, 7);
    if (!next)
        return std::nullopt;
    // Both ends are starts of days, also where a change moves midnight.
    const std::optional<QDateTime> firstStart = startOfDay(*first);
    const std::optional<QDateTime> nextStart = startOfDay(*next);
    if (!firstStart || !nextStart)
        return std::nullopt;
    return std::pair { *firstStart, *nextStart };
}

} // namespace vantle::quickadd
