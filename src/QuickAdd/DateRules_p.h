#pragma once

#include "QuickAdd/DateMatch_p.h"
#include "QuickAdd/ZonedCalendar_p.h"

#include <QString>

#include <optional>

namespace vantle::quickadd {

class DatePhraseDetector;
struct RegexMatch;

// Finds the one date or time phrase of the text, resolves it from `now` in
// `calendar` and cuts what it understood out of `text`. With a detector, the
// detector decides where the phrase lies; the fixed rules (relative offset,
// weekday, month and day, relative day, clock time) decide what it means
// wherever one of them reads the whole phrase. Without a result the text is
// left as it was.
[[nodiscard]] std::optional<DateMatch> extractDate(
    QString& text, const QDateTime& now, const ZonedCalendar& calendar, const DatePhraseDetector* detector);

// The first rule, in the fixed order, whose first match covers the whole phrase.
[[nodiscard]] std::optional<DateMatch> classify(const QString& phrase, const QDateTime& now, const ZonedCalendar& calendar);

// The 24-hour clock time of an hour, optional minute and am/pm group. No range
// check: "13pm" gives 25, which no day can be set to.
[[nodiscard]] std::optional<ClockTime> clockHour(
    const RegexMatch& match, int hourGroup, int minuteGroup, int ampmGroup, const QString& text);

// Shared with the detector so both read a phrase the same way.
// Month words ("jan", "january", ... "sept") to 1...12; 0 for any other word.
[[nodiscard]] int monthNumber(const QString& word);
// Weekday words ("sunday" ... "saturday") to 1...7; 0 for any other word.
[[nodiscard]] int weekdayNumber(const QString& word);
// The start of the day `target` (1 = Sunday) names as seen from `now`: today
// itself unless `next` is set, else the next such day within a week.
[[nodiscard]] std::optional<QDateTime> weekdayStart(int target, bool next, const QDateTime& now, const ZonedCalendar& calendar);
// The next moment after `now` with that clock time: today's when it lies
// ahead, else tomorrow's; `now` itself when the time cannot be set.
[[nodiscard]] QDateTime nextClockTime(ClockTime time, const QDateTime& now, const ZonedCalendar& calendar);
// Whether "st", "nd", "rd" or "th" (any case) is the English ending of `number`.
[[nodiscard]] bool isOrdinalSuffix(qint64 number, const QString& suffix);
// The start of the day `days` calendar days after today.
[[nodiscard]] std::optional<QDateTime> daysAhead(qint64 days, const QDateTime& now, const ZonedCalendar& calendar);
// The start of the next day numbered `day` in its month: this month's when
// it is today or still ahead, else the next month that has such a day.
[[nodiscard]] std::optional<QDateTime> upcomingDayOfMonth(int day, const QDateTime& now, const ZonedCalendar& calendar);
// A month and day without year: this year's, or next year's once this
// year's (with the time when given) lies before the start of today.
[[nodiscard]] std::optional<QDateTime> upcomingMonthDay(
    int month, int day, std::optional<ClockTime> time, const QDateTime& now, const ZonedCalendar& calendar);

} // namespace vantle::quickadd
