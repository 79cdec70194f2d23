#include "QuickAdd/DatePhraseDetector_p.h"

#include "QuickAdd/DateRules_p.h"
#include "QuickAdd/IcuRegex_p.h"
#include "QuickAdd/TextNumbers_p.h"
#include "QuickAdd/ZoneWords_p.h"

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

enum class DayKind { Relative, Weekday, MonthDay, DayMonth, DayOfMonth, Numeric, YearFirst, Offset, DaysOfMonth, Named };

struct DayPattern {
    DayKind kind;
    IcuRegex regex;
    // What every match holds (see the rules): the pattern is not run over a
    // text without it.
    bool needsDigit = false;
    const char16_t* needsWord = nullptr;
    bool wordThenSpace = false; // the pattern spells "word\s+"
};

const std::array<DayPattern, 10>& dayPatterns()
{
    static const std::array<DayPattern, 10> patterns {
        DayPattern {
            DayKind::Relative, IcuRegex(uR"(\b(?:on\s+)?(today|tonight|tomorrow|(?:the\s+)?day\s+after\s+tomorrow)\b)"), false, u"to" },
        DayPattern { DayKind::Weekday,
            IcuRegex(
                uR"(\b(?:on\s+)?(?:(next|this)\s+)?(sunday|monday|tuesday|wednesday|thursday|friday|saturday|mon|tues?|wed|thu(?:rs?)?|fri|sat|sun)\b)") },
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
        DayPattern { DayKind::Offset,
            IcuRegex(
                uR"(\bin\s+([0-9]+|an?|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)\s*(minutes?|mins?|hours?|hrs?|days?|weeks?)\b)"),
            false, u"in", true },
        // "12-14 April", "12 – 14 Apr": a range of days whose month comes after both.
        DayPattern { DayKind::DaysOfMonth,
            IcuRegex(
                uR"(\b(?:on\s+|from\s+)?([0-9]{1,2})(?:st|nd|rd|th)?(?:\s*[-\x{2013}\x{2014}]\s*|\s+(?:to|until|through|thru)\s+)([0-9]{1,2})(?:st|nd|rd|th)?\s+(?:of\s+)?)" VANTLE_MONTHS uR"(\b(?:,?\s+([0-9]{4})\b)?)"),
            true },
        // Days named by the month or the week around them.
        DayPattern { DayKind::Named,
            IcuRegex(
                uR"(\b(?:(?:by|at|on|for)\s+)?(?:the\s+)?(end\s+of\s+(?:the\s+|this\s+)?month|next\s+month|(?:this|the)\s+weekend)\b)") },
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

// A range of times whose ends may leave out minutes or am and pm: "1-3pm",
// "11 to 1pm", "9-10:30", "10:15-11", "2pm-4". Groups: 1 hour, 2 minute,
// 3 am/pm of the start; 4 hour, 5 minute, 6 am/pm of the end.
const IcuRegex& timeRangePattern()
{
    static const IcuRegex regex(
        uR"(\b(?:(?:at|from)\s+)?([0-9]{1,2})(?::([0-9]{2}))?(?:\s*([ap]m)\b)?(?:\s*[-\x{2013}\x{2014}]\s*|\s+(?:to|until|till)\s+)([0-9]{1,2})(?::([0-9]{2}))?(?![0-9])(?:\s*([ap]m)\b)?)");
    return regex;
}

// "half past 3", "quarter to 5", "10 past noon". Groups: 1 minutes, 2 past
// or to, 3 hour, 4 am/pm.
const IcuRegex& clockWordsPattern()
{
    static const IcuRegex regex(
        uR"(\b(?:at\s+)?(half|quarter|five|ten|twenty(?:[-\s]five)?|[0-9]{1,2}(?:\s+min(?:ute)?s?)?)\s+(past|after|to|till|before)\s+([0-9]{1,2}|noon|midnight|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)\b(?:\s*([ap]m)\b)?)");
    return regex;
}

// A zone after a time: "PST", "(CET)", "UTC+2", "New York time".
const IcuRegex& zoneAbbreviationPattern()
{
    static const IcuRegex regex(uR"(\s*(?:\(\s*([a-z]{2,5})\s*\)|([a-z]{2,5}))(?![a-z0-9]))");
    return regex;
}

const IcuRegex& zoneOffsetPattern()
{
    static const IcuRegex regex(uR"(\s*(?:utc|gmt)\s*([+-])\s*([0-9]{1,2})(?::?([0-9]{2}))?\b)");
    return regex;
}

const IcuRegex& zonePlacePattern()
{
    static const IcuRegex regex(uR"(\s+(?:in\s+)?([a-z]+(?:\s+[a-z]+)?)\s+time\b)");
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
    bool isToday = false; // "today", whose midnight is the one ahead
    std::optional<QDateTime> lastDay {}; // of a range the words name whole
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
    const std::optional<qint64> count = countValue(match.captured(text, 1));
    const QString unit = match.captured(text, 2).toLower();
    const qint64 step = unit.startsWith(u'h') ? 3600 : 60;
    const std::optional<qint64> seconds = count ? checkedProduct(*count, step) : std::nullopt;
    const std::optional<qint64> millis = seconds ? checkedProduct(*seconds, 1000) : std::nullopt;
    qint64 target = 0;
    if (!millis || __builtin_add_overflow(now.toMSecsSinceEpoch(), *millis, &target))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(target, Qt::UTC);
}

// "next month" is this day of next month (or its last day when shorter),
// "end of the month" this month's last day, "this weekend" the coming
// Saturday and Sunday (Sunday alone on a Sunday).
void readNamedDays(const QString& words, const QDateTime& now, const ZonedCalendar& calendar, Day& day)
{
    const QDate today = calendar.localDate(now);
    if (!today.isValid())
        return;
    if (words.startsWith(u"next")) {
        const QDate next = today.addMonths(1);
        day.start = calendar.date(next.year(), next.month(), next.day());
    } else if (words.startsWith(u"end")) {
        day.start = calendar.date(today.year(), today.month(), today.daysInMonth());
    } else {
        const int weekday = calendar.weekday(now); // 1 = Sunday
        if (weekday == 0)
            return;
        day.start = weekday == 1 ? calendar.startOfDay(now) : daysAhead(7 - weekday, now, calendar);
        if (day.start && weekday != 1)
            day.lastDay = calendar.addingDays(*day.start, 1);
    }
}

Day readDay(DayKind kind, const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar,
    DatePhraseDetector::NumericOrder order)
{
    Day day { { match.start(), match.end() }, std::nullopt, false, std::nullopt };
    const auto countOf = [&](int group) { return countValue(match.captured(text, group)); };
    const auto number = [&](int group) { return asciiInteger(match.captured(text, group)); };
    switch (kind) {
    case DayKind::Relative: {
        const QString word = match.captured(text, 1).toLower();
        const std::optional<QDateTime> today = calendar.startOfDay(now);
        const int ahead = word == u"tomorrow" ? 1 : word.endsWith(u"tomorrow") ? 2 : 0;
        day.start = today && ahead > 0 ? calendar.addingDays(*today, ahead) : today;
        day.impliesEvening = word == u"tonight";
        day.isToday = word == u"today" || day.impliesEvening;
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
            const std::optional<qint64> count = countOf(1);
            const std::optional<qint64> days = count ? checkedProduct(*count, unit.startsWith(u'w') ? 7 : 1) : std::nullopt;
            day.start = days ? daysAhead(*days, now, calendar) : std::nullopt;
        } else {
            day.offsetMoment = offsetMoment(match, text, now);
        }
        break;
    }
    case DayKind::DaysOfMonth: {
        const std::optional<qint64> first = number(1);
        const std::optional<qint64> last = number(2);
        const int month = monthNumber(match.captured(text, 3).toLower());
        if (!first || !last || month == 0 || *last < *first)
            break;
        day.start = strictDay(yearOf(match, text, 4), month, *first, now, calendar);
        if (day.start) {
            const QDate start = calendar.localDate(*day.start);
            if (QDate(start.year(), month, static_cast<int>(*last)).isValid())
                day.lastDay = calendar.date(start.year(), month, static_cast<int>(*last));
            if (!day.lastDay)
                day.start.reset();
        }
        break;
    }
    case DayKind::Named:
        readNamedDays(match.captured(text, 1).toLower(), now, calendar, day);
        break;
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
    // An hour of the clock words without am or pm ("half past 3"): the
    // morning's, which a day reads as a bare hour and a time alone as
    // whichever half of the day comes first.
    bool eitherHalf = false;
    bool bareHour = false; // "at 7"
    std::optional<QTimeZone> zone {}; // read in this zone, not the user's
    std::optional<QDate> wallDay {}; // the zone's day of a time with no day
};

// The minutes between two clock times, going forward round the clock.
int minutesForward(ClockTime from, ClockTime to)
{
    return ((to.hour * 60 + to.minute) - (from.hour * 60 + from.minute) + 1440) % 1440;
}

// Of `hour` and `hour + 12`, the one that comes soonest after `from`.
ClockTime soonestAfter(ClockTime from, int hour, int minute)
{
    const ClockTime first { hour, minute };
    if (hour > 12 || hour == 0)
        return first;
    const ClockTime second { hour == 12 ? 0 : hour + 12, minute };
    const int a = minutesForward(from, first);
    const int b = minutesForward(from, second);
    return (a != 0 && (b == 0 || a < b)) ? first : second;
}

std::optional<int> twelveHour(qint64 hour, const QString& ampm)
{
    if (hour < 1 || hour > 12)
        return std::nullopt;
    return static_cast<int>(hour % 12 + (ampm.toLower() == u"pm" ? 12 : 0));
}

// A range of times read at `position`, its missing minutes and halves of the
// day taken from the other end: the start takes the end's half unless that
// puts it after the end ("11-1pm" starts at 11:00); an end without am or pm
// after a start with one, or a bare end hour after "10:15", is the first such
// time after the start. Two bare hours ("9-10") are no times.
std::optional<Time> timeRangeAt(const QString& text, qsizetype position)
{
    const std::optional<RegexMatch> match = timeRangePattern().matchAt(text, position);
    if (!match || (!match->has(2) && !match->has(3) && !match->has(5) && !match->has(6)))
        return std::nullopt;
    const std::optional<qint64> startHour = asciiInteger(match->captured(text, 1));
    const std::optional<qint64> endHour = asciiInteger(match->captured(text, 4));
    const qint64 startMinute = match->has(2) ? asciiInteger(match->captured(text, 2)).value_or(60) : 0;
    const qint64 endMinute = match->has(5) ? asciiInteger(match->captured(text, 5)).value_or(60) : 0;
    if (!startHour || !endHour || *startHour > 23 || *endHour > 23 || startMinute > 59 || endMinute > 59)
        return std::nullopt;
    std::optional<int> start = match->has(3) ? twelveHour(*startHour, match->captured(text, 3)) : std::optional(int(*startHour));
    std::optional<int> end = match->has(6) ? twelveHour(*endHour, match->captured(text, 6)) : std::optional(int(*endHour));
    if (!start || !end)
        return std::nullopt;
    ClockTime first { *start, static_cast<int>(startMinute) };
    ClockTime last { *end, static_cast<int>(endMinute) };
    if (!match->has(3) && match->has(6)) {
        if (*startHour < 1 || *startHour > 12)
            return std::nullopt;
        first.hour = static_cast<int>(*startHour % 12) + (last.hour >= 12 ? 12 : 0);
        if (first.hour * 60 + first.minute > last.hour * 60 + last.minute)
            first.hour = (first.hour + 12) % 24;
    } else if (!match->has(6) && (match->has(3) || !match->has(5))) {
        last = soonestAfter(first, static_cast<int>(*endHour), last.minute);
    }
    return Time { { match->start(), match->end() }, first, last };
}

int hourWord(const QString& word)
{
    static const QStringList words { u"twelve"_s, u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s, u"eight"_s,
        u"nine"_s, u"ten"_s, u"eleven"_s };
    return static_cast<int>(words.indexOf(word));
}

// "half past 3", "quarter to 5", "ten past noon".
std::optional<Time> readClockWords(const RegexMatch& match, const QString& text)
{
    const QString amount = match.captured(text, 1).toLower();
    int minutes = 0;
    if (amount == u"half")
        minutes = 30;
    else if (amount == u"quarter")
        minutes = 15;
    else if (amount == u"five")
        minutes = 5;
    else if (amount == u"ten")
        minutes = 10;
    else if (amount.startsWith(u"twenty"))
        minutes = amount.size() > 6 ? 25 : 20;
    else
        minutes = static_cast<int>(asciiInteger(QStringView(amount).left(2).trimmed()).value_or(0));
    if (minutes < 1 || minutes > 59)
        return std::nullopt;
    const QString hourText = match.captured(text, 3).toLower();
    Time time { { match.start(), match.end() }, {} };
    int hour = 0;
    if (hourText == u"noon" || hourText == u"midnight") {
        hour = hourText == u"noon" ? 12 : 0;
    } else {
        const std::optional<qint64> digits = asciiInteger(hourText);
        const qint64 written = digits ? *digits : hourWord(hourText);
        if (written < 0 || written > 23)
            return std::nullopt;
        if (match.has(4)) {
            const std::optional<int> converted = twelveHour(written, match.captured(text, 4));
            if (!converted)
                return std::nullopt;
            hour = *converted;
        } else {
            hour = static_cast<int>(written);
            time.eitherHalf = written >= 1 && written <= 12;
            if (time.eitherHalf)
                hour %= 12;
        }
    }
    const QString direction = match.captured(text, 2).toLower();
    const bool before = direction == u"to" || direction == u"till" || direction == u"before";
    int total = hour * 60 + (before ? -minutes : minutes);
    total = (total + (time.eitherHalf ? 720 : 1440)) % (time.eitherHalf ? 720 : 1440);
    time.time = { total / 60, total % 60 };
    return time;
}

// The zone written right after a time, taken into the time's span.
Time withZone(const QString& text, Time time)
{
    const qsizetype end = time.span.end;
    const qsizetype next = skipSpaces(text, end);
    // Every zone begins with a letter or a bracket.
    if (next >= text.size() || (!text.at(next).isLetter() && text.at(next) != u'('))
        return time;
    const char16_t first = text.at(next).toLower().unicode();
    if (const std::optional<RegexMatch> offset = first == u'u' || first == u'g' ? zoneOffsetPattern().matchAt(text, end) : std::nullopt) {
        const std::optional<qint64> hours = asciiInteger(offset->captured(text, 2));
        const qint64 minutes = offset->has(3) ? asciiInteger(offset->captured(text, 3)).value_or(60) : 0;
        if (hours && *hours <= 14 && minutes <= 59) {
            const qint64 seconds = (*hours * 3600 + minutes * 60) * (offset->captured(text, 1) == u"-" ? -1 : 1);
            time.zone = QTimeZone(static_cast<int>(seconds));
            time.span.end = offset->end();
            return time;
        }
    }
    if (const std::optional<RegexMatch> word = zoneAbbreviationPattern().matchAt(text, end)) {
        const int group = word->has(1) ? 1 : 2;
        if (std::optional<QTimeZone> zone = zoneForAbbreviation(QStringView(text).mid(word->start(group), word->length(group)))) {
            time.zone = std::move(zone);
            time.span.end = word->end();
            return time;
        }
    }
    if (containsWord(QStringView(text).mid(end), u"time")) {
        if (const std::optional<RegexMatch> place = zonePlacePattern().matchAt(text, end)) {
            if (std::optional<QTimeZone> zone = zoneForPlace(QStringView(text).mid(place->start(1), place->length(1)))) {
                time.zone = std::move(zone);
                time.span.end = place->end();
            }
        }
    }
    return time;
}

// The end of a range of times right after `time` ("noon-2pm", "9am to 11am").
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

// Every clock-words phrase holds one of these.
bool mayHoldClockWords(const QString& text)
{
    return containsWord(text, u"past") || containsWord(text, u"to", true) || containsWord(text, u"after") || containsWord(text, u"till")
        || containsWord(text, u"before");
}

// The first valid time at or after `from`.
std::optional<Time> findTime(const QString& text, qsizetype from, bool textHasDigit)
{
    const bool words = mayHoldClockWords(text);
    if (!textHasDigit && !containsWord(text, u"noon") && !containsWord(text, u"midnight") && !words)
        return std::nullopt;
    // "1-3pm": the time found is the range's end; the range starts earlier.
    std::optional<Time> range;
    for (qsizetype position = from; !range && textHasDigit;) {
        const std::optional<RegexMatch> match = timeRangePattern().firstMatch(text, position);
        if (!match)
            break;
        range = timeRangeAt(text, match->start());
        position = match->start() + 1;
    }
    std::optional<Time> spoken;
    for (qsizetype position = from; !spoken && words;) {
        const std::optional<RegexMatch> match = clockWordsPattern().firstMatch(text, position);
        if (!match)
            break;
        spoken = readClockWords(*match, text);
        position = match->start() + 1;
    }
    if (spoken && (!range || spoken->span.start < range->span.start))
        range = spoken;
    while (const std::optional<RegexMatch> match = timePattern().firstMatch(text, from)) {
        if (range && range->span.start <= match->start())
            return withZone(text, *range);
        if (const std::optional<ClockTime> time = readTime(*match, text))
            return withZone(text, withTimeRange(text, Time { { match->start(), match->end() }, *time }));
        from = match->end() > match->start() ? match->end() : match->start() + 1;
    }
    return range ? std::optional(withZone(text, *range)) : std::nullopt;
}

// A time right after a day: "friday 7pm", "friday at 15:00", "friday at 7".
std::optional<Time> timeAfter(const QString& text, qsizetype end)
{
    const qsizetype position = skipSpaces(text, end);
    if (position == end)
        return std::nullopt;
    if (std::optional<Time> range = timeRangeAt(text, position)) {
        range->span.start = position;
        return withZone(text, *range);
    }
    if (const std::optional<RegexMatch> match = clockWordsPattern().matchAt(text, position)) {
        if (std::optional<Time> spoken = readClockWords(*match, text)) {
            spoken->span.start = position;
            return withZone(text, *spoken);
        }
    }
    if (const std::optional<RegexMatch> match = timePattern().matchAt(text, position)) {
        if (const std::optional<ClockTime> time = readTime(*match, text))
            return withZone(text, withTimeRange(text, Time { { position, match->end() }, *time }));
    }
    if (const std::optional<RegexMatch> match = bareHourPattern().matchAt(text, position)) {
        if (const std::optional<ClockTime> time = readBareHour(*match, text)) {
            Time bare { { position, match->end() }, *time };
            bare.bareHour = true;
            return withZone(text, bare);
        }
    }
    return std::nullopt;
}

// The clock time a time after a day names: an hour of either half read as a
// bare hour is ("at 7" is the evening, "at 9" the morning).
ClockTime onADay(const Time& time)
{
    if (!time.eitherHalf)
        return time.time;
    const int hour = time.time.hour == 0 ? 12 : time.time.hour;
    return { hour >= 1 && hour <= 7 ? hour + 12 : hour, time.time.minute };
}

// The moment of `clock` on `day`: the user's day in the user's zone, or the
// same date (or the time's own day) on the wall clock of the time's zone.
std::optional<QDateTime> momentOn(const QDateTime& day, ClockTime clock, const Time& time, const ZonedCalendar& calendar)
{
    if (!time.zone)
        return calendar.settingTime(day, clock);
    if (clock.hour > 23 || clock.minute > 59)
        return std::nullopt;
    const QDateTime moment(time.wallDay.value_or(calendar.localDate(day)), QTime(clock.hour, clock.minute), *time.zone);
    return moment.isValid() ? std::optional(moment.toUTC()) : std::nullopt;
}

struct FoundDay {
    DayKind kind;
    RegexMatch match;
    // Where a weekday in front of the date began ("Thursday, March 4").
    qsizetype leadStart = -1;
};

// The leftmost (then longest) day phrase at or after `from`, or anchored at it.
std::optional<FoundDay> findDay(const QString& text, qsizetype from, bool anchored, bool textHasDigit)
{
    std::optional<FoundDay> best;
    for (const DayPattern& pattern : dayPatterns()) {
        if ((pattern.needsDigit && !textHasDigit)
            || (pattern.needsWord && !containsWord(text, QStringView(pattern.needsWord), pattern.wordThenSpace))
            || (pattern.kind == DayKind::Weekday && !containsWeekdayWord(text))
            || ((pattern.kind == DayKind::MonthDay || pattern.kind == DayKind::DayMonth || pattern.kind == DayKind::DaysOfMonth)
                && !containsMonthWord(text))
            || (pattern.kind == DayKind::Named && !containsWord(text, u"month") && !containsWord(text, u"weekend"))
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

const IcuRegex& weekdayDateSeparator()
{
    static const IcuRegex regex(uR"(,?\s+)");
    return regex;
}

// A day as findDay gives it, where a weekday followed by a date ("Thursday,
// March 4", "Mon 8 Feb") is one phrase: the date's, which the weekday does
// not move when the two disagree.
std::optional<FoundDay> findDayPhrase(const QString& text, qsizetype from, bool anchored, bool textHasDigit)
{
    std::optional<FoundDay> found = findDay(text, from, anchored, textHasDigit);
    if (!found || found->kind != DayKind::Weekday || !textHasDigit)
        return found;
    const std::optional<RegexMatch> separator = weekdayDateSeparator().matchAt(text, found->match.end());
    if (!separator)
        return found;
    std::optional<FoundDay> date = findDay(text, separator->end(), true, textHasDigit);
    if (!date || date->kind == DayKind::Weekday || date->kind == DayKind::Relative || date->kind == DayKind::Offset
        || date->kind == DayKind::Named)
        return found;
    date->leadStart = found->match.start();
    return date;
}

Day readFound(
    const FoundDay& found, const QString& text, const QDateTime& now, const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order)
{
    Day day = readDay(found.kind, found.match, text, now, calendar, order);
    if (found.leadStart >= 0)
        day.span.start = found.leadStart;
    return day;
}

// The phrase of a time on a day from `start`, with the end of a range that
// follows it.
DetectedPhrase timedPhrase(const QString& text, const QDateTime& day, const Time& time, qsizetype start, bool digit,
    const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order)
{
    const QDateTime date = momentOn(day, onADay(time), time, calendar).value_or(day);
    DetectedPhrase phrase { start, time.span.end - start, date, true };
    if (time.endTime) {
        std::optional<QDateTime> end = momentOn(day, *time.endTime, time, calendar);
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
    const std::optional<QDateTime> end = momentOn(*last.start, onADay(*lastTime), *lastTime, calendar);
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
                        after->time = { clock.hour + 12, clock.minute };
                        after->eitherHalf = false;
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
