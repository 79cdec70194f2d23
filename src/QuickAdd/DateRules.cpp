#include "QuickAdd/DateRules_p.h"

#include "QuickAdd/DatePhraseDetector_p.h"
#include "QuickAdd/IcuRegex_p.h"
#include "QuickAdd/TextNumbers_p.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;
#include <functional>

namespace vantle::quickadd {

namespace {

using Resolver = std::function<std::optional<DateMatch>(const RegexMatch&, const QString&, const QDateTime&, const ZonedCalendar&)>;

struct Rule {
    IcuRegex regex;
    Resolver resolve;
    // What every text the rule applies to holds, so the pattern is not run
    // over a text that lacks it: an ASCII digit for a number the rule reads,
    // and a word every match spells (compared ignoring case).
    bool needsDigit = false;
    const char16_t* needsWord = nullptr;
    bool wordThenSpace = false; // the pattern spells "word\s+"
    bool needsMonth = false;
};

// Every time part ends with a word boundary, so "friday 8 Amsterdam" does not
// read "8 Am" as a time.
constexpr char16_t relativeDurationPattern[] = uR"(\bin\s+(\d+)\s*(hours?|hrs?|minutes?|mins?|days?|weeks?)\b)";
constexpr char16_t weekdayPattern[]
    = uR"(\b(?:on\s+)?(next\s+)?(sunday|monday|tuesday|wednesday|thursday|friday|saturday)\b(?:\s+(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s*([ap]m)\b)?)";
constexpr char16_t monthDayPattern[]
    = uR"(\b(?:on\s+)?(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\.?\s+(\d{1,2})(?:st|nd|rd|th)?\b(?:\s+(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s*([ap]m)\b)?)";
// "on the 2nd", "by the 21st"; "the 2nd of March" is a month and day.
constexpr char16_t dayOfMonthPattern[]
    = uR"(\b(?:(?:on|by)\s+)?the\s+(\d{1,2})(st|nd|rd|th)\b(?!\s+(?:of\s+)?(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)(?:\.|\b))(?:\s+(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s*([ap]m)\b)?)";
constexpr char16_t relativeDayPattern[] = uR"(\b(today|tonight|tomorrow)\b(?:\s+(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s*([ap]m)\b)?)";
constexpr char16_t clockTimePattern[] = uR"(\b(?:at\s+)?(\d{1,2})(?::(\d{2}))?\s*([ap]m)\b)";

std::optional<DateMatch> resolveRelativeDuration(
    const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const std::optional<qint64> count = asciiInteger(match.captured(text, 1));
    if (!count)
        return std::nullopt;
    const QString unit = match.captured(text, 2).toLower();
    // Days and weeks name a day, as "tomorrow" does; minutes and hours a moment.
    if (unit.startsWith(u'd') || unit.startsWith(u'w')) {
        const std::optional<qint64> days = checkedProduct(*count, unit.startsWith(u'w') ? 7 : 1);
        const std::optional<QDateTime> day = days ? daysAhead(*days, now, calendar) : std::nullopt;
        if (!day)
            return std::nullopt;
        return DateMatch { *day, false };
    }
    const qint64 step = unit.startsWith(u'h') ? 3600 : 60;
    const std::optional<qint64> seconds = checkedProduct(*count, step);
    const std::optional<qint64> millis = seconds ? checkedProduct(*seconds, 1000) : std::nullopt;
    if (!millis)
        return std::nullopt;
    qint64 target = 0;
    if (__builtin_add_overflow(now.toMSecsSinceEpoch(), *millis, &target))
        return std::nullopt;
    return DateMatch { QDateTime::fromMSecsSinceEpoch(target, Qt::UTC), true };
}

std::optional<DateMatch> dayWithOptionalTime(const QDateTime& day, std::optional<ClockTime> time, const ZonedCalendar& calendar)
{
    if (!time)
        return DateMatch { day, false };
    return DateMatch { calendar.settingTime(day, *time).value_or(day), true };
}

std::optional<DateMatch> resolveWeekday(const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const int target = weekdayNumber(match.captured(text, 2).toLower());
    if (target == 0)
        return std::nullopt;
    const std::optional<QDateTime> day = weekdayStart(target, match.has(1), now, calendar);
    if (!day)
        return std::nullopt;
    return dayWithOptionalTime(*day, clockHour(match, 3, 4, 5, text), calendar);
}

std::optional<DateMatch> resolveMonthDay(const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const int month = monthNumber(match.captured(text, 1).toLower());
    const std::optional<qint64> day = asciiInteger(match.captured(text, 2));
    if (month == 0 || !day)
        return std::nullopt;
    const std::optional<ClockTime> time = clockHour(match, 3, 4, 5, text);
    const std::optional<QDateTime> date = upcomingMonthDay(month, static_cast<int>(*day), time, now, calendar);
    if (!date)
        return std::nullopt;
    return DateMatch { *date, time.has_value() };
}

std::optional<DateMatch> resolveDayOfMonth(
    const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const std::optional<qint64> day = asciiInteger(match.captured(text, 1));
    if (!day || !isOrdinalSuffix(*day, match.captured(text, 2)))
        return std::nullopt;
    const std::optional<QDateTime> date = upcomingDayOfMonth(static_cast<int>(*day), now, calendar);
    if (!date)
        return std::nullopt;
    return dayWithOptionalTime(*date, clockHour(match, 3, 4, 5, text), calendar);
}

std::optional<DateMatch> resolveRelativeDay(
    const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    if (!today)
        return std::nullopt;
    const QString word = match.captured(text, 1).toLower();
    const QDateTime base = word == u"tomorrow" ? calendar.addingDays(*today, 1).value_or(*today) : *today;
    const std::optional<ClockTime> time = clockHour(match, 2, 3, 4, text);
    if (!time && word == u"tonight")
        return dayWithOptionalTime(base, ClockTime { 20, 0 }, calendar);
    return dayWithOptionalTime(base, time, calendar);
}

std::optional<DateMatch> resolveClockTime(const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar)
{
    const std::optional<ClockTime> time = clockHour(match, 1, 2, 3, text);
    if (!time)
        return std::nullopt;
    return DateMatch { nextClockTime(*time, now, calendar), true };
}

// Built once on first use (thread-safe static initialisation), read-only after.
const std::array<Rule, 6>& rules()
{
    static const std::array<Rule, 6> table {
        Rule { IcuRegex(relativeDurationPattern), resolveRelativeDuration, true, u"in", true },
        Rule { IcuRegex(weekdayPattern), resolveWeekday, false, u"day" },
        Rule { IcuRegex(monthDayPattern), resolveMonthDay, true, nullptr, false, true },
        Rule { IcuRegex(dayOfMonthPattern), resolveDayOfMonth, true, u"the", true },
        Rule { IcuRegex(relativeDayPattern), resolveRelativeDay, false, u"to" },
        Rule { IcuRegex(clockTimePattern), resolveClockTime, true, u"m" },
    };
    return table;
}

struct Applied {
    RegexMatch match;
    DateMatch date;
};

// Only the first match of a pattern is tried; a result outside years 1 to
// 9999 counts as no result.
// With `wholeText`, only a first match that covers the whole text counts. A
// leftmost match that starts at 0 is the match anchored there, so only that
// one position is tried.
std::optional<Applied> tryRule(
    const Rule& rule, const QString& text, bool textHasDigit, const QDateTime& now, const ZonedCalendar& calendar, bool wholeText = false)
{
    if ((rule.needsDigit && !textHasDigit) || (rule.needsWord && !containsWord(text, QStringView(rule.needsWord), rule.wordThenSpace))
        || (rule.needsMonth && !containsMonthWord(text)))
        return std::nullopt;
    const std::optional<RegexMatch> match = wholeText ? rule.regex.matchAt(text, 0) : rule.regex.firstMatch(text);
    if (!match || (wholeText && match->end() != text.size()))
        return std::nullopt;
    const std::optional<DateMatch> date = rule.resolve(*match, text, now, calendar);
    if (!date || !calendar.isSupported(date->date))
        return std::nullopt;
    return Applied { *match, *date };
}

} // namespace

int monthNumber(const QString& word)
{
    static const QHash<QString, int> months {
        { u"jan"_s, 1 },
        { u"january"_s, 1 },
        { u"feb"_s, 2 },
        { u"february"_s, 2 },
        { u"mar"_s, 3 },
        { u"march"_s, 3 },
        { u"apr"_s, 4 },
        { u"april"_s, 4 },
        { u"may"_s, 5 },
        { u"jun"_s, 6 },
        { u"june"_s, 6 },
        { u"jul"_s, 7 },
        { u"july"_s, 7 },
        { u"aug"_s, 8 },
        { u"august"_s, 8 },
        { u"sep"_s, 9 },
        { u"sept"_s, 9 },
        { u"september"_s, 9 },
        { u"oct"_s, 10 },
        { u"october"_s, 10 },
        { u"nov"_s, 11 },
        { u"november"_s, 11 },
        { u"dec"_s, 12 },
        { u"december"_s, 12 },
    };
    return months.value(word, 0);
}

int weekdayNumber(const QString& word)
{
    static const QHash<QString, int> weekdays {
        { u"sunday"_s, 1 },
        { u"monday"_s, 2 },
        { u"tuesday"_s, 3 },
        { u"wednesday"_s, 4 },
        { u"thursday"_s, 5 },
        { u"friday"_s, 6 },
        { u"saturday"_s, 7 },
    };
    return weekdays.value(word, 0);
}

std::optional<ClockTime> clockHour(const RegexMatch& match, int hourGroup, int minuteGroup, int ampmGroup, const QString& text)
{
    const std::optional<qint64> hour = asciiInteger(match.captured(text, hourGroup));
    if (!hour || !match.has(ampmGroup))
        return std::nullopt;
    const int minute = static_cast<int>(asciiInteger(match.captured(text, minuteGroup)).value_or(0));
    int value = static_cast<int>(*hour); // at most two digits
    if (match.captured(text, ampmGroup).toLower() == u"am")
        value = value == 12 ? 0 : value;
    else
        value = value == 12 ? 12 : value + 12;
    return ClockTime { value, minute };
}

std::optional<QDateTime> weekdayStart(int target, bool next, const QDateTime& now, const ZonedCalendar& calendar)
{
    const int current = calendar.weekday(now);
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    if (current == 0 || !today)
        return std::nullopt;
    int offset = (target - current + 7) % 7;
    if (offset == 0 && next)
        offset = 7;
    return calendar.addingDays(*today, offset);
}

QDateTime nextClockTime(ClockTime time, const QDateTime& now, const ZonedCalendar& calendar)
{
    const QDateTime candidate = calendar.settingTime(now, time).value_or(now);
    if (candidate > now)
        return candidate;
    return calendar.addingDays(candidate, 1).value_or(candidate);
}

bool isOrdinalSuffix(qint64 number, const QString& suffix)
{
    const QString written = suffix.toLower();
    if (number % 100 >= 11 && number % 100 <= 13)
        return written == u"th";
    switch (number % 10) {
    case 1:
        return written == u"st";
    case 2:
        return written == u"nd";
    case 3:
        return written == u"rd";
    default:
        return written == u"th";
    }
}

std::optional<QDateTime> daysAhead(qint64 days, const QDateTime& now, const ZonedCalendar& calendar)
{
    // Past a few thousand years no calendar can show the day anyway.
    constexpr qint64 limit = 10000LL * 366;
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    if (!today || days < 0 || days > limit)
        return std::nullopt;
    const std::optional<QDateTime> day = calendar.addingDays(*today, static_cast<int>(days));
    return day ? calendar.startOfDay(*day) : std::nullopt;
}

std::optional<QDateTime> upcomingDayOfMonth(int day, const QDateTime& now, const ZonedCalendar& calendar)
{
    const QDate today = calendar.localDate(now);
    if (!today.isValid() || day < 1 || day > 31)
        return std::nullopt;
    // Today counts; a month too short for the day is skipped. Every day
    // number comes round within three months.
    QDate month(today.year(), today.month(), 1);
    for (int ahead = 0; ahead < 3; ++ahead, month = month.addMonths(1)) {
        if (day > month.daysInMonth() || (ahead == 0 && day < today.day()))
            continue;
        return calendar.date(month.year(), month.month(), day);
    }
    return std::nullopt;
}

std::optional<QDateTime> upcomingMonthDay(
    int month, int day, std::optional<ClockTime> time, const QDateTime& now, const ZonedCalendar& calendar)
{
    const int year = calendar.year(now);
    const std::optional<QDateTime> date = calendar.date(year, month, day, time);
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    if (!date || !today)
        return date;
    const std::optional<QDateTime> compared = time ? date : calendar.startOfDay(*date);
    if (compared && *compared < *today) {
        const std::optional<QDateTime> nextYear = calendar.date(year + 1, month, day, time);
        if (nextYear && calendar.isSupported(*nextYear))
            return nextYear;
    }
    return date;
}

std::optional<DateMatch> classify(const QString& phrase, const QDateTime& now, const ZonedCalendar& calendar)
{
    const bool digit = hasAsciiDigit(phrase);
    for (const Rule& rule : rules()) {
        if (const std::optional<Applied> applied = tryRule(rule, phrase, digit, now, calendar, true))
            return applied->date;
    }
    return std::nullopt;
}

namespace {

// "every tuesday 7am", "each day at 9": a repetition, which a single event or
// due cannot hold. Its words are blanked for the search so no part of it is
// read as a date of its own; only its first occurrence is.
QString withoutRepeats(const QString& text)
{
    if (!containsWord(text, u"every", true) && !containsWord(text, u"each", true))
        return text;
    static const IcuRegex repeat(
        uR"(\b(?:every|each)\s+(?:other\s+)?(?:[0-9]+\s+)?[a-z]+\b(?:\s+(?:at\s+)?[0-9]{1,2}(?::[0-9]{2})?(?:\s*[ap]m\b)?)?)");
    QString scan = text;
    qsizetype from = 0;
    while (const std::optional<RegexMatch> match = repeat.firstMatch(scan, from)) {
        scan.replace(match->start(), match->length(), QString(match->length(), u' '));
        from = match->end();
    }
    return scan;
}

} // namespace

std::optional<DateMatch> extractDate(QString& text, const QDateTime& now, const ZonedCalendar& calendar, const DatePhraseDetector* detector)
{
    const QString scan = withoutRepeats(text);
    if (detector) {
        if (const std::optional<DetectedPhrase> detected = detector->firstPhrase(scan, now, calendar)) {
            if (detected->end && calendar.isSupported(detected->date) && calendar.isSupported(*detected->end)) {
                // A range is read by the detector alone: its end is resolved
                // from its start.
                text.remove(detected->start, detected->length);
                return DateMatch { detected->date, detected->hasTime, detected->end };
            }
            // Our detector resolves from `now` just as the rules do, and knows
            // whether the phrase named a time; so where no rule reads the whole
            // phrase, its own reading of the whole phrase wins over a rule that
            // reads only part of it ("friday at noon" is Friday 12:00).
            std::optional<DateMatch> date = classify(scan.mid(detected->start, detected->length), now, calendar);
            if (!date && calendar.isSupported(detected->date))
                date = DateMatch { detected->date, detected->hasTime };
            if (date) {
                text.remove(detected->start, detected->length);
                return date;
            }
        }
    }
    const bool digit = hasAsciiDigit(scan);
    for (const Rule& rule : rules()) {
        if (const std::optional<Applied> applied = tryRule(rule, scan, digit, now, calendar)) {
            text.remove(applied->match.start(), applied->match.length());
            return applied->date;
        }
    }
    // A line whose only date is a repetition's is its first occurrence; the
    // repetition's words stay for the title.
    if (scan.size() == text.size() && scan != text) {
        if (const std::optional<DetectedPhrase> first = firstOccurrence(text, now, calendar)) {
            if (calendar.isSupported(first->date)) {
                text.remove(first->start, first->length);
                return DateMatch { first->date, first->hasTime };
            }
        }
    }
    return std::nullopt;
}

} // namespace vantle::quickadd
