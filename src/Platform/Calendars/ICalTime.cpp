#include "Platform/Calendars/ICalTime_p.h"

#include <QHash>

namespace vantle::ical {

namespace {

// libical's own zone ids carry a prefix before the IANA name.
QString stripLibicalPrefix(const QString& tzid)
{
    static const QString prefix = QStringLiteral("/freeassociation.sourceforge.net/");
    QString id = tzid;
    if (id.startsWith(prefix)) {
        id = id.mid(prefix.size());
        if (id.startsWith(QStringLiteral("Tzfile/")))
            id = id.mid(7);
    }
    if (id.startsWith(QLatin1Char('/')))
        id = id.mid(1);
    return id;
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
    if (QTimeZone::isTimeZoneIdAvailable(bytes))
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

QDateTime TimeContext::instant(const icaltimetype& time, const QString& tzid) const
{
    if (icaltime_is_null_time(time))
        return {};
    const QDate date = toDate(time);
    if (!date.isValid())
        return {};
    if (time.is_date)
        return wholeSeconds(QDateTime(date, QTime(0, 0), m_local));
    const QTime clock = toTime(time);
    if (icaltime_is_utc(time))
        return QDateTime(date, clock, Qt::UTC);
    if (!tzid.isEmpty()) {
        if (auto zone = resolveZone(tzid))
            return wholeSeconds(QDateTime(date, clock, *zone));
        const QByteArray id = tzid.toUtf8();
        icaltimezone* custom = m_calendar ? icalcomponent_get_timezone(m_calendar, id.constData()) : nullptr;
        if (custom) {
            icaltimetype floating = time;
            floating.zone = nullptr;
            return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(floating, custom), Qt::UTC);
        }
    }
    return wholeSeconds(QDateTime(date, clock, m_local));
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
