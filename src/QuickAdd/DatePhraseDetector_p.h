#pragma once

#include "QuickAdd/ZonedCalendar_p.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace vantle::quickadd {

struct DetectedPhrase {
    qsizetype start = 0;
    qsizetype length = 0;
    QDateTime date;
    bool hasTime = false;
    // A range's end ("12:00-13:30", "jan 10 - jan 14"): the last day of a
    // range of days, or the end moment of a range of times.
    std::optional<QDateTime> end {};
};

// Finds the first date phrase a user types in one English line and resolves
// it from `now`: clock times ("15:00", "7pm", "7:30 am", "noon", "midnight"),
// "at 7" after a day word, today/tonight/tomorrow, weekdays (full or short,
// with "next" or "this"), month-day dates ("Dec 3", "3 December", with an
// optional year), numeric dates in the locale's order ("12/3") and ISO dates,
// offsets ("in 2 weeks"); a day and a time next to each other form one phrase,
// and so does a range of times or days ("12:00-13:30", "1-3pm",
// "jan 10 - jan 14", "jan 10-14") with the end it names.
// It stands in the place of a platform date detector ahead of the fixed rules.
class DatePhraseDetector
{
public:
    explicit DatePhraseDetector(const QLocale& locale);

    [[nodiscard]] std::optional<DetectedPhrase> firstPhrase(const QString& text, const QDateTime& now, const ZonedCalendar& calendar) const;

    enum class NumericOrder { MonthDay, DayMonth };
    [[nodiscard]] NumericOrder numericOrder() const { return m_order; }

private:
    NumericOrder m_order;
};

// The first occurrence of a repetition in the line ("every thursday 5pm",
// "each weekday at 9"): its first day from `now` (today counts), at the
// time written after it when that is still ahead. The phrase is that time
// alone (empty without one): the repetition's own words stay in the line.
[[nodiscard]] std::optional<DetectedPhrase> firstOccurrence(const QString& text, const QDateTime& now, const ZonedCalendar& calendar);

} // namespace vantle::quickadd
