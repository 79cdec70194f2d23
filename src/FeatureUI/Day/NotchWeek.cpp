/*
 * Works out day and week spans, day titles and the events and reminders of a day, with day
 * boundaries taken from the given calendar. Spans are half-open throughout, so something ending
 * exactly at midnight does not touch the day that begins there. Events and reminders share one day
 * window, while titles go through ICU for localized patterns. The pattern cache is the only state
 * kept between calls, and a mutex guards it.
 */
#include "FeatureUI/Day/NotchWeek.h"

#include "CoreModels/CalendarHelper.h"

#include <QCollator>
#include <QMutex>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace vantle {

namespace {

struct DayWindow {
    QDateTime start;
    QDateTime end;
};

// Gives nothing when the day's start is invalid or no next day can be computed; callers then
// return an empty list.
std::optional<DayWindow> dayWindow(const QDateTime& on, const CalendarHelper& calendar)
{
    const QDateTime start = calendar.startOfDay(on);
    const std::optional<QDateTime> next = calendar.addingDays(1, start);
    if (!start.isValid() || !next)
        return std::nullopt;
    // The end is snapped to a day start again: where a clock change skips midnight, a day can
    // begin at 01:00, and adding a day to that need not land on the next midnight.
    return DayWindow { start, calendar.startOfDay(*next) };
}

// The locale's pattern for a skeleton ("EEEE", "EEEMMMd"), found once per
// locale and skeleton: building a pattern generator is costly and day titles
// are asked for every row.
icu::UnicodeString bestPattern(const QLocale& locale, const char16_t* skeleton)
{
    static QMutex mutex;
    static std::map<std::pair<QString, QString>, icu::UnicodeString> cache;
    const auto key = std::pair { locale.name(), QString::fromUtf16(skeleton) };
    // Held while the generator runs too, so threads asking for the same key at once build it only
    // once.
    const QMutexLocker lock(&mutex);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    icu::UnicodeString pattern = U_SUCCESS(status) ? generator->getBestPattern(icu::UnicodeString(skeleton), status) : icu::UnicodeString();
    // Without a usable pattern the skeleton itself serves as one. It is cached like the others, so
    // a failed lookup is not repeated.
    if (U_FAILURE(status) || pattern.isEmpty())
        pattern = icu::UnicodeString(skeleton);
    cache.emplace(key, pattern);
    return pattern;
}

QString formatDay(const QDateTime& day, const CalendarHelper& calendar, const char16_t* skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(calendar.locale().name().toUtf8().constData());
    icu::SimpleDateFormat format(bestPattern(calendar.locale(), skeleton), icuLocale, status);
    if (U_FAILURE(status))
        return calendar.toLocal(day).toString(u"ddd, MMM d"_s);
    const QByteArray zoneId = calendar.timeZone().id();
    // The format takes ownership of the zone. Without it ICU would use its default zone and could
    // print the neighbouring day.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.toStdString())));
    icu::UnicodeString formatted;
    format.format(static_cast<UDate>(day.toMSecsSinceEpoch()), formatted);
    // Both sides hold UTF-16, so the units are copied as they are.
    return QString(reinterpret_cast<const QChar*>(formatted.getBuffer()), formatted.length());
}

} // namespace

NotchWeek::Interval NotchWeek::interval(const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime today = calendar.startOfDay(now);
    const QDateTime weekStart = calendar.startOfWeek(now);
    // On a Wednesday in a week starting on Monday, this yields next Monday, five days after today.
    // If the week cannot be computed, the span runs seven days from today, and if that fails too
    // it is empty.
    std::optional<QDateTime> end = weekStart.isValid() ? calendar.addingDays(7, weekStart) : std::nullopt;
    if (end)
        end = calendar.startOfDay(*end);
    else
        end = calendar.addingDays(7, today);
    const QDateTime last = end.value_or(today);
    return { today, std::max(last, today) };
}

NotchWeek::Interval NotchWeek::stripRange(const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime today = calendar.startOfDay(now);
    const QDateTime lower = calendar.addingDays(-14, today).value_or(today);
    // The end is excluded, so the last day covered is 60 days ahead: 75 days in all with today and
    // the 14 before it.
    const QDateTime upper = calendar.addingDays(61, today).value_or(today);
    return { lower, std::max(upper, lower) };
}

