#include "Platform/Calendars/ICalTime_p.h"

#include <QHash>
#include <QSet>

#include <array>

namespace vantle::ical {

namespace {

// libical's own zone ids carry a prefix before the IANA name: a site, then
// (in older versions) a folder naming the database the zone came from, as in
// "/softwarestudio.org/Olson_20011030_5/America/New_York".
QString stripLibicalPrefix(const QString& tzid)
{
    static const QString sites[] = { QStringLiteral("/freeassociation.sourceforge.net/"), QStringLiteral("/softwarestudio.org/") };
    QString id = tzid;
    for (const QString& site : sites) {
        if (!id.startsWith(site))
            continue;
        id = id.mid(site.size());
        if (id.startsWith(QStringLiteral("Tzfile/")))
            id = id.mid(7);
        else if (id.startsWith(QStringLiteral("Olson_")) && id.indexOf(QLatin1Char('/')) > 0)
            id = id.mid(id.indexOf(QLatin1Char('/')) + 1);
        break;
    }
    if (id.startsWith(QLatin1Char('/')))
        id = id.mid(1);
    return id;
}

// tzdata names outside the "Area/Location" form, the old ones among them
// (its "backward" links). Qt lists none of the links as available, yet reads
// them all; it also reads any word as a POSIX zone rule ("Berlin" as UTC), so
// a name without a "/" counts only when it is one of these.
bool isTzdataTopLevelName(const QByteArray& id)
{
    static const QSet<QByteArray> names { "CET", "CST6CDT", "Cuba", "EET", "EST", "EST5EDT", "Egypt", "Eire", "GB", "GB-Eire", "GMT",
        "GMT+0", "GMT-0", "GMT0", "Greenwich", "HST", "Hongkong", "Iceland", "Iran", "Israel", "Jamaica", "Japan", "Kwajalein", "Libya",
        "MET", "MST", "MST7MDT", "NZ", "NZ-CHAT", "Navajo", "PRC", "PST8PDT", "Poland", "Portugal", "ROC", "ROK", "Singapore", "Turkey",
        "UCT", "UTC", "Universal", "W-SU", "WET", "Zulu" };
    return names.contains(id);
}

// A tzdata name Qt reads though it does not list it: a link such as
// "US/Eastern", "Asia/Calcutta" or "Etc/GMT+5". Qt takes an "Area/Location"
// name only from a zone file, so a valid zone of that form is one; a POSIX
// rule that holds a "/" also holds a ",".
bool isTzdataLink(const QByteArray& id)
{
    const bool areaLocation = id.contains('/') && !id.contains(',') && !id.startsWith('/');
    return (areaLocation || isTzdataTopLevelName(id)) && QTimeZone(id).isValid();
}

} // namespace

QDate toDate(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

QTime toTime(const icaltimetype& time)
{
    return time.is_date ? QTime(0, 0) : QTime(time.hour, time.minute, qBound(0, time.second, 59));
}

QDateTime wholeSeconds(const QDateTime& instant)
{
    if (!instant.isValid())
        return instant;
    return QDateTime::fromSecsSinceEpoch(instant.toSecsSinceEpoch(), Qt::UTC);
}

namespace {

std::optional<QTimeZone> lookUpZone(const QString& tzid)
{
    const QString id = stripLibicalPrefix(tzid);
    const QByteArray bytes = id.toUtf8();
    if (QTimeZone::isTimeZoneIdAvailable(bytes) || isTzdataLink(bytes))
        return QTimeZone(bytes);
    const QByteArray mapped = QTimeZone::windowsIdToDefaultIanaId(bytes);
    if (!mapped.isEmpty() && QTimeZone::isTimeZoneIdAvailable(mapped))
        return QTimeZone(mapped);
    return std::nullopt;
}

} // namespace

std::optional<QTimeZone> resolveZone(const QString& tzid)
{
    if (tzid.isEmpty())
        return std::nullopt;
    // Every instant of an expansion names its zone; looking the id up (and
    // building the zone) each time costs more than the conversion itself.
    // Files are read on one queue at a time, so a cache per thread is enough;
    // it is small because files name few zones.
    thread_local QHash<QString, std::optional<QTimeZone>> cache;
    if (auto found = cache.constFind(tzid); found != cache.cend())
        return *found;
    if (cache.size() >= 256)
        cache.clear();
    return *cache.insert(tzid, lookUpZone(tzid));
}

namespace {

// A stretch of UTC time over which a zone keeps one offset.
struct ZoneSpan {
    QByteArray zone;
    qint64 from = 0; // seconds since the epoch, inclusive
    qint64 to = 0; // exclusive
    int offset = 0;
};

// Converting a wall time with QTimeZone asks the zone's backend for its
// offsets every time, which costs several microseconds; an expansion asks
// thousands of times within a few stretches of one offset. A wall time at
// least two days from either end of such a stretch has exactly one instant
// (zone offsets differ by less than that), the one QDateTime gives; nearer a
// change, QDateTime decides how skipped and repeated times resolve.
std::optional<qint64> zonedSecondsAwayFromTransitions(const QDate& date, const QTime& clock, const QTimeZone& zone)
{
    constexpr qint64 kMargin = 2 * 86400;
    constexpr qint64 kJulianDayOfEpoch = 2440588;
    if (!zone.isValid() || !date.isValid() || !clock.isValid() || !zone.hasTransitions())
        return std::nullopt;
    const qint64 wall = (date.toJulianDay() - kJulianDayOfEpoch) * 86400 + clock.msecsSinceStartOfDay() / 1000;
    const QByteArray id = zone.id();
    thread_local std::array<ZoneSpan, 4> spans;
    thread_local size_t nextSpan = 0;
    for (const ZoneSpan& span : spans) {
        if (span.zone == id) {
            const qint64 instant = wall - span.offset;
            if (instant >= span.from + kMargin && instant < span.to - kMargin)
                return instant;
        }
    }
    const QDateTime probe = QDateTime::fromSecsSinceEpoch(wall, Qt::UTC);
    if (!probe.isValid())
        return std::nullopt;
    ZoneSpan span;
    span.zone = id;
    span.offset = zone.offsetFromUtc(probe);
    const QTimeZone::OffsetData before = zone.previousTransition(probe);
    const QTimeZone::OffsetData after = zone.nextTransition(probe);
    constexpr qint64 kOpen = qint64(1) << 50;
    span.from = before.atUtc.isValid() ? before.atUtc.toSecsSinceEpoch() : -kOpen;
    span.to = after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch() : kOpen;
    // A probe that falls on a change itself sees neither end as its own
    // stretch's: such a stretch is not kept.
    if (span.from >= wall || span.to <= wall || (before.atUtc.isValid() && before.offsetFromUtc != span.offset))
        return std::nullopt;
    spans[nextSpan++ % spans.size()] = span;
    const qint64 instant = wall - span.offset;
    if (instant >= span.from + kMargin && instant < span.to - kMargin)
        return instant;
    return std::nullopt;
}

// A wall time the zone skips (its clocks go forward over it) is read with
// the offset in effect before the change, so it falls as far after the
// change as it lies into the gap ("02:30" on a night that goes from 02:00
// to 03:00 is 03:30). QDateTime calls such a time invalid, which ended a
// series at the first instant it put into a gap.
std::optional<qint64> skippedWallSeconds(const QDate& date, const QTime& clock, const QTimeZone& zone)
{
    if (!zone.isValid() || !date.isValid() || !clock.isValid())
        return std::nullopt;
    const qint64 wall = (date.toJulianDay() - 2440588) * 86400 + clock.msecsSinceStartOfDay() / 1000;
    const QTimeZone::OffsetData change = zone.nextTransition(QDateTime::fromSecsSinceEpoch(wall - 2 * 86400, Qt::UTC));
    if (!change.atUtc.isValid())
        return std::nullopt;
    const qint64 at = change.atUtc.toSecsSinceEpoch();
    const int before = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at - 1, Qt::UTC));
    const int after = change.offsetFromUtc;
    if (after > before && wall >= at + before && wall < at + after)
        return wall - before;
    return std::nullopt;
}

// The instant of a wall time in `zone`, in whole seconds (UTC).
QDateTime zonedInstant(const QDate& date, const QTime& clock, const QTimeZone& zone)
{
    if (const std::optional<qint64> seconds = zonedSecondsAwayFromTransitions(date, clock, zone))
        return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
    const QDateTime exact(date, clock, zone);
    if (!exact.isValid()) {
        if (const std::optional<qint64> seconds = skippedWallSeconds(date, clock, zone))
            return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
    }
    return wholeSeconds(exact);
}

} // namespace

