#pragma once

#include <QDate>
#include <QDateTime>

#include <array>
#include <memory>
#include <optional>
#include <utility>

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

// The last few answers of a pure function, by their arguments: a parse
// alternates between a handful of moments (now, its day, the named day).
template<class Key, class Value, int size = 4> class LastAnswers
{
public:
    [[nodiscard]] const Value* find(const Key& key) const
    {
        for (int i = 0; i < m_used; ++i) {
            if (m_keys[i] == key)
                return &m_values[i];
        }
        return nullptr;
    }
    const Value& keep(const Key& key, Value value)
    {
        const int slot = m_used < size ? m_used++ : (m_next++ % size);
        m_keys[slot] = key;
        m_values[slot] = std::move(value);
        return m_values[slot];
    }

private:
    std::array<Key, size> m_keys {};
    std::array<Value, size> m_values {};
    int m_used = 0;
    int m_next = 0;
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
    // A wall time that names exactly one instant, from the known stretches
    // of one offset; none for a skipped or repeated time (or a zone whose
    // changes are not known), which the calendar resolves.
    [[nodiscard]] std::optional<QDateTime> formDateFromStretches(int year, int month, int day, std::optional<ClockTime> time) const;

    // A stretch of time over which the zone keeps one offset, with the
    // offsets on either side of it (milliseconds).
    struct Stretch {
        double from = 0; // inclusive
        double to = 0; // exclusive
        qint64 offset = 0;
        qint64 before = 0;
        qint64 after = 0;
    };
    [[nodiscard]] const Stretch* stretchAt(double millis) const;
    [[nodiscard]] std::optional<QDateTime> current() const;

    mutable std::unique_ptr<icu::Calendar> m_calendar;
    // A parse asks for the day of `now` many times over, and working out the
    // fields of a moment is the calendar's dearest step: the last answers are
    // kept (by the moment's milliseconds).
    mutable LastAnswers<qint64, QDate> m_localDates;
    mutable LastAnswers<qint64, std::optional<QDateTime>> m_startsOfDay;
    mutable LastAnswers<std::pair<qint64, int>, std::optional<QDateTime>> m_addedDays;
    // year, month, day, hour (-1: no time), minute
    mutable LastAnswers<std::array<int, 5>, std::optional<QDateTime>> m_formedDates;
    // The zone's offsets, learnt from its changes as moments are met: a
    // parse meets a few stretches, and the zone's own offset and transition
    // lookups cost more than the parse's other arithmetic.
    mutable std::array<Stretch, 4> m_stretches {};
    mutable int m_stretchCount = 0;
    mutable int m_nextStretch = 0;
};

} // namespace vantle::quickadd
