#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <libical/ical.h>

#include <optional>

namespace vantle::ical {

// A date or date-time property value together with the TZID it names.
struct PropertyTime {
    icaltimetype time = icaltime_null_time();
    QString tzid;

    [[nodiscard]] bool isNull() const { return icaltime_is_null_time(time); }
    [[nodiscard]] bool isDate() const { return time.is_date != 0; }
    [[nodiscard]] bool isUtc() const { return icaltime_is_utc(time) != 0; }
};

// Turns file times into instants and back. Times with a TZID are read in the
// IANA zone it names (tzdata's old names and links read, Windows names
// mapped), else in the file's own VTIMEZONE;
// floating times and dates are read in `local`, the zone the user's calendar
// is in.
class TimeContext
{
public:
    TimeContext(icalcomponent* calendar, QTimeZone local)
        : m_calendar(calendar)
        , m_local(std::move(local))
    { }

    [[nodiscard]] const QTimeZone& local() const { return m_local; }

    // The instant of a wall time named with `tzid` (empty: floating or UTC).
    [[nodiscard]] QDateTime instant(const icaltimetype& time, const QString& tzid) const;
    [[nodiscard]] QDateTime instant(const PropertyTime& time) const { return instant(time.time, time.tzid); }

    // The IANA zone a TZID stands for, if any.
    [[nodiscard]] std::optional<QString> ianaZone(const QString& tzid) const;

    // The day a date or date-time names for an all-day item (an UNTIL, an
    // EXDATE, a RECURRENCE-ID): a date-time's wall date, and for a UTC one
    // the date of that instant in the file's own zone, as the programs that
    // write the local midnight of the day in UTC mean it; without such a
    // zone, the UTC date as written.
    [[nodiscard]] QDate allDayDate(const PropertyTime& time) const;
    // The zone the file says it is kept in: its X-WR-TIMEZONE, else its
    // first VTIMEZONE.
    [[nodiscard]] std::optional<QTimeZone> calendarZone() const;

private:
    icalcomponent* m_calendar;
    QTimeZone m_local;
};

[[nodiscard]] PropertyTime propertyTime(icalproperty* property);
[[nodiscard]] QString tzidOf(icalproperty* property);

// The IANA zone for an id that may be IANA, Windows or libical's prefixed form.
[[nodiscard]] std::optional<QTimeZone> resolveZone(const QString& tzid);

// Wall time of `instant` in `zone` (floating, no zone attached).
[[nodiscard]] icaltimetype wallTime(const QDateTime& instant, const QTimeZone& zone);
[[nodiscard]] icaltimetype utcTime(const QDateTime& instant);
[[nodiscard]] icaltimetype dateOnly(const QDate& date);
[[nodiscard]] QDate toDate(const icaltimetype& time);
[[nodiscard]] QTime toTime(const icaltimetype& time);
// Whole seconds, UTC.
[[nodiscard]] QDateTime wholeSeconds(const QDateTime& instant);

} // namespace vantle::ical
