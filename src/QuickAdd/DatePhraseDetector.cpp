#include "QuickAdd/DatePhraseDetector_p.h"

#include "QuickAdd/DateRules_p.h"
#include "QuickAdd/IcuRegex_p.h"
#include "QuickAdd/TextNumbers_p.h"

#include <QDate>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vantle::quickadd {

namespace {

// ASCII digits only; every phrase starts and ends at a word boundary.
#define VANTLE_MONTHS                                                                                                                      \
    u"(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|"   \
    u"dec(?:ember)?)"

enum class DayKind { Relative, Weekday, MonthDay, DayMonth, DayOfMonth, Numeric, YearFirst, Offset };

struct DayPattern {
    DayKind kind;
    IcuRegex regex;
    // What every match holds (see the rules): the pattern is not run over a
    // text without it.
    bool needsDigit = false;
    const char16_t* needsWord = nullptr;
    bool wordThenSpace = false; // the pattern spells "word\s+"
};

const std::array<DayPattern, 8>& dayPatterns()
{
    static const std::array<DayPattern, 8> patterns {
        DayPattern { DayKind::Relative, IcuRegex(uR"(\b(?:on\s+)?(today|tonight|tomorrow)\b)"), false, u"to" },
        DayPattern { DayKind::Weekday,
            IcuRegex(
                uR"(\b(?:on\s+)?(?:(next|this)\s+)?(sunday|monday|tuesday|wednesday|thursday|friday|saturday|mon|tues?|wed|thu(?:rs?)?|fri)\b)") },
        DayPattern { DayKind::MonthDay,
            IcuRegex(uR"(\b(?:on\s+)?)" VANTLE_MONTHS uR"(\.?\s+([0-9]{1,2})(?:st|nd|rd|th)?\b(?:,?\s+([0-9]{4})\b)?)"), true },
        DayPattern { DayKind::DayMonth,
            IcuRegex(uR"(\b(?:on\s+)?(?:the\s+)?([0-9]{1,2})(?:st|nd|rd|th)?\s+(?:of\s+)?)" VANTLE_MONTHS uR"(\b(?:,?\s+([0-9]{4})\b)?)"),
            true },
        DayPattern { DayKind::DayOfMonth,
            IcuRegex(uR"(\b(?:(?:on|by)\s+)?the\s+([0-9]{1,2})(st|nd|rd|th)\b(?!\s+(?:of\s+)?)" VANTLE_MONTHS uR"((?:\.|\b)))"), true,
            u"the", true },
        DayPattern { DayKind::Numeric, IcuRegex(uR"((?<![0-9/])\b(?:on\s+)?([0-9]{1,2})/([0-9]{1,2})(?:/([0-9]{4}|[0-9]{2}))?(?![0-9/]))"),
            true, u"/" },
        DayPattern { DayKind::YearFirst, IcuRegex(uR"(\b(?:on\s+)?([0-9]{4})([-/])([0-9]{1,2})\2([0-9]{1,2})\b)"), true },
        DayPattern { DayKind::Offset, IcuRegex(uR"(\bin\s+([0-9]+)\s*(minutes?|mins?|hours?|hrs?|days?|weeks?)\b)"), true, u"in", true },
    };
    return patterns;
}

const IcuRegex& timePattern()
{
    // Groups: 1 hour, 2 minute, 3 am/pm of "7:30 pm" or "15:00"; 4 hour, 5 am/pm
    // of "7pm"; 6 noon or midnight.
    static const IcuRegex regex(
        uR"(\b(?:at\s+)?(?:([0-9]{1,2}):([0-9]{2})(?![0-9])(?:\s*([ap]m)\b)?|([0-9]{1,2})\s*([ap]m)\b|(noon|midnight)\b))");
    return regex;
}

const IcuRegex& bareHourPattern()
{
    static const IcuRegex regex(uR"(at\s+([0-9]{1,2})\b(?![:.]?[0-9]))");
    return regex;
}

// Between the start and the end of a range: a hyphen or dash, or a word.
const IcuRegex& rangeSeparator()
{
    static const IcuRegex regex(uR"(\s*[-\x{2013}\x{2014}]\s*|\s+(?:to|until|till|through|thru)\s+)");
    return regex;
}

// "1-3pm", "11 to 1pm": a start hour that takes its am or pm from the end.
// Groups: 1 hour, 2 minute of the start; 3 hour, 4 minute, 5 am/pm of the end.
const IcuRegex& sharedMeridiemRange()
{
    static const IcuRegex regex(
        uR"(\b(?:at\s+)?([0-9]{1,2})(?::([0-9]{2}))?(?:\s*[-\x{2013}\x{2014}]\s*|\s+to\s+)([0-9]{1,2})(?::([0-9]{2}))?\s*([ap]m)\b)");
    return regex;
}

// The end day of "jan 10-14": a bare day number of the start's month.
const IcuRegex& bareDayNumber()
{
    static const IcuRegex regex(uR"(([0-9]{1,2})(?:st|nd|rd|th)?\b(?![:.]?[0-9]|\s*[ap]m\b))");
    return regex;
}

const IcuRegex& onPattern()
{
    static const IcuRegex regex(uR"(on\s+)");
    return regex;
}

struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
};

