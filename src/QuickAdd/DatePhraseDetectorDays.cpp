/*
 * Turns day phrases in typed text into calendar days. findDay runs the shared pattern table over
 * the text and keeps one match; findDayPhrase joins a leading weekday to the date after it;
 * readFound passes the match to readDay, which reads the capture groups by kind and resolves them
 * against `now` in the user's calendar. lastDayOfRange then looks for an end day behind a start
 * already read. Matching and reading are separate steps: a phrase may match and still name no real
 * day, which shows as a Day without `start`.
 */
#include "QuickAdd/DatePhraseDetectorShared_p.h"
#include "QuickAdd/DateRules_p.h"
#include "QuickAdd/TextNumbers_p.h"

namespace vantle::quickadd {

namespace {

// Each relative day word, and each way of typing one, holds one of these.
bool mayHoldRelativeDay(const QString& text)
{
    // "to" covers today, tonight, tomorrow and its misspellings, "tm" covers tmrw and tmw. A
    // shorthand added to the pattern with another beginning must be added here too, or findDay
    // skips the pattern for texts that hold nothing else.
    return containsWord(text, u"to") || containsWord(text, u"tm") || containsWord(text, u"2day");
}

// The word a shorthand or slip stands for ("tmrw" is "tomorrow").
QString relativeDayWord(const QString& typed)
{
    // The comparisons are case-sensitive, so the caller lowers the word first.
    if (typed == u"2day")
        return QStringLiteral("today");
    if (typed == u"tonite")
        return QStringLiteral("tonight");
    if (typed == u"tmrw" || typed == u"tmw" || typed == u"tomorow" || typed == u"tommorow" || typed == u"tommorrow")
        return QStringLiteral("tomorrow");
    // Words already spelled out pass through, among them "day after tomorrow" with or without
    // "the", which readDay tells by its ending.
    return typed;
}

// Gives nothing for a day its month lacks: "april 31" fails the QDate check whatever the year.
// Callers pass the month before the day, whichever way round the text had them.
std::optional<QDateTime> strictDay(
    std::optional<qint64> year, qint64 month, qint64 day, const QDateTime& now, const ZonedCalendar& calendar)
{
    // Leap-year check only where the year is known; otherwise 29 February is
    // accepted and falls where the calendar puts it.
    if (!QDate(static_cast<int>(year.value_or(2000)), static_cast<int>(month), static_cast<int>(day)).isValid())
        return std::nullopt;
    // A written year is taken literally, even if the date is past; without one the date is chosen
    // relative to `now`.
    if (year)
        return calendar.date(static_cast<int>(*year), static_cast<int>(month), static_cast<int>(day));
    return upcomingMonthDay(static_cast<int>(month), static_cast<int>(day), std::nullopt, now, calendar);
}

std::optional<qint64> yearOf(const RegexMatch& match, const QString& text, int group)
{
    // No year is not an error: strictDay takes the empty value as a request for the upcoming date.
    if (!match.has(group))
        return std::nullopt;
    const std::optional<qint64> value = asciiInteger(match.captured(text, group));
    // The number of digits decides, not the value: "27" is 2027 and "99" is 2099, while four
    // digits stay as written.
    if (value && match.length(group) == 2)
        return 2000 + *value;
    return value;
}

// Counts elapsed time rather than calendar days: "in 2 hours" is 2 * 3600 * 1000 = 7,200,000 ms
// after `now`, whatever the local clock does in between.
std::optional<QDateTime> offsetMoment(const RegexMatch& match, const QString& text, const QDateTime& now)
{
    const std::optional<qint64> count = countValue(match.captured(text, 1));
    const QString unit = match.captured(text, 2).toLower();
    // readDay sends only minutes and hours here, so a unit that does not begin with "h" is
    // minutes.
    const qint64 step = unit.startsWith(u'h') ? 3600 : 60;
    const std::optional<qint64> seconds = count ? checkedProduct(*count, step) : std::nullopt;
    const std::optional<qint64> millis = seconds ? checkedProduct(*seconds, 1000) : std::nullopt;
    qint64 target = 0;
    // The pattern sets no limit on the digits of the count, so both products and this sum are
    // checked; an overflow leaves the phrase without a moment.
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
        // addMonths shortens the day where needed: 31 January gives 28 February, or 29 in a leap
        // year.
        const QDate next = today.addMonths(1);
        day.start = calendar.date(next.year(), next.month(), next.day());
    } else if (words.startsWith(u"end")) {
        day.start = calendar.date(today.year(), today.month(), today.daysInMonth());
    } else {
        const int weekday = calendar.weekday(now); // 1 = Sunday
        if (weekday == 0)
            return;
        // With Saturday as 7, the difference is the days left until Saturday: Monday (2) gives 5,
        // Friday (6) gives 1, and Saturday itself gives 0, which is today.
        day.start = weekday == 1 ? calendar.startOfDay(now) : daysAhead(7 - weekday, now, calendar);
        if (day.start && weekday != 1)
            day.lastDay = calendar.addingDays(*day.start, 1);
    }
}

} // namespace

