#include "QuickAdd/DatePhraseDetector_p.h"

#include "QuickAdd/DatePhraseDetectorShared_p.h"
#include "QuickAdd/DateRules_p.h"
#include "QuickAdd/TextNumbers_p.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vantle::quickadd {

namespace {

// Where a weekday phrase with a time begins after `from` ("friday 5pm", or
// "5pm friday" from its time), if one does.
std::optional<qsizetype> laterWeekdayWithTime(const QString& text, qsizetype from, bool digit)
{
    if (!digit && !containsWord(text, u"noon") && !containsWord(text, u"midnight") && !mayHoldClockWords(text))
        return std::nullopt;
    for (qsizetype position = from; position <= text.size();) {
        const std::optional<FoundDay> next = findDay(text, position, false, digit);
        if (!next)
            break;
        if (next->kind == DayKind::Weekday && timeAfter(text, next->match.end()))
            return next->match.start();
        position = next->match.end() > next->match.start() ? next->match.end() : next->match.start() + 1;
    }
    const std::optional<Time> time = findTime(text, from, digit);
    if (!time)
        return std::nullopt;
    qsizetype dayPosition = skipSpaces(text, time->span.end);
    if (dayPosition == time->span.end)
        return std::nullopt;
    if (const std::optional<RegexMatch> on = onPattern().matchAt(text, dayPosition))
        dayPosition = on->end();
    const std::optional<FoundDay> after = findDay(text, dayPosition, true, digit);
    if (after && after->kind == DayKind::Weekday)
        return time->span.start;
    return std::nullopt;
}

} // namespace

DatePhraseDetector::DatePhraseDetector(const QLocale& locale)
{
    // Building the locale's date format costs more than a short parse: each
    // thread keeps the order of its last locale.
    thread_local std::optional<std::pair<QLocale, NumericOrder>> last;
    if (last && last->first == locale) {
        m_order = last->second;
        return;
    }
    const QString format = locale.dateFormat(QLocale::ShortFormat).toLower();
    const qsizetype month = format.indexOf(u'm');
    const qsizetype day = format.indexOf(u'd');
    m_order = (day >= 0 && month >= 0 && day < month) ? NumericOrder::DayMonth : NumericOrder::MonthDay;
    last.emplace(locale, m_order);
}

std::optional<DetectedPhrase> DatePhraseDetector::firstPhrase(
    const QString& text, const QDateTime& now, const ZonedCalendar& calendar) const
{
    const bool digit = hasAsciiDigit(text);
    qsizetype from = 0;
    while (from <= text.size()) {
        const std::optional<FoundDay> found = findDayPhrase(text, from, false, digit);
        // A day found first wins over a time that starts at or after it, so
        // the time is looked for only when one could start before the day:
        // every time holds a digit, "noon" or "midnight" ahead of the day's
        // start (a time whose "at" precedes the day would need its number
        // where the day starts, and no day reads as a time).
        const QStringView before = found ? QStringView(text).mid(from, found->match.start() - from) : QStringView(text);
        const bool timeMayLead = !found || hasAsciiDigit(before) || containsWord(before, u"noon") || containsWord(before, u"midnight")
            || mayHoldClockWords(before.toString());
        const std::optional<Time> time = timeMayLead ? findTime(text, from, digit) : std::nullopt;
        if (!found && !time)
            return std::nullopt;
        if (found && (!time || found->match.start() <= time->span.start)) {
            // "Monday club meeting friday 5pm": a weekday with a time later
            // on is the date meant, the bare one a word of the title.
            if (found->kind == DayKind::Weekday && found->leadStart < 0 && !timeAfter(text, found->match.end())) {
                if (const std::optional<qsizetype> later = laterWeekdayWithTime(text, found->match.end(), digit)) {
                    from = *later;
                    continue;
                }
            }
            const Day day = readFound(*found, text, now, calendar, m_order);
            if (day.offsetMoment)
                return DetectedPhrase { day.span.start, day.span.end - day.span.start, *day.offsetMoment, true };
            if (day.start) {
                if (std::optional<Time> after = timeAfter(text, day.span.end)) {
                    QDateTime onDay = *day.start;
                    const ClockTime clock = onADay(*after);
                    // "tonight at 8" is the evening's; its small hours and
                    // today's midnight are those after the day.
                    if (day.impliesEvening && (after->bareHour || after->eitherHalf) && clock.hour < 12) {
                        after->time = clock;
                        *after = inTheEvening(*after);
                    } else if (day.impliesEvening && after->unmarkedHour && clock.hour >= 5 && clock.hour < 12) {
                        // "tonight 8:15" is the evening's too; "tonight 1:30"
                        // the small hours after it.
                        *after = inTheEvening(*after);
                    } else if (day.isToday && clock.hour < (day.impliesEvening ? 12 : 1) && !after->endTime)
                        onDay = calendar.addingDays(onDay, 1).value_or(onDay);
                    return timedPhrase(text, onDay, *after, day.span.start, digit, calendar, m_order);
                }
                if (day.impliesEvening)
                    return DetectedPhrase { day.span.start, day.span.end - day.span.start,
                        calendar.settingTime(*day.start, { 20, 0 }).value_or(*day.start), true };
                DetectedPhrase phrase { day.span.start, day.span.end - day.span.start, *day.start, false };
                if (day.lastDay) {
                    phrase.end = day.lastDay;
                    return phrase;
                }
                if (const std::optional<DayRangeEnd> last = lastDayOfRange(text, found->kind, day, digit, calendar, m_order)) {
                    phrase.length = last->end - phrase.start;
                    phrase.end = last->day;
                }
                return phrase;
            }
            // Words that name no real day ("feb 31 2025"): look further on.
            from = found->match.end() > found->match.start() ? found->match.end() : found->match.start() + 1;
            continue;
        }
        // A time first, perhaps followed by its day: "7pm friday", "noon on dec 3".
        qsizetype dayPosition = skipSpaces(text, time->span.end);
        if (dayPosition > time->span.end) {
            if (const std::optional<RegexMatch> on = onPattern().matchAt(text, dayPosition))
                dayPosition = on->end();
            if (const std::optional<FoundDay> after = findDayPhrase(text, dayPosition, true, digit)) {
                const Day day = readFound(*after, text, now, calendar, m_order);
                if (day.start && !day.offsetMoment) {
                    DetectedPhrase phrase = timedPhrase(text, *day.start, *time, time->span.start, digit, calendar, m_order);
                    phrase.length = std::max(phrase.start + phrase.length, after->match.end()) - phrase.start;
                    return phrase;
                }
            }
        }
        // A time with no day is its next occurrence; an hour of either half
        // the sooner of the two.
        Time alone = *time;
        if (alone.eitherHalf) {
            const QDateTime morning = nextClockTime(alone.time, now, calendar);
            const QDateTime evening = nextClockTime({ alone.time.hour + 12, alone.time.minute }, now, calendar);
            if (evening < morning)
                alone.time.hour += 12;
            alone.eitherHalf = false;
        }
        if (alone.zone) {
            // The next occurrence on the zone's own clock.
            alone.wallDay = now.toTimeZone(*alone.zone).date();
            const std::optional<QDateTime> today = momentOn(now, alone.time, alone, calendar);
            if (!today || *today <= now)
                alone.wallDay = alone.wallDay->addDays(1);
            const std::optional<QDateTime> moment = momentOn(now, alone.time, alone, calendar);
            if (!moment)
                return std::nullopt;
            return timedPhrase(text, *moment, alone, alone.span.start, digit, calendar, m_order);
        }
        const QDateTime next = nextClockTime(alone.time, now, calendar);
        return timedPhrase(text, calendar.startOfDay(next).value_or(next), alone, alone.span.start, digit, calendar, m_order);
    }
    return std::nullopt;
}

