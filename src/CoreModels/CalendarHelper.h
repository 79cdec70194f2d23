#pragma once

#include "CoreModels/Weekday.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace vantle {

// The one place where calendar arithmetic happens (Gregorian calendar). The
// time zone, locale and first weekday are given explicitly, so tests pin them;
// `current()` reads the user's. Instants go in and come out in UTC; "day" always
// means the wall-clock day in this calendar's time zone. A plain value: copies
// are independent and may be used from any thread.
class CalendarHelper
{
public:
    CalendarHelper(QTimeZone timeZone, QLocale locale, Weekday firstWeekday);

    // The system time zone, the default locale and its first day of the week.
    [[nodiscard]] static CalendarHelper current();

    [[nodiscard]] const QTimeZone& timeZone() const { return m_timeZone; }
    [[nodiscard]] const QLocale& locale() const { return m_locale; }
    [[nodiscard]] Weekday firstWeekday() const { return m_firstWeekday; }
    // A copy whose weeks begin on another day.
    [[nodiscard]] CalendarHelper withFirstWeekday(Weekday firstWeekday) const;
    // A copy on another zone's clock; this one for an invalid zone.
    [[nodiscard]] CalendarHelper withTimeZone(const QTimeZone& timeZone) const;
    // A copy on the clock of the zone a system identifier names
    // ("America/New_York"); this one for an empty or unknown identifier.
    [[nodiscard]] CalendarHelper inZone(const QString& identifier) const;

    // The instant as wall-clock time in this calendar's zone.
    [[nodiscard]] QDateTime toLocal(const QDateTime& instant) const;
    // The day that holds the instant.
    [[nodiscard]] QDate localDay(const QDateTime& instant) const;

    // The first moment of a day (midnight, or the first moment that exists
    // when a clock change skips midnight); absent for a day outside the range
    // of dates the calendar can represent.
    [[nodiscard]] std::optional<QDateTime> startOfDay(const QDate& day) const;
    // The first moment of the day that holds the instant.
    [[nodiscard]] QDateTime startOfDay(const QDateTime& instant) const;

    // The first moment of the day named by year, month and day, read leniently
    // as the system calendar does: month 13 is January of the next year, day 0
    // the last day of the previous month. Absent when no date results.
    [[nodiscard]] std::optional<QDateTime> date(qint64 year, qint64 month, qint64 day) const;

    [[nodiscard]] bool isSameDay(const QDateTime& a, const QDateTime& b) const;
    [[nodiscard]] bool isSameMonth(const QDateTime& a, const QDateTime& b) const;
    [[nodiscard]] Weekday weekday(const QDateTime& instant) const;
    // The first moment of the week (by `firstWeekday`) that holds the instant.
    [[nodiscard]] QDateTime startOfWeek(const QDateTime& instant) const;

    // The instant moved by whole days of the calendar: the wall-clock time of
    // day stays across daylight-saving changes (a time that a change skips
    // moves forward by the gap). Absent when the result leaves the range.
    [[nodiscard]] std::optional<QDateTime> addingDays(qint64 days, const QDateTime& instant) const;

    // The instant at a wall-clock time of the day that holds `day`. A time a
    // clock change skips gives the first instant after the gap (02:30 on a
    // spring-forward night is 03:00:00, not 03:30); a time that happens
    // twice gives its first occurrence. Absent for fields outside 0…23,
    // 0…59, 0…59 or a day out of range.
    [[nodiscard]] std::optional<QDateTime> settingTime(const QDateTime& day, int hour, int minute, int second) const;

    // The instant's wall-clock time in this zone, as milliseconds from
    // 1970-01-01 00:00 on that clock: what a clock on the wall shows,
    // so an hour a change repeats reads twice and one it skips never.
    [[nodiscard]] qint64 wallClockMSecs(const QDateTime& instant) const;
    // The instant a wall-clock time (as above) names: in a gap the first
    // instant after it, a time that happens twice its first occurrence.
    // Absent out of range.
    [[nodiscard]] std::optional<QDateTime> atWallClock(qint64 wallMSecs) const;
    // The instant with its seconds dropped: the start of its minute.
    [[nodiscard]] static QDateTime wholeMinute(const QDateTime& instant);

    // The instant moved by whole months, keeping the time of day: a day the
    // target month lacks becomes its last day (31 January plus one month is
    // the last day of February). Absent when the result leaves the range.
    [[nodiscard]] std::optional<QDateTime> addingMonths(qint64 months, const QDateTime& instant) const;

    // The month that holds the instant: from the first moment of its first
    // day to the first moment of the next month's. Absent out of range.
    struct Span {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const Span&, const Span&) = default;
    };
    [[nodiscard]] std::optional<Span> monthInterval(const QDateTime& instant) const;
    // The week (by `firstWeekday`) that holds the instant, seven calendar days
    // from its first moment. Absent out of range.
    [[nodiscard]] std::optional<Span> weekInterval(const QDateTime& instant) const;

    // The whole days from one instant to another on the wall clock (negative
    // when `to` is earlier), as the day component of a calendar difference.
    [[nodiscard]] std::optional<qint64> daysBetween(const QDateTime& from, const QDateTime& to) const;

private:
    QTimeZone m_timeZone;
    QLocale m_locale;
    Weekday m_firstWeekday;
};

} // namespace vantle
