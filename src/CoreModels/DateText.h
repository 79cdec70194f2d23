#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vantle {

class CalendarHelper;

// The one home of the date and time texts that views show. Every text follows
// the calendar's locale and time zone (month names, the order of the parts,
// 12- or 24-hour clock, the interval separator); only the words a caller adds
// around them are fixed. Pure functions, safe on any thread: each thread keeps
// its own formatters, so repeated calls stay cheap.
class DateText
{
public:
    DateText() = delete;

    // The fields a text shows, as a skeleton: the locale chooses their order,
    // punctuation and the 12- or 24-hour clock.
    enum class Skeleton {
        hourMinute, // jm: 3:30 PM, 15:30
        monthDayHourMinute, // MMMdjm: Jan 5, 3:30 PM
        weekdayMonthDay, // EEEEMMMd: Monday, Jan 6
        monthYear, // MMMMy: March 2025
        monthDay, // MMMd: Mar 3
        year, // y: 2025
        yearMonthDay, // yMMMd: Jun 12, 2025
        yearLongMonthDay, // yMMMMd: June 12, 2025
        yearMonthDayHourMinute, // yMMMdjm: Jun 12, 2025, 9:00 AM
    };

    // The skeleton's pattern letters.
    [[nodiscard]] static QString skeletonText(Skeleton skeleton);

    // The instant showing the skeleton's fields.
    [[nodiscard]] static QString format(const QDateTime& instant, Skeleton skeleton, const CalendarHelper& calendar);
    [[nodiscard]] static QString format(const QDateTime& instant, QStringView skeleton, const CalendarHelper& calendar);

    // The skeleton's text without the AM/PM marker and the spaces beside it
    // (9:00 for 9:00 AM); unchanged where the locale writes no marker.
    [[nodiscard]] static QString formatWithoutDayPeriod(const QDateTime& instant, Skeleton skeleton, const CalendarHelper& calendar);

    // The 12-hour label of an hour of the day in the calendar's locale, with
    // the locale's day-period symbols whatever its own clock ("9 AM",
    // "12 PM"); 24 reads as 0, midnight.
    [[nodiscard]] static QString hourLabel(int hour, const CalendarHelper& calendar);

    // An hour of the day alone in the locale's own clock ("9 AM", "09"),
    // the same on every day: an hour a clock change skips or repeats is
    // named like any other. Empty outside 0…23.
    [[nodiscard]] static QString hourOfDay(int hour, const CalendarHelper& calendar);

    // A zone's system identifier as people read it: spaces for its
    // underscores ("America/New York").
    [[nodiscard]] static QString zoneName(const QString& identifier);
    // The zone's offset from GMT at `at`: "GMT+5:30", "GMT-5", "GMT+0";
    // none for an identifier the system does not know.
    [[nodiscard]] static std::optional<QString> zoneOffset(const QString& identifier, const QDateTime& at);
    // "America/New York (GMT-5)": the name and, when known, the offset at `at`.
    [[nodiscard]] static QString zoneTitle(const QString& identifier, const QDateTime& at);

    // The instant by a fixed pattern ("EEE, d MMM"), with the calendar's
    // locale naming the months and weekdays.
    [[nodiscard]] static QString formatPattern(const QDateTime& instant, QStringView pattern, const CalendarHelper& calendar);

    // A length of time in hours and minutes with the locale's narrow units,
    // zero units left out (1h 30m, 45m, 2h); seconds are dropped. Zero or a
    // negative length is "0m".
    [[nodiscard]] static QString narrowDuration(qint64 seconds, const CalendarHelper& calendar);

    // The locale's short time style without a date (3:30 PM).
    [[nodiscard]] static QString shortTime(const QDateTime& instant, const CalendarHelper& calendar);

    // From one instant to another with the skeleton's fields, the parts both
    // share written once (9:00 – 10:30 AM; Jan 5, 9:00 – 10:30 AM). An end
    // before the start shows the start alone.
    [[nodiscard]] static QString interval(const QDateTime& start, const QDateTime& end, Skeleton skeleton, const CalendarHelper& calendar);
    [[nodiscard]] static QString interval(
        const QDateTime& start, const QDateTime& end, QStringView skeleton, const CalendarHelper& calendar);

    // The locale's full date style without a time (Monday, December 14, 2026).
    [[nodiscard]] static QString fullDate(const QDateTime& instant, const CalendarHelper& calendar);

    // The locale's narrow stand-alone weekday names (S M T W T F S), Sunday first.
    [[nodiscard]] static QStringList narrowWeekdaySymbols(const CalendarHelper& calendar);

    // Whether the locale's preferred hour pattern marks the half of the day
    // with an AM/PM field. A locale that names the periods of the day in
    // another field ("B") writes its hours 1 to 12 too, but has no AM and PM
    // to choose between, so it counts as a 24-hour clock here.
    [[nodiscard]] static bool uses12HourClock(const CalendarHelper& calendar);
    // Whether a date pattern holds an AM/PM field ("a") outside its quoted literals.
    [[nodiscard]] static bool hasAmPmField(QStringView pattern);

    enum class RelativeStyle {
        full, // 5 minutes ago, yesterday
        abbreviated, // 5 min. ago, yesterday
    };

    // How far the instant lies from `now`, in the largest calendar unit that
    // fits at least once (years, months, weeks, days, hours, minutes, then
    // seconds), counted in whole units towards zero, in the named form where
    // the locale has one: "now", "yesterday", "tomorrow", "last week", else
    // "3 days ago", "in 2 hours". Less than a second either way is "now": a
    // moment just stamped by a clock a little ahead is not in the future.
    [[nodiscard]] static QString relative(
        const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar, RelativeStyle style = RelativeStyle::full);
    // The relative text of the views that refresh on the minute: both
    // instants taken to the start of their minute, so every view says the
    // same between two refreshes, and within the minute it is "now".
    [[nodiscard]] static QString relativeToMinute(
        const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar, RelativeStyle style = RelativeStyle::full);
};

} // namespace vantle