struct Day {
    Span span;
    std::optional<QDateTime> start; // absent when the words name no real day
    bool impliesEvening = false; // "tonight"
    std::optional<QDateTime> offsetMoment;
};

int weekdayFromWord(const QString& word)
{
    static const QStringList prefixes { u"sun"_s, u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s, u"sat"_s };
    const qsizetype index = prefixes.indexOf(word.left(3));
    return index < 0 ? 0 : static_cast<int>(index) + 1;
}

std::optional<QDateTime> strictDay(
    std::optional<qint64> year, qint64 month, qint64 day, const QDateTime& now, const ZonedCalendar& calendar)
{
    // Leap-year check only where the year is known; otherwise 29 February is
    // accepted and falls where the calendar puts it.
    if (!QDate(static_cast<int>(year.value_or(2000)), static_cast<int>(month), static_cast<int>(day)).isValid())
        return std::nullopt;
    if (year)
        return calendar.date(static_cast<int>(*year), static_cast<int>(month), static_cast<int>(day));
    return upcomingMonthDay(static_cast<int>(month), static_cast<int>(day), std::nullopt, now, calendar);
}

std::optional<qint64> yearOf(const RegexMatch& match, const QString& text, int group)
{
    if (!match.has(group))
        return std::nullopt;
    const std::optional<qint64> value = asciiInteger(match.captured(text, group));
    if (value && match.length(group) == 2)
        return 2000 + *value;
    return value;
}

std::optional<QDateTime> offsetMoment(const RegexMatch& match, const QString& text, const QDateTime& now)
{
    const std::optional<qint64> count = asciiInteger(match.captured(text, 1));
    const QString unit = match.captured(text, 2).toLower();
    const qint64 step = unit.startsWith(u'h') ? 3600 : 60;
    const std::optional<qint64> seconds = count ? checkedProduct(*count, step) : std::nullopt;
    const std::optional<qint64> millis = seconds ? checkedProduct(*seconds, 1000) : std::nullopt;
    qint64 target = 0;
    if (!millis || __builtin_add_overflow(now.toMSecsSinceEpoch(), *millis, &target))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(target, Qt::UTC);
}

Day readDay(DayKind kind, const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar,
    DatePhraseDetector::NumericOrder order)
{
    Day day { { match.start(), match.end() }, std::nullopt, false, std::nullopt };
    const auto number = [&](int group) { return asciiInteger(match.captured(text, group)); };
    switch (kind) {
    case DayKind::Relative: {
        const QString word = match.captured(text, 1).toLower();
        const std::optional<QDateTime> today = calendar.startOfDay(now);
        day.start = today && word == u"tomorrow" ? calendar.addingDays(*today, 1) : today;
        day.impliesEvening = word == u"tonight";
        break;
    }
    case DayKind::Weekday:
        day.start
            = weekdayStart(weekdayFromWord(match.captured(text, 2).toLower()), match.captured(text, 1).toLower() == u"next", now, calendar);
        break;
    case DayKind::MonthDay:
    case DayKind::DayMonth: {
        const bool monthFirst = kind == DayKind::MonthDay;
        const std::optional<qint64> dayNumber = number(monthFirst ? 2 : 1);
        const int month = monthNumber(match.captured(text, monthFirst ? 1 : 2).toLower());
        if (dayNumber && month > 0)
            day.start = strictDay(yearOf(match, text, 3), month, *dayNumber, now, calendar);
        break;
    }
    case DayKind::DayOfMonth: {
        const std::optional<qint64> dayNumber = number(1);
        if (dayNumber && isOrdinalSuffix(*dayNumber, match.captured(text, 2)))
            day.start = upcomingDayOfMonth(static_cast<int>(*dayNumber), now, calendar);
        break;
    }
    case DayKind::Numeric: {
        const std::optional<qint64> first = number(1);
        const std::optional<qint64> second = number(2);
        if (first && second) {
            const bool monthFirst = order == DatePhraseDetector::NumericOrder::MonthDay;
            day.start = strictDay(yearOf(match, text, 3), monthFirst ? *first : *second, monthFirst ? *second : *first, now, calendar);
        }
        break;
    }
    case DayKind::YearFirst: {
        const std::optional<qint64> year = number(1);
        const std::optional<qint64> month = number(3);
        const std::optional<qint64> dayNumber = number(4);
        if (year && month && dayNumber)
            day.start = strictDay(year, *month, *dayNumber, now, calendar);
        break;
    }
    case DayKind::Offset: {
        // Days and weeks name a day, which may take a time ("in 2 days at 3pm").
        const QString unit = match.captured(text, 2).toLower();
        if (unit.startsWith(u'd') || unit.startsWith(u'w')) {
            const std::optional<qint64> count = number(1);
            const std::optional<qint64> days = count ? checkedProduct(*count, unit.startsWith(u'w') ? 7 : 1) : std::nullopt;
            day.start = days ? daysAhead(*days, now, calendar) : std::nullopt;
        } else {
            day.offsetMoment = offsetMoment(match, text, now);
        }
        break;
    }
    }
    return day;
}