namespace detail {

// The group numbers below are those of the patterns in dayPatterns(), so a group added to or moved
// in a pattern must be followed here. A case that cannot resolve its numbers leaves `start` empty
// and still returns the matched span.
Day readDay(DayKind kind, const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar,
    DatePhraseDetector::NumericOrder order)
{
    Day day { { match.start(), match.end() }, std::nullopt, false, std::nullopt };
    // An offset may be counted in words ("an", "three"), so it goes through countValue; the parts
    // of a date are plain digits.
    const auto countOf = [&](int group) { return countValue(match.captured(text, group)); };
    const auto number = [&](int group) { return asciiInteger(match.captured(text, group)); };
    switch (kind) {
    case DayKind::Relative: {
        const QString word = relativeDayWord(match.captured(text, 1).toLower());
        const std::optional<QDateTime> today = calendar.startOfDay(now);
        // The exact word is tested first because "tomorrow" also ends with itself; what remains
        // with that ending is "day after tomorrow", 2 days ahead.
        const int ahead = word == u"tomorrow" ? 1 : word.endsWith(u"tomorrow") ? 2 : 0;
        day.start = today && ahead > 0 ? calendar.addingDays(*today, ahead) : today;
        // "tonight" has the same `start` as "today"; this flag is what tells the two apart.
        day.impliesEvening = word == u"tonight";
        day.isToday = word == u"today" || day.impliesEvening;
        break;
    }
    case DayKind::Weekday:
        // Only "next" changes the reading: "this friday" is resolved just as "friday" is.
        day.start
            = weekdayStart(weekdayFromWord(match.captured(text, 2).toLower()), match.captured(text, 1).toLower() == u"next", now, calendar);
        break;
    case DayKind::MonthDay:
    case DayKind::DayMonth: {
        // The two kinds differ only in which of groups 1 and 2 is the month; the year is group 3
        // in both.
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
            // A number over 12 can only be the day: "29/12" is 29 December
            // in any locale; only a pair that reads both ways follows it.
            bool monthFirst = order == DatePhraseDetector::NumericOrder::MonthDay;
            // With the day-first order, "12/29" still becomes 29 December. If both numbers are
            // over 12 the order stands and strictDay refuses the month.
            if (*first > 12 && *second <= 12)
                monthFirst = false;
            else if (*second > 12 && *first <= 12)
                monthFirst = true;
            day.start = strictDay(yearOf(match, text, 3), monthFirst ? *first : *second, monthFirst ? *second : *first, now, calendar);
        }
        break;
    }
    case DayKind::Dotted: {
        const std::optional<qint64> dayNumber = number(1);
        const std::optional<qint64> month = number(2);
        if (dayNumber && month)
            day.start = strictDay(yearOf(match, text, 3), *month, *dayNumber, now, calendar);
        break;
    }
    case DayKind::YearFirst: {
        const std::optional<qint64> year = number(1);
        // Group 2 is the separator, which the pattern requires to be the same both times, so the
        // month is group 3 and the day group 4.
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
            // "in 2 weeks" is 14 days ahead; a product that does not fit gives no day.
            const std::optional<qint64> days = count ? checkedProduct(*count, unit.startsWith(u'w') ? 7 : 1) : std::nullopt;
            day.start = days ? daysAhead(*days, now, calendar) : std::nullopt;
        } else {
            // `start` stays empty here, so a caller must look at `offsetMoment` before it takes
            // the phrase for no day at all.
            day.offsetMoment = offsetMoment(match, text, now);
        }
        break;
    }
    case DayKind::DaysOfMonth: {
        const std::optional<qint64> first = number(1);
        const std::optional<qint64> last = number(2);
        const int month = monthNumber(match.captured(text, 3).toLower());
        // "14-12 April" is refused, while "12-12 April" passes as a range of one day.
        if (!first || !last || month == 0 || *last < *first)
            break;
        day.start = strictDay(yearOf(match, text, 4), month, *first, now, calendar);
        if (day.start) {
            // The year comes from the resolved start, so both ends fall in the same year even when
            // none was written.
            const QDate start = calendar.localDate(*day.start);
            if (QDate(start.year(), month, static_cast<int>(*last)).isValid())
                day.lastDay = calendar.date(start.year(), month, static_cast<int>(*last));
            // A bad end voids the whole phrase: "28-31 April" gives no day rather than 28 April
            // alone.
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

// The leftmost (then longest) day phrase at or after `from`, or anchored at it.
std::optional<FoundDay> findDay(const QString& text, qsizetype from, bool anchored, bool textHasDigit)
{
    std::optional<FoundDay> best;
    for (const DayPattern& pattern : dayPatterns()) {
        // These checks spare the regex runs. Each must hold for any text its pattern can match;
        // one that is too strict silently loses phrases.
        if ((pattern.needsDigit && !textHasDigit)
            || (pattern.needsWord && !containsWord(text, QStringView(pattern.needsWord), pattern.wordThenSpace))
            || (pattern.kind == DayKind::Relative && !mayHoldRelativeDay(text))
            || (pattern.kind == DayKind::Weekday && !containsWeekdayWord(text))
            || ((pattern.kind == DayKind::MonthDay || pattern.kind == DayKind::DayMonth || pattern.kind == DayKind::DaysOfMonth)
                && !containsMonthWord(text))
            || (pattern.kind == DayKind::Named && !containsWord(text, u"month") && !containsWord(text, u"weekend"))
            || (pattern.kind == DayKind::YearFirst && !text.contains(u'-') && !text.contains(u'/')))
            continue;
        const std::optional<RegexMatch> match = anchored ? pattern.regex.matchAt(text, from) : pattern.regex.firstMatch(text, from);
        if (!match)
            continue;
        // In "12-14 April" the range starts before "14 April" and wins. On an exact tie the
        // pattern earlier in the table stays. Only positions are compared, so the winner may still
        // name no real day.
        if (!best || match->start() < best->match.start() || (match->start() == best->match.start() && match->end() > best->match.end()))
            best = FoundDay { pattern.kind, *match };
    }
    return best;
}

// A day as findDay gives it, where a weekday followed by a date ("Thursday,
// March 4", "Mon 8 Feb") is one phrase: the date's, which the weekday does
// not move when the two disagree.
std::optional<FoundDay> findDayPhrase(const QString& text, qsizetype from, bool anchored, bool textHasDigit)
{
    std::optional<FoundDay> found = findDay(text, from, anchored, textHasDigit);
    // The date kinds accepted below all need a digit, so without one the weekday stands alone.
    if (!found || found->kind != DayKind::Weekday || !textHasDigit)
        return found;
    const std::optional<RegexMatch> separator = weekdayDateSeparator().matchAt(text, found->match.end());
    if (!separator)
        return found;
    std::optional<FoundDay> date = findDay(text, separator->end(), true, textHasDigit);
    // "Friday the 13th" becomes the 13th, but "friday tomorrow" stays Friday, with the second word
    // outside the phrase.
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
    // Zero is a real position, the start of the text, so the unset value is -1 and the test
    // includes 0.
    if (found.leadStart >= 0)
        day.span.start = found.leadStart;
    return day;
}

// The last day of a range of days right after `first` ("jan 10 - jan 14",
// "jan 10-14", "friday to sunday"), not before the first.
std::optional<DayRangeEnd> lastDayOfRange(
    const QString& text, DayKind kind, const Day& first, bool digit, const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order)
{
    // `first.start` must be set before the call, as it is dereferenced below without a check.
    const std::optional<RegexMatch> separator = rangeSeparator().matchAt(text, first.span.end);
    if (!separator)
        return std::nullopt;
    std::optional<DayRangeEnd> last;
    if (const std::optional<FoundDay> found = findDay(text, separator->end(), true, digit)) {
        // The end is read as if the start day were now, so in "friday to sunday" the Sunday is
        // sought from that Friday, not from today.
        const Day day = readDay(found->kind, found->match, text, *first.start, calendar, order);
        // A time after the end day makes no range of whole days.
        if (day.start && !day.offsetMoment && !timeAfter(text, found->match.end()))
            last = DayRangeEnd { found->match.end(), *day.start };
    } else if (kind == DayKind::MonthDay || kind == DayKind::DayMonth) {
        // Tried only when no day phrase follows the separator. The pattern refuses a number that
        // begins a time, so "jan 10 - 2pm" does not end on the 2nd.
        if (const std::optional<RegexMatch> number = bareDayNumber().matchAt(text, separator->end())) {
            const QDate firstDate = calendar.localDate(*first.start);
            const std::optional<qint64> day = asciiInteger(number->captured(text, 1));
            if (day && QDate(firstDate.year(), firstDate.month(), static_cast<int>(*day)).isValid()) {
                if (const std::optional<QDateTime> date = calendar.date(firstDate.year(), firstDate.month(), static_cast<int>(*day)))
                    last = DayRangeEnd { number->end(), *date };
            }
        }
    }
    // An end on the start day is kept; an earlier one, as in "jan 10-4", makes no range.
    if (!last || last->day < *first.start)
        return std::nullopt;
    return last;
}

} // namespace detail

} // namespace vantle::quickadd