namespace {

const IcuRegex& repetitionPattern()
{
    // Groups: 1 the unit ("thursday", "thursdays", "day", "weekday", "week").
    static const IcuRegex regex(uR"(\b(?:every|each)\s+(?:other\s+)?([a-z]+)\b)");
    return regex;
}

bool isWorkday(int weekday)
{
    return weekday >= 2 && weekday <= 6;
}

std::optional<DetectedPhrase> firstOccurrenceOf(
    const QString& text, const RegexMatch& found, const QDateTime& now, const ZonedCalendar& calendar);

} // namespace

std::optional<DetectedPhrase> firstOccurrence(const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    if (!containsWord(text, u"every", true) && !containsWord(text, u"each", true))
        return std::nullopt;
    // The first "every" or "each" whose word names a day ("each of us
    // every thursday").
    for (std::optional<RegexMatch> match = repetitionPattern().firstMatch(text); match;
         match = repetitionPattern().firstMatch(text, match->end())) {
        if (std::optional<DetectedPhrase> first = firstOccurrenceOf(text, *match, now, calendar))
            return first;
    }
    return std::nullopt;
}

namespace {

std::optional<DetectedPhrase> firstOccurrenceOf(
    const QString& text, const RegexMatch& found, const QDateTime& now, const ZonedCalendar& calendar)
{
    const RegexMatch* match = &found;
    QString unit = match->captured(text, 1).toLower();
    if (unit.size() > 3 && unit.endsWith(u's') && unit != u"days")
        unit.chop(1);
    static const QStringList weekdays { u"sunday"_s, u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s, u"friday"_s, u"saturday"_s,
        u"sun"_s, u"mon"_s, u"tue"_s, u"tues"_s, u"wed"_s, u"thu"_s, u"thur"_s, u"thurs"_s, u"fri"_s, u"sat"_s };
    const int named = weekdays.contains(unit) ? weekdayFromWord(unit) : 0;
    // How far a first day that has passed moves on: a day, to the next
    // workday, or a week.
    enum class Step { day, workday, week };
    Step step = Step::day;
    std::optional<QDateTime> first;
    if (named > 0) {
        first = weekdayStart(named, false, now, calendar);
        step = Step::week;
    } else if (unit == u"day" || unit == u"days" || unit == u"week") {
        first = calendar.startOfDay(now);
        step = unit == u"week" ? Step::week : Step::day;
    } else if (unit == u"weekday" || unit == u"workday") {
        const int today = calendar.weekday(now);
        first = daysAhead(isWorkday(today) ? 0 : (today == 1 ? 1 : 2), now, calendar);
        step = Step::workday;
    }
    if (!first)
        return std::nullopt;
    std::optional<Time> time = timeAfter(text, match->end());
    if (!time || time->endTime)
        return DetectedPhrase { match->end(), 0, *first, false };
    std::optional<QDateTime> moment = momentOn(*first, onADay(*time), *time, calendar);
    for (int tries = 0; moment && *moment <= now && tries < 3; ++tries) {
        const int weekday = calendar.weekday(*first);
        const int days = step == Step::week ? 7 : step == Step::day ? 1 : (weekday == 6 ? 3 : weekday == 7 ? 2 : 1);
        first = calendar.addingDays(*first, days);
        moment = first ? momentOn(*first, onADay(*time), *time, calendar) : std::nullopt;
    }
    if (!moment)
        return std::nullopt;
    return DetectedPhrase { time->span.start, time->span.end - time->span.start, *moment, true };
}

} // namespace

} // namespace vantle::quickadd
