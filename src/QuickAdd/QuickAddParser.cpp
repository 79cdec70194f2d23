/*
 * Runs the extractors one after another over a working copy of the line; each cuts out what it
 * understood, and the remainder becomes the title. The order of the calls therefore decides which
 * extractor gets a contested word. Both entry points find the date through one helper, resolved
 * from the stored reference moment. An event needs a date and a computable end, while a reminder
 * comes back with whatever was found.
 */
#include "QuickAdd/QuickAddParser.h"

#include "QuickAdd/DatePhraseDetector_p.h"
#include "QuickAdd/DateRules_p.h"
#include "QuickAdd/TextExtractors_p.h"
#include "QuickAdd/ZonedCalendar_p.h"

namespace vantle {

using namespace quickadd;

QuickAddParser::QuickAddParser(QDateTime now, CalendarHelper calendar, QStringList reminderListNames, PhraseDetection detection)
    : m_now(std::move(now))
    , m_calendar(std::move(calendar))
    , m_reminderListNames(std::move(reminderListNames))
    , m_detection(detection)
{ }

namespace {

std::optional<DateMatch> findDate(QString& working, const QDateTime& now, const ZonedCalendar& calendar, const CalendarHelper& helper,
    QuickAddParser::PhraseDetection detection)
{
    // A reference moment the calendar does not support counts as no date: an event is then absent,
    // and a reminder keeps the phrase in its title.
    if (!now.isValid() || !calendar.isSupported(now))
        return std::nullopt;
    if (detection == QuickAddParser::PhraseDetection::disabled)
        return extractDate(working, now, calendar, nullptr);
    const DatePhraseDetector detector(helper.locale());
    return extractDate(working, now, calendar, &detector);
}

} // namespace

std::optional<ParsedEvent> QuickAddParser::parseEvent(const QString& text) const
{
    const ZonedCalendar& calendar = ZonedCalendar::forThread(m_calendar);
    QString working = text;
    const std::optional<DateMatch> match = findDate(working, m_now, calendar, m_calendar, m_detection);
    if (!match)
        return std::nullopt;
    // Has to run before the place, which reaches to the end of the line and would swallow "for 30
    // min" in "at Roma for 30 min". The words are cut even when a range's own end wins below.
    const std::optional<qint64> duration = extractDuration(working);
    std::optional<QString> location = extractLocation(working);

    ParsedEvent event;
    event.title = cleanTitle(working, text);
    event.start = match->date;
    event.location = std::move(location);
    if (match->hasTime && match->end) {
        // A range of times names its own end, ahead of a duration.
        event.end = match->end;
        event.isAllDay = false;
    } else if (match->hasTime) {
        // One hour when no duration was typed. A typed one may be nearly as large as 64 bits
        // allow, hence the overflow checks.
        const qint64 seconds = duration.value_or(3600);
        qint64 endMillis = 0;
        if (__builtin_mul_overflow(seconds, qint64(1000), &endMillis)
            || __builtin_add_overflow(endMillis, event.start.toMSecsSinceEpoch(), &endMillis))
            return std::nullopt;
        event.end = QDateTime::fromMSecsSinceEpoch(endMillis, Qt::UTC);
        event.isAllDay = false;
        // An end past year 9999 (a huge duration) is no result rather than a
        // moment no calendar can show.
        if (!calendar.isSupported(*event.end))
            return std::nullopt;
    } else {
        // A range of days ends after its last day.
        const std::optional<QDateTime> dayStart = calendar.startOfDay(match->end.value_or(match->date));
        // Steps by calendar day, not by 24 hours, so a clock change cannot shift the end: a Monday
        // to Wednesday range ends where Thursday starts.
        const std::optional<QDateTime> nextDay = dayStart ? calendar.addingDays(*dayStart, 1) : std::nullopt;
        event.end = nextDay ? calendar.startOfDay(*nextDay) : std::nullopt;
        if (!event.end)
            event.end = match->end.value_or(match->date).addSecs(86400);
        event.isAllDay = true;
    }
    return event;
}

ParsedReminder QuickAddParser::parseReminder(const QString& text) const
{
    const ZonedCalendar& calendar = ZonedCalendar::forThread(m_calendar);
    QString working = text;
    ParsedReminder reminder;
    reminder.priority = static_cast<ReminderPriority>(extractPriorityLevel(working));
    reminder.listName = extractListName(working, m_reminderListNames);
    if (const std::optional<DateMatch> match = findDate(working, m_now, calendar, m_calendar, m_detection)) {
        if (match->hasTime) {
            reminder.due = ReminderDue::dateTime(match->date);
        } else {
            // The day is read in the calendar's zone, since the same moment can fall on another
            // date in UTC.
            const QDate day = calendar.localDate(match->date);
            reminder.due = ReminderDue::date(LocalDate { day.year(), day.month(), day.day() });
        }
    }
    reminder.title = cleanTitle(working, text);
    return reminder;
}

} // namespace vantle
