#include "QuickAdd/DatePhraseDetectorShared_p.h"

using namespace Qt::StringLiterals;

namespace vantle::quickadd::detail {

// ASCII digits only; every phrase starts and ends at a word boundary.
#define VANTLE_MONTHS                                                                                                                      \
    u"(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|"   \
    u"dec(?:ember)?)"

const std::array<DayPattern, 11>& dayPatterns()
{
    static const std::array<DayPattern, 11> patterns {
        // With the shorthand and slips people type for them ("tmrw", "2day", "tonite").
        DayPattern { DayKind::Relative,
            IcuRegex(
                uR"(\b(?:on\s+)?(today|tonight|tomorrow|(?:the\s+)?day\s+after\s+tomorrow|tmrw|tmw|tomorow|tommorow|tommorrow|2day|tonite)\b)") },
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
        // "31.12.", "14.01.2027": always the day first; a pair without the
        // closing dot or a year ("2.5") is a number, not a date.
        DayPattern {
            DayKind::Dotted, IcuRegex(uR"((?<![0-9.])\b(?:on\s+)?([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{4}|[0-9]{2})?(?![0-9]))"), true, u"." },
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

const IcuRegex& weekdayDateSeparator()
{
    static const IcuRegex regex(uR"(,?\s+)");
    return regex;
}

int weekdayFromWord(const QString& word)
{
    static const QStringList prefixes { u"sun"_s, u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s, u"sat"_s };
    const qsizetype index = prefixes.indexOf(word.left(3));
    return index < 0 ? 0 : static_cast<int>(index) + 1;
}

int hourWord(const QString& word)
{
    static const QStringList words { u"twelve"_s, u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s, u"eight"_s,
        u"nine"_s, u"ten"_s, u"eleven"_s };
    return static_cast<int>(words.indexOf(word));
}

} // namespace vantle::quickadd::detail