// The clock time of a time match, strictly checked: 0-23 on the 24-hour
// clock, 1-12 with am or pm.
std::optional<ClockTime> readTime(const RegexMatch& match, const QString& text)
{
    if (match.has(6))
        return match.captured(text, 6).toLower() == u"noon" ? ClockTime { 12, 0 } : ClockTime { 0, 0 };
    const bool colon = match.has(1);
    const std::optional<qint64> hour = asciiInteger(match.captured(text, colon ? 1 : 4));
    const qint64 minute = colon ? asciiInteger(match.captured(text, 2)).value_or(60) : 0;
    const int ampmGroup = colon ? 3 : 5;
    if (!hour || minute > 59)
        return std::nullopt;
    if (!match.has(ampmGroup))
        return *hour <= 23 ? std::optional(ClockTime { static_cast<int>(*hour), static_cast<int>(minute) }) : std::nullopt;
    if (*hour < 1 || *hour > 12)
        return std::nullopt;
    const bool pm = match.captured(text, ampmGroup).toLower() == u"pm";
    return ClockTime { static_cast<int>(*hour % 12 + (pm ? 12 : 0)), static_cast<int>(minute) };
}

// "at 7" after a day word: 1 to 7 o'clock read as the afternoon or evening
// (dinner at 7), 8 to 12 as written, 13 to 23 as the 24-hour clock.
std::optional<ClockTime> readBareHour(const RegexMatch& match, const QString& text)
{
    const std::optional<qint64> hour = asciiInteger(match.captured(text, 1));
    if (!hour || *hour > 23)
        return std::nullopt;
    return ClockTime { static_cast<int>(*hour >= 1 && *hour <= 7 ? *hour + 12 : *hour), 0 };
}

qsizetype skipSpaces(const QString& text, qsizetype position)
{
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    return position;
}

struct Time {
    Span span;
    ClockTime time;
    std::optional<ClockTime> endTime {}; // of a range of times
};

// A range whose start hour shares the end's am or pm, read at `position`.
// The start takes the other half of the day when the end's would put it
// after the end ("11-1pm" starts at 11:00).
std::optional<Time> sharedMeridiemAt(const QString& text, qsizetype position)
{
    const std::optional<RegexMatch> match = sharedMeridiemRange().matchAt(text, position);
    if (!match)
        return std::nullopt;
    const std::optional<qint64> startHour = asciiInteger(match->captured(text, 1));
    const std::optional<qint64> endHour = asciiInteger(match->captured(text, 3));
    const qint64 startMinute = match->has(2) ? asciiInteger(match->captured(text, 2)).value_or(60) : 0;
    const qint64 endMinute = match->has(4) ? asciiInteger(match->captured(text, 4)).value_or(60) : 0;
    if (!startHour || !endHour || *startHour < 1 || *startHour > 12 || *endHour < 1 || *endHour > 12 || startMinute > 59 || endMinute > 59)
        return std::nullopt;
    const bool pm = match->captured(text, 5).toLower() == u"pm";
    const ClockTime end { static_cast<int>(*endHour % 12 + (pm ? 12 : 0)), static_cast<int>(endMinute) };
    ClockTime start { static_cast<int>(*startHour % 12 + (pm ? 12 : 0)), static_cast<int>(startMinute) };
    if (start.hour * 60 + start.minute > end.hour * 60 + end.minute)
        start.hour = (start.hour + 12) % 24;
    return Time { { match->start(), match->end() }, start, end };
}