QString NotchWeek::dayTitle(const QDateTime& day, const QDateTime& now, const CalendarHelper& calendar)
{
    if (calendar.isSameDay(day, now))
        return u"Today"_s;
    if (const std::optional<QDateTime> tomorrow = calendar.addingDays(1, now); tomorrow && calendar.isSameDay(day, *tomorrow))
        return u"Tomorrow"_s;
    // Counted between day starts, so the hour does not matter: Monday 23:00 to Wednesday 01:00 is
    // only 26 hours but counts as two days.
    const std::optional<qint64> days = calendar.daysBetween(calendar.startOfDay(now), calendar.startOfDay(day));
    // Seven days ahead would repeat today's weekday name, so from there on, and for past days, the
    // date is spelled out.
    if (days && *days >= 2 && *days <= 6)
        return formatDay(day, calendar, u"EEEE");
    return formatDay(day, calendar, u"EEEMMMd");
}

QSet<QDateTime> NotchWeek::markedDays(const QList<CalendarEvent>& events, const Interval& interval, const CalendarHelper& calendar)
{
    QSet<QDateTime> marked;
    for (const CalendarEvent& event : events) {
        if (!(event.end > interval.start && event.start < interval.end))
            continue;
        // An event that began earlier is marked from the interval's start. That value goes into
        // the set unchanged, so it should itself be a day start.
        QDateTime day = std::max(calendar.startOfDay(event.start), interval.start);
        const QDateTime last = std::min(interval.end, event.end);
        // An event from Monday 22:00 to Wednesday 00:00 marks Monday and Tuesday; Wednesday's
        // start is not before the event's end.
        while (day < last) {
            marked.insert(day);
            const std::optional<QDateTime> next = calendar.addingDays(1, day);
            // Ends the loop if the calendar cannot move forward, which would otherwise repeat
            // forever.
            if (!next || *next <= day)
                break;
            day = calendar.startOfDay(*next);
        }
    }
    return marked;
}

QList<CalendarEvent> NotchWeek::events(const QDateTime& on, const QList<CalendarEvent>& events, const CalendarHelper& calendar)
{
    const std::optional<DayWindow> window = dayWindow(on, calendar);
    if (!window)
        return {};
    QList<CalendarEvent> kept;
    // An event spanning several days is kept for each day it overlaps, not just its first.
    std::copy_if(events.cbegin(), events.cend(), std::back_inserter(kept),
        [&](const CalendarEvent& event) { return event.end > window->start && event.start < window->end; });
    std::stable_sort(kept.begin(), kept.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        return a.start < b.start;
    });
    return kept;
}

QList<Reminder> NotchWeek::reminders(
    const QDateTime& on, const QList<Reminder>& reminders, const QDateTime& /*now*/, const CalendarHelper& calendar)
{
    const std::optional<DayWindow> window = dayWindow(on, calendar);
    if (!window)
        return {};
    // Pairs a reminder with its resolved due moment, so sorting does not resolve it again. The
    // pointer refers to the caller's list, which stays unchanged during the call.
    struct Due {
        const Reminder* reminder;
        QDateTime moment;
    };
    QList<Due> kept;
    for (const Reminder& reminder : reminders) {
        if (reminder.isCompleted || !reminder.due)
            continue;
        const std::optional<QDateTime> moment = reminder.due->referenceDate(calendar);
        if (moment && *moment >= window->start && *moment < window->end)
            kept.append({ &reminder, *moment });
    }
    QCollator collator(calendar.locale());
    // Digit runs compare by value, so "Item 2" comes before "Item 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(), [&](const Due& a, const Due& b) {
        if (a.moment != b.moment)
            return a.moment < b.moment;
        // Reached only when moments are equal. Reading the due value without a check relies on the
        // loop above having dropped reminders that lack one.
        const bool aTimed = a.reminder->due->hasTime();
        const bool bTimed = b.reminder->due->hasTime();
        if (aTimed != bTimed)
            return !aTimed;
        return collator.compare(a.reminder->title, b.reminder->title) < 0;
    });
    QList<Reminder> result;
    result.reserve(kept.size());
    for (const Due& due : std::as_const(kept))
        result.append(*due.reminder);
    return result;
}

} // namespace vantle
