#pragma once

#include "CoreModels/CalendarHelper.h"
#include "QuickAdd/ParsedEvent.h"
#include "QuickAdd/ParsedReminder.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace vantle {

// Turns one typed line into an event or a reminder. Built for one parse from
// the reference moment (every relative phrase is resolved from it), the
// calendar (its zone, locale and first weekday) and the user's reminder list
// names; reads nothing else, keeps no state and never fails: what it cannot
// understand stays in the title. Safe to use from any thread.
//
// Events: the date phrase first (so "at 3pm" is a time before "at" can start
// a place), then a duration, then a place; reminders: priority marks and the
// "#" list first (so they never join a date phrase), then the date.
class QuickAddParser
{
public:
    // Whether the English date-phrase detector runs ahead of the fixed rules.
    enum class PhraseDetection { enabled, disabled };

    QuickAddParser(
        QDateTime now, CalendarHelper calendar, QStringList reminderListNames, PhraseDetection detection = PhraseDetection::enabled);

    [[nodiscard]] const QDateTime& now() const { return m_now; }
    [[nodiscard]] const CalendarHelper& calendar() const { return m_calendar; }
    [[nodiscard]] const QStringList& reminderListNames() const { return m_reminderListNames; }

    // Absent when the text holds no date or time phrase.
    [[nodiscard]] std::optional<ParsedEvent> parseEvent(const QString& text) const;
    [[nodiscard]] ParsedReminder parseReminder(const QString& text) const;

private:
    QDateTime m_now;
    CalendarHelper m_calendar;
    QStringList m_reminderListNames;
    PhraseDetection m_detection;
};

} // namespace vantle
