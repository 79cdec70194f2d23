#pragma once

// What the files of `DatePhraseDetector` share: the phrase tables and words,
// the values a day or a time read from the text is held in, and the calls
// the day, time and zone readers make of one another.

#include "QuickAdd/DatePhraseDetector_p.h"
#include "QuickAdd/IcuRegex_p.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <optional>

namespace vantle::quickadd {

namespace detail {

enum class DayKind { Relative, Weekday, MonthDay, DayMonth, DayOfMonth, Numeric, Dotted, YearFirst, Offset, DaysOfMonth, Named };

struct DayPattern {
    DayKind kind;
    IcuRegex regex;
    // What every match holds (see the rules): the pattern is not run over a
    // text without it.
    bool needsDigit = false;
    const char16_t* needsWord = nullptr;
    bool wordThenSpace = false; // the pattern spells "word\s+"
};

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

struct Time {
    Span span;
    ClockTime time;
    std::optional<ClockTime> endTime {}; // of a range of times
    // An hour of the clock words without am or pm ("half past 3"): the
    // morning's, which a day reads as a bare hour and a time alone as
    // whichever half of the day comes first.
    bool eitherHalf = false;
    bool bareHour = false; // "at 7", "9-11"
    // "8:15": a clock time of the morning with neither am nor pm.
    bool unmarkedHour = false;
    std::optional<QTimeZone> zone {}; // read in this zone, not the user's
    std::optional<QDate> wallDay {}; // the zone's day of a time with no day
};

struct FoundDay {
    DayKind kind;
    RegexMatch match;
    // Where a weekday in front of the date began ("Thursday, March 4").
    qsizetype leadStart = -1;
};

struct DayRangeEnd {
    qsizetype end = 0; // of the phrase
    QDateTime day;
};

// The tables and words.
const std::array<DayPattern, 11>& dayPatterns();
const IcuRegex& timePattern();
const IcuRegex& bareHourPattern();
const IcuRegex& rangeSeparator();
const IcuRegex& timeRangePattern();
const IcuRegex& clockWordsPattern();
const IcuRegex& bareDayNumber();
const IcuRegex& onPattern();
const IcuRegex& weekdayDateSeparator();
int weekdayFromWord(const QString& word);
int hourWord(const QString& word);

// The days.
Day readDay(DayKind kind, const RegexMatch& match, const QString& text, const QDateTime& now, const ZonedCalendar& calendar,
    DatePhraseDetector::NumericOrder order);
std::optional<FoundDay> findDay(const QString& text, qsizetype from, bool anchored, bool textHasDigit);
std::optional<FoundDay> findDayPhrase(const QString& text, qsizetype from, bool anchored, bool textHasDigit);
Day readFound(const FoundDay& found, const QString& text, const QDateTime& now, const ZonedCalendar& calendar,
    DatePhraseDetector::NumericOrder order);
std::optional<DayRangeEnd> lastDayOfRange(
    const QString& text, DayKind kind, const Day& first, bool digit, const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order);

// The times and ranges.
qsizetype skipSpaces(const QString& text, qsizetype position);
bool mayHoldClockWords(const QString& text);
std::optional<Time> findTime(const QString& text, qsizetype from, bool textHasDigit);
std::optional<Time> timeAfter(const QString& text, qsizetype end);
ClockTime onADay(const Time& time);
std::optional<QDateTime> momentOn(const QDateTime& day, ClockTime clock, const Time& time, const ZonedCalendar& calendar);
DetectedPhrase timedPhrase(const QString& text, const QDateTime& day, const Time& time, qsizetype start, bool digit,
    const ZonedCalendar& calendar, DatePhraseDetector::NumericOrder order);

// An hour of the morning moved to the evening ("tonight 8:15"), its range's
// end with it.
Time inTheEvening(Time time);

// The zones.
Time withZone(const QString& text, Time time);

} // namespace detail

using detail::bareDayNumber;
using detail::bareHourPattern;
using detail::clockWordsPattern;
using detail::Day;
using detail::DayKind;
using detail::DayPattern;
using detail::dayPatterns;
using detail::DayRangeEnd;
using detail::findDay;
using detail::findDayPhrase;
using detail::findTime;
using detail::FoundDay;
using detail::hourWord;
using detail::inTheEvening;
using detail::lastDayOfRange;
using detail::mayHoldClockWords;
using detail::momentOn;
using detail::onADay;
using detail::onPattern;
using detail::rangeSeparator;
using detail::readDay;
using detail::readFound;
using detail::skipSpaces;
using detail::Span;
using detail::Time;
using detail::timeAfter;
using detail::timedPhrase;
using detail::timePattern;
using detail::timeRangePattern;
using detail::weekdayDateSeparator;
using detail::weekdayFromWord;
using detail::withZone;

} // namespace vantle::quickadd