// The end of a range of times right after `time` ("12:00-13:30", "9am to 11am").
Time withTimeRange(const QString& text, Time time)
{
    if (time.endTime)
        return time;
    const std::optional<RegexMatch> separator = rangeSeparator().matchAt(text, time.span.end);
    if (!separator)
        return time;
    if (const std::optional<RegexMatch> match = timePattern().matchAt(text, separator->end())) {
        if (const std::optional<ClockTime> end = readTime(*match, text)) {
            time.span.end = match->end();
            time.endTime = end;
        }
    }
    return time;
}

// The first valid time at or after `from`.
std::optional<Time> findTime(const QString& text, qsizetype from, bool textHasDigit)
{
    if (!textHasDigit && !containsWord(text, u"noon") && !containsWord(text, u"midnight"))
        return std::nullopt;
    // "1-3pm": the time found is the range's end; the range starts earlier.
    std::optional<Time> shared;
    for (qsizetype position = from; !shared;) {
        const std::optional<RegexMatch> match = sharedMeridiemRange().firstMatch(text, position);
        if (!match)
            break;
        shared = sharedMeridiemAt(text, match->start());
        position = match->start() + 1;
    }
    while (const std::optional<RegexMatch> match = timePattern().firstMatch(text, from)) {
        if (shared && shared->span.start <= match->start())
            return shared;
        if (const std::optional<ClockTime> time = readTime(*match, text))
            return withTimeRange(text, Time { { match->start(), match->end() }, *time });
        from = match->end() > match->start() ? match->end() : match->start() + 1;
    }
    return shared;
}

// A time right after a day: "friday 7pm", "friday at 15:00", "friday at 7".
std::optional<Time> timeAfter(const QString& text, qsizetype end)
{
    const qsizetype position = skipSpaces(text, end);
    if (position == end)
        return std::nullopt;
    if (std::optional<Time> shared = sharedMeridiemAt(text, position)) {
        shared->span.start = position;
        return shared;
    }
    if (const std::optional<RegexMatch> match = timePattern().matchAt(text, position)) {
        if (const std::optional<ClockTime> time = readTime(*match, text))
            return withTimeRange(text, Time { { position, match->end() }, *time });
    }
    if (const std::optional<RegexMatch> match = bareHourPattern().matchAt(text, position)) {
        if (const std::optional<ClockTime> time = readBareHour(*match, text))
            return Time { { position, match->end() }, *time };
    }
    return std::nullopt;
}

struct FoundDay {
    DayKind kind;
    RegexMatch match;
};

// The leftmost (then longest) day phrase at or after `from`, or anchored at it.
std::optional<FoundDay> findDay(const QString& text, qsizetype from, bool anchored, bool textHasDigit)
{
    std::optional<FoundDay> best;
    for (const DayPattern& pattern : dayPatterns()) {
        if ((pattern.needsDigit && !textHasDigit)
            || (pattern.needsWord && !containsWord(text, QStringView(pattern.needsWord), pattern.wordThenSpace))
            || (pattern.kind == DayKind::Weekday && !containsWeekdayWord(text))
            || ((pattern.kind == DayKind::MonthDay || pattern.kind == DayKind::DayMonth) && !containsMonthWord(text))
            || (pattern.kind == DayKind::YearFirst && !text.contains(u'-') && !text.contains(u'/')))
            continue;
        const std::optional<RegexMatch> match = anchored ? pattern.regex.matchAt(text, from) : pattern.regex.firstMatch(text, from);
        if (!match)
            continue;
        if (!best || match->start() < best->match.start() || (match->start() == best->match.start() && match->end() > best->match.end()))
            best = FoundDay { pattern.kind, *match };
    }
    return best;
}

// The phrase of a time on a day from `start`, with the end of a range that
// follows it.
DetectedPhrase timedPhrase(const QString& text, const QDateTime& day, const Time& time, qsizetype start, bool digit,
    const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order)
{
    const QDateTime date = calendar.settingTime(day, time.time).value_or(day);
    DetectedPhrase phrase { start, time.span.end - start, date, true };
    if (time.endTime) {
        std::optional<QDateTime> end = calendar.settingTime(day, *time.endTime);
        // "22:00-01:00" ends the next day.
        if (end && *end <= date)
            end = calendar.addingDays(*end, 1);
        phrase.end = end;
        return phrase;
    }
    // "jan 10 9am - jan 14 5pm": the end is a day with its time.
    const std::optional<RegexMatch> separator = rangeSeparator().matchAt(text, time.span.end);
    if (!separator)
        return phrase;
    const std::optional<FoundDay> found = findDay(text, separator->end(), true, digit);
    if (!found)
        return phrase;
    const Day last = readDay(found->kind, found->match, text, date, calendar, order);
    const std::optional<Time> lastTime = last.start && !last.offsetMoment ? timeAfter(text, last.span.end) : std::nullopt;
    if (!lastTime || lastTime->endTime)
        return phrase;
    const std::optional<QDateTime> end = calendar.settingTime(*last.start, lastTime->time);
    if (end && *end > date) {
        phrase.length = lastTime->span.end - start;
        phrase.end = end;
    }
    return phrase;
}

