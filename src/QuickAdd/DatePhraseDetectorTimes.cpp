#include "QuickAdd/DatePhraseDetectorShared_p.h"
#include "QuickAdd/TextNumbers_p.h"

namespace vantle::quickadd {

namespace {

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
// time after the start. Two bare hours ("9-10", "10 to 12") are a range only
// where `bareHours` says a range is meant (next to a day, or after "from"):
// alone, "10 to 11" is ten to eleven.
std::optional<Time> timeRangeAt(const QString& text, qsizetype position, bool bareHours)
{
    const std::optional<RegexMatch> match = timeRangePattern().matchAt(text, position);
    if (!match)
        return std::nullopt;
    const bool bare = !match->has(2) && !match->has(3) && !match->has(5) && !match->has(6);
    if (bare && !bareHours && !containsWord(QStringView(text).mid(match->start(), 4), u"from"))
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
    if (bare) {
        // Read as "at 7" after a day is: 1 to 7 o'clock in the afternoon.
        if (first.hour >= 1 && first.hour <= 7)
            first.hour += 12;
        last = soonestAfter(first, last.hour, 0);
        Time range { { match->start(), match->end() }, first, last };
        range.bareHour = true;
        return range;
    }
    if (!match->has(3) && match->has(6)) {
        if (*startHour < 1 || *startHour > 12)
            return std::nullopt;
        first.hour = static_cast<int>(*startHour % 12) + (last.hour >= 12 ? 12 : 0);
        if (first.hour * 60 + first.minute > last.hour * 60 + last.minute)
            first.hour = (first.hour + 12) % 24;
    } else if (!match->has(6) && (match->has(3) || !match->has(5))) {
        last = soonestAfter(first, static_cast<int>(*endHour), last.minute);
    }
    Time range { { match->start(), match->end() }, first, last };
    range.unmarkedHour = !match->has(3) && !match->has(6);
    return range;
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

// A time of the 24-hour form marked as one that may be either half of the
// day: "8:15" without am or pm.
Time unmarked(Time time, const RegexMatch& match)
{
    time.unmarkedHour = match.has(1) && !match.has(3) && time.time.hour < 12;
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

// Whether a day phrase starts right after `end` ("10 to 12 on monday").
bool dayFollows(const QString& text, qsizetype end, bool textHasDigit)
{
    qsizetype position = skipSpaces(text, end);
    if (position == end)
        return false;
    if (const std::optional<RegexMatch> on = onPattern().matchAt(text, position))
        position = on->end();
    return findDayPhrase(text, position, true, textHasDigit).has_value();
}

} // namespace

namespace detail {

qsizetype skipSpaces(const QString& text, qsizetype position)
{
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    return position;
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
        range = timeRangeAt(text, match->start(), false);
        // Two bare hours only where a day follows: looked for only then.
        if (!range && dayFollows(text, match->end(), textHasDigit))
            range = timeRangeAt(text, match->start(), true);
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
            return withZone(text, withTimeRange(text, unmarked(Time { { match->start(), match->end() }, *time }, *match)));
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
    if (std::optional<Time> range = timeRangeAt(text, position, true)) {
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
            return withZone(text, withTimeRange(text, unmarked(Time { { position, match->end() }, *time }, *match)));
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

Time inTheEvening(Time time)
{
    time.time.hour += 12;
    if (time.endTime)
        time.endTime = soonestAfter(time.time, time.endTime->hour % 12, time.endTime->minute);
    time.eitherHalf = false;
    time.bareHour = false;
    time.unmarkedHour = false;
    return time;
}

} // namespace detail

} // namespace vantle::quickadd
