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
};

// Finds the first date phrase a user types in one English line and resolves
// it from `now`: clock times ("15:00", "7pm", "7:30 am", "noon", "midnight"),
// "at 7" after a day word, today/tonight/tomorrow, weekdays (full or short,
// with "next" or "this"), month-day dates ("Dec 3", "3 December", with an
// optional year), numeric dates in the locale's order ("12/3") and ISO dates,
// offsets ("in 2 weeks"); a day and a time next to each other form one phrase.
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

} // namespace vantle::quickadd
