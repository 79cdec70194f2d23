#pragma once

#include <QDate>
#include <QDateTime>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace vantle {
class CalendarHelper;
}

namespace vantle::quickadd {

struct ClockTime {
    int hour = 0;
    int minute = 0;
};

// The Gregorian calendar arithmetic of one parse, in one time zone, on ICU's
// calendar because it lets us choose what happens to a wall time that a
// daylight-saving change skips (the next valid time) or repeats (the first
// occurrence). Proleptic, so it agrees with QDate on every day. Not
// thread-safe: each parser owns its own copy.
class ZonedCalendar
{
public:
    // The zone and first weekday of the helper.
    explicit ZonedCalendar(const CalendarHelper& calendar);
    // This thread's calendar for the helper's zone and first weekday, kept
    // from the thread's last call: a parse borrows it instead of cloning one.
    // Valid until the thread's next call with another zone or first weekday.
    [[nodiscard]] static const ZonedCalendar& forThread(const CalendarHelper& calendar);
    ~ZonedCalendar();
    ZonedCalendar(const ZonedCalendar& other);
    ZonedCalendar& operator=(const ZonedCalendar& other);

    [[nodiscard]] std::optional<QDateTime> startOfDay(const QDateTime& instant) const;
    // Calendar-day addition keeping the clock time (so 23 or 25 hours across
    // a daylight-saving change), never wrapping into another field.
    [[nodiscard]] std::optional<QDateTime> addingDays(const QDateTime& instant, int days) const;
    // 1 = Sunday ... 7 = Saturday.
    [[nodiscard]] int weekday(const QDateTime& instant) const;
    [[nodiscard]] int year(const QDateTime& instant) const;
    [[nodiscard]] QDate localDate(const QDateTime& instant) const;
    // A moment formed from components, leniently: a day past the month's end
    // carries into the next month (February 30 is 2 March in a common year).
    [[nodiscard]] std::optional<QDateTime> date(int year, int month, int day, std::optional<ClockTime> time = {}) const;
    // The given clock time on the day of `day`; no result for an hour above 23
    // or a minute above 59.
    [[nodiscard]] std::optional<QDateTime> settingTime(const QDateTime& day, ClockTime time) const;
    // The week (by the first weekday) that holds `instant`: its first moment
    // and the first moment of the next week.
    [[nodiscard]] std::optional<std::pair<QDateTime, QDateTime>> weekInterval(const QDateTime& instant) const;

    // Whether the instant falls in years 1 to 9999 of this calendar's zone.
    [[nodiscard]] bool isSupported(const QDateTime& instant) const;

private:
    [[nodiscard]] bool load(const QDateTime& instant) const;
    [[nodiscard]] std::optional<QDateTime> formDate(int year, int month, int day, std::optional<ClockTime> time) const;
    [[nodiscard]] std::optional<QDateTime> current() const;

    mutable std::unique_ptr<icu::Calendar> m_calendar;
    // A parse asks for the day of `now` many times over, and working out the
    // fields of a moment is the calendar's dearest step: the last answers are
    // kept (by the moment's milliseconds).
    mutable std::optional<std::pair<qint64, QDate>> m_lastLocalDate;
    mutable std::optional<std::pair<qint64, std::optional<QDateTime>>> m_lastStartOfDay;
    struct AddedDays {
        qint64 millis;
        int days;
        std::optional<QDateTime> result;
    };
    mutable std::optional<AddedDays> m_lastAddedDays;
    struct FormedDate {
        int year, month, day, hour, minute; // hour -1: no time
        std::optional<QDateTime> result;
    };
    mutable std::optional<FormedDate> m_lastFormedDate;
};

} // namespace vantle::quickadd
