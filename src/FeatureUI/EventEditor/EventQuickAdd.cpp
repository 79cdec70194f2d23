/*
 * Reads an event title as a phrase, words the result for the preview line, and copies it into a
 * draft. The functions keep no state: the parse from preview is handed to summary and applying,
 * and the caller supplies the clock, the calendar and the marks of what was edited by hand.
 */
#include "EventQuickAdd.h"

#include "CoreModels/DateText.h"
#include "QuickAdd/QuickAddParser.h"

#include <algorithm>
#include <cmath>

namespace vantle::EventQuickAdd {

std::optional<ParsedEvent> preview(const QString& title, const QDateTime& now, const CalendarHelper& calendar)
{
    if (title.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return QuickAddParser(now, calendar, {}).parseEvent(title);
}

QString summary(const ParsedEvent& parsed, const CalendarHelper& calendar)
{
    const QString separator = QStringLiteral(" \u00B7 ");
    const QString until = QStringLiteral(" \u2013 ");
    const QString day = DateText::format(parsed.start, u"EEEMMMd", calendar);
    if (parsed.isAllDay) {
        // A range of days names its last day too.
        if (parsed.end) {
            // An all-day end is the midnight after the last day, so one second back lands on that
            // day. An end of Jan 15 0:00 gives Jan 14, and a single day gives its own date and no
            // range.
            const QDateTime lastDay = parsed.end->addSecs(-1);
            if (calendar.localDay(lastDay) > calendar.localDay(parsed.start))
                return parsed.title + separator + day + until + DateText::format(lastDay, u"EEEMMMd", calendar);
        }
        return parsed.title + separator + day;
    }
    QString text = parsed.title + separator + day + QLatin1Char(' ') + DateText::format(parsed.start, u"jm", calendar);
    // An end the line names (a range, a duration) is shown; the usual hour is not.
    if (parsed.end && *parsed.end != parsed.start.addSecs(3600)) {
        text += until;
        // The end's date appears only if it differs from the start's, as with 11 PM to 1 AM.
        if (calendar.localDay(*parsed.end) != calendar.localDay(parsed.start))
            text += DateText::format(*parsed.end, u"EEEMMMd", calendar) + QLatin1Char(' ');
        text += DateText::format(*parsed.end, u"jm", calendar);
    }
    return text;
}

EventDraft applying(EventDraft draft, const ParsedEvent& parsed, HandEdits edits, double defaultDurationSeconds)
{
    draft.title = parsed.title;
    if (!edits.date) {
        // "in 2 hours" counts from now to the second: the event starts on the minute.
        draft.start = CalendarHelper::wholeMinute(parsed.start);
        // A default of 600 seconds becomes 900, while 3600 stays.
        const auto seconds = static_cast<qint64>(std::llround(std::max(900.0, defaultDurationSeconds)));
        draft.end = parsed.end ? CalendarHelper::wholeMinute(*parsed.end) : draft.start.addSecs(seconds);
        draft.isAllDay = parsed.isAllDay;
    }
    if (!edits.location && parsed.location) {
        draft.location = parsed.location;
    }
    return draft;
}

} // namespace vantle::EventQuickAdd