struct DayRangeEnd {
    qsizetype end = 0; // of the phrase
    QDateTime day;
};

// The last day of a range of days right after `first` ("jan 10 - jan 14",
// "jan 10-14", "friday to sunday"), not before the first.
std::optional<DayRangeEnd> lastDayOfRange(
    const QString& text, DayKind kind, const Day& first, bool digit, const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order)
{
    const std::optional<RegexMatch> separator = rangeSeparator().matchAt(text, first.span.end);
    if (!separator)
        return std::nullopt;
    std::optional<DayRangeEnd> last;
    if (const std::optional<FoundDay> found = findDay(text, separator->end(), true, digit)) {
        const Day day = readDay(found->kind, found->match, text, *first.start, calendar, order);
        // A time after the end day makes no range of whole days.
        if (day.start && !day.offsetMoment && !timeAfter(text, found->match.end()))
            last = DayRangeEnd { found->match.end(), *day.start };
    } else if (kind == DayKind::MonthDay || kind == DayKind::DayMonth) {
        if (const std::optional<RegexMatch> number = bareDayNumber().matchAt(text, separator->end())) {
            const QDate firstDate = calendar.localDate(*first.start);
            const std::optional<qint64> day = asciiInteger(number->captured(text, 1));
            if (day && QDate(firstDate.year(), firstDate.month(), static_cast<int>(*day)).isValid()) {
                if (const std::optional<QDateTime> date = calendar.date(firstDate.year(), firstDate.month(), static_cast<int>(*day)))
                    last = DayRangeEnd { number->end(), *date };
            }
        }
    }
    if (!last || last->day < *first.start)
        return std::nullopt;
    return last;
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
        const std::optional<FoundDay> found = findDay(text, from, false, digit);
        // A day found first wins over a time that starts at or after it, so
        // the time is looked for only when one could start before the day:
        // every time holds a digit, "noon" or "midnight" ahead of the day's
        // start (a time whose "at" precedes the day would need its number
        // where the day starts, and no day reads as a time).
        const QStringView before = found ? QStringView(text).mid(from, found->match.start() - from) : QStringView(text);
        const bool timeMayLead = !found || hasAsciiDigit(before) || containsWord(before, u"noon") || containsWord(before, u"midnight");
        const std::optional<Time> time = timeMayLead ? findTime(text, from, digit) : std::nullopt;
        if (!found && !time)
            return std::nullopt;
        if (found && (!time || found->match.start() <= time->span.start)) {
            const Day day = readDay(found->kind, found->match, text, now, calendar, m_order);
            if (day.offsetMoment)
                return DetectedPhrase { day.span.start, day.span.end - day.span.start, *day.offsetMoment, true };
            if (day.start) {
                if (const std::optional<Time> after = timeAfter(text, day.span.end))
                    return timedPhrase(text, *day.start, *after, day.span.start, digit, calendar, m_order);
                if (day.impliesEvening)
                    return DetectedPhrase { day.span.start, day.span.end - day.span.start,
                        calendar.settingTime(*day.start, { 20, 0 }).value_or(*day.start), true };
                DetectedPhrase phrase { day.span.start, day.span.end - day.span.start, *day.start, false };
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
            if (const std::optional<FoundDay> after = findDay(text, dayPosition, true, digit)) {
                const Day day = readDay(after->kind, after->match, text, now, calendar, m_order);
                if (day.start && !day.offsetMoment) {
                    DetectedPhrase phrase = timedPhrase(text, *day.start, *time, time->span.start, digit, calendar, m_order);
                    phrase.length = std::max(phrase.start + phrase.length, after->match.end()) - phrase.start;
                    return phrase;
                }
            }
        }
        const QDateTime next = nextClockTime(time->time, now, calendar);
        return timedPhrase(text, calendar.startOfDay(next).value_or(next), *time, time->span.start, digit, calendar, m_order);
    }
    return std::nullopt;
}

} // namespace vantle::quickadd