QDateTime TimeContext::instant(const icaltimetype& time, const QString& tzid) const
{
    if (icaltime_is_null_time(time))
        return {};
    const QDate date = toDate(time);
    if (!date.isValid())
        return {};
    if (time.is_date)
        return zonedInstant(date, QTime(0, 0), m_local);
    const QTime clock = toTime(time);
    if (icaltime_is_utc(time))
        return QDateTime(date, clock, Qt::UTC);
    if (!tzid.isEmpty()) {
        if (auto zone = resolveZone(tzid))
            return zonedInstant(date, clock, *zone);
        const QByteArray id = tzid.toUtf8();
        icaltimezone* custom = m_calendar ? icalcomponent_get_timezone(m_calendar, id.constData()) : nullptr;
        if (custom) {
            icaltimetype floating = time;
            floating.zone = nullptr;
            return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(floating, custom), Qt::UTC);
        }
    }
    return zonedInstant(date, clock, m_local);
}

std::optional<QString> TimeContext::ianaZone(const QString& tzid) const
{
    if (auto zone = resolveZone(tzid))
        return QString::fromUtf8(zone->id());
    if (tzid.isEmpty() || !m_calendar)
        return std::nullopt;
    // A custom VTIMEZONE may say which IANA zone it copies.
    const QByteArray id = tzid.toUtf8();
    if (icaltimezone* custom = icalcomponent_get_timezone(m_calendar, id.constData())) {
        if (const char* location = icaltimezone_get_location(custom)) {
            if (auto zone = resolveZone(QString::fromUtf8(location)))
                return QString::fromUtf8(zone->id());
        }
    }
    return std::nullopt;
}

QDate TimeContext::allDayDate(const PropertyTime& time) const
{
    if (time.isNull())
        return {};
    const QDate written = toDate(time.time);
    if (time.isDate() || !time.isUtc())
        return written;
    const std::optional<QTimeZone> zone = calendarZone();
    return zone ? QDateTime(written, toTime(time.time), Qt::UTC).toTimeZone(*zone).date() : written;
}

std::optional<QTimeZone> TimeContext::calendarZone() const
{
    if (!m_calendar)
        return std::nullopt;
    for (icalproperty* p = icalcomponent_get_first_property(m_calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(m_calendar, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        const char* value = icalproperty_get_x(p);
        if (name && value && qstricmp(name, "X-WR-TIMEZONE") == 0) {
            if (std::optional<QTimeZone> zone = resolveZone(QString::fromUtf8(value).trimmed()))
                return zone;
        }
    }
    // An iterator of its own: the component's internal one may be walking
    // its events while this is asked.
    icalcompiter zones = icalcomponent_begin_component(m_calendar, ICAL_VTIMEZONE_COMPONENT);
    icalcomponent* vtimezone = icalcompiter_deref(&zones);
    icalproperty* tzid = vtimezone ? icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY) : nullptr;
    const char* id = tzid ? icalproperty_get_tzid(tzid) : nullptr;
    if (!id)
        return std::nullopt;
    if (const std::optional<QString> iana = ianaZone(QString::fromUtf8(id))) {
        const QTimeZone zone(iana->toUtf8());
        if (zone.isValid())
            return zone;
    }
    return std::nullopt;
}

QString tzidOf(icalproperty* property)
{
    if (icalparameter* param = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        if (const char* id = icalparameter_get_tzid(param))
            return QString::fromUtf8(id);
    }
    return {};
}

PropertyTime propertyTime(icalproperty* property)
{
    PropertyTime result;
    if (!property)
        return result;
    icalvalue* value = icalproperty_get_value(property);
    if (!value)
        return result;
    switch (icalvalue_isa(value)) {
    case ICAL_DATE_VALUE:
        result.time = icalvalue_get_date(value);
        break;
    case ICAL_DATETIME_VALUE:
        result.time = icalvalue_get_datetime(value);
        break;
    case ICAL_DATETIMEPERIOD_VALUE: {
        const icaldatetimeperiodtype both = icalvalue_get_datetimeperiod(value);
        result.time = icaltime_is_null_time(both.time) ? both.period.start : both.time;
        break;
    }
    case ICAL_PERIOD_VALUE:
        result.time = icalvalue_get_period(value).start;
        break;
    default:
        break;
    }
    if (!icaltime_is_null_time(result.time) && !icaltime_is_valid_time(result.time))
        result.time = icaltime_null_time();
    result.tzid = tzidOf(property);
    return result;
}

icaltimetype wallTime(const QDateTime& instant, const QTimeZone& zone)
{
    const QDateTime local = instant.toTimeZone(zone);
    icaltimetype t = icaltime_null_time();
    t.year = local.date().year();
    t.month = local.date().month();
    t.day = local.date().day();
    t.hour = local.time().hour();
    t.minute = local.time().minute();
    t.second = local.time().second();
    return t;
}

icaltimetype utcTime(const QDateTime& instant)
{
    return icaltime_from_timet_with_zone(instant.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
}

icaltimetype dateOnly(const QDate& date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

} // namespace vantle::ical
