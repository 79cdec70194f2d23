/*
 * Turns instants, intervals, durations and time zones into text through ICU, in the locale and
 * zone of the CalendarHelper passed in. Most calls reduce the locale to an ICU name, look up a
 * formatter in a per-thread cache, build it on a miss and copy the result into a QString. A
 * formatter that cannot be built is cached as null, so that thread does not try again. Cached date
 * formatters keep the zone of their last use, so each call sets it anew before formatting.
 * Failures give an empty text, except that intervals fall back to the start alone.
 */
#include "CoreModels/DateText.h"

#include "CoreModels/CalendarHelper.h"

#include <QTimeZone>

#include <unicode/dtfmtsym.h>
#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantle {

namespace {

std::string icuLocaleName(const CalendarHelper& calendar)
{
    // Qt's "C" locale (LANG=C or unset) is ICU's POSIX English: ICU reads "C"
    // as a locale without plural rules and writes "1 hours ago".
    if (calendar.locale().language() == QLocale::C)
        return "en_US_POSIX";
    // Gives a form such as "de_DE", which also serves as the locale part of the cache keys below.
    return calendar.locale().name().toStdString();
}

icu::UnicodeString toIcu(QStringView text)
{
    // Both sides are UTF-16, so nothing is converted; the constructor copies the characters, and
    // the result may outlive the view.
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    // The length is passed because ICU's buffer need not end in a null character.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

UDate toUDate(const QDateTime& instant)
{
    // A UDate is a double counting milliseconds since 1970 in UTC, the same scale as Qt's count,
    // so only the type changes.
    return static_cast<UDate>(instant.toMSecsSinceEpoch());
}

// The calendar's zone as ICU knows it. A zone ICU does not know by name (a
// fixed offset such as "UTC+01:00") becomes a fixed zone of its offset at the
// instant.
std::unique_ptr<icu::TimeZone> icuZone(const CalendarHelper& calendar, const QDateTime& instant)
{
    const QByteArray id = calendar.timeZone().id();
    // Loading a zone from ICU's data costs more than the formatting it
    // serves, so each thread keeps the zones it has loaded and hands out
    // copies (a format owns the zone it is given).
    thread_local std::map<QByteArray, std::unique_ptr<icu::TimeZone>> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end()) {
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString())));
        // ICU answers an unknown name with a placeholder zone that behaves like GMT. Storing null
        // instead sends this and later calls to the fixed offset below.
        if (zone && *zone == icu::TimeZone::getUnknown())
            zone.reset();
        found = loaded.emplace(id, std::move(zone)).first;
    }
    if (found->second)
        return std::unique_ptr<icu::TimeZone>(found->second->clone());
    // Worked out on each call and not cached, since the offset depends on the instant; an invalid
    // zone counts as offset 0.
    const int offset = calendar.timeZone().isValid() ? calendar.timeZone().offsetFromUtc(instant) : 0;
    // Qt gives the offset in seconds and ICU wants milliseconds: one hour is 3600 here and 3600000
    // there.
    return std::make_unique<icu::SimpleTimeZone>(offset * 1000, icu::UnicodeString::fromUTF8(id.toStdString()));
}

// Per thread: building ICU formatters costs far more than using them.
struct FormatterCache {
    // Filled only by uses12HourClock, with the pattern found for the skeleton "j".
    std::map<std::pair<std::string, std::u16string>, icu::UnicodeString> patterns;
    // The text half of the key takes three forms: a bare skeleton, a skeleton ending in U+0001
    // (day period dropped), or U+0002 followed by a fixed pattern.
    std::map<std::pair<std::string, std::u16string>, std::unique_ptr<icu::SimpleDateFormat>> formats;
    std::map<std::pair<std::string, std::u16string>, std::unique_ptr<icu::DateIntervalFormat>> intervals;
    // The number in the key is the RelativeStyle.
    std::map<std::pair<std::string, int>, std::unique_ptr<icu::RelativeDateTimeFormatter>> relatives;
    std::map<std::string, std::unique_ptr<icu::DateFormat>> shortTimes;
    std::map<std::string, std::unique_ptr<icu::DateFormat>> fullDates;
    std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> hourLabels;
    std::map<std::string, std::unique_ptr<icu::MeasureFormat>> durations;
    // One per locale: a generator loads the locale's whole pattern data.
    std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>> generators;
};

FormatterCache& cache()
{
    // Using a formatter changes it (its zone is replaced), so one instance per thread avoids
    // locks. Pointers taken from the cache must stay on the thread that took them.
    thread_local FormatterCache instance;
    return instance;
}

// The best pattern for `skeleton` in the locale, or an empty text when ICU
// has none.
icu::UnicodeString bestPattern(const std::string& localeName, const icu::UnicodeString& skeleton)
{
    auto& generators = cache().generators;
    auto found = generators.find(localeName);
    if (found == generators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icu::Locale(localeName.c_str()), status));
        if (U_FAILURE(status))
            generator.reset();
        found = generators.emplace(localeName, std::move(generator)).first;
    }
    if (!found->second)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = found->second->getBestPattern(skeleton, status);
    // The pattern is cleared so that a failure looks the same to callers as having no pattern.
    if (U_FAILURE(status))
        pattern.remove();
    return pattern;
}

std::u16string key(const icu::UnicodeString& text)
{
    return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

bool isPatternSpace(char16_t c)
{
    // The plain, no-break and narrow no-break spaces, any of which may stand beside the day period
    // in a pattern.
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// The pattern without its AM/PM fields ("a" outside quoted literals) and the
// spaces beside them: "h:mm\u202Fa" becomes "h:mm", "a h:mm" becomes "h:mm".
icu::UnicodeString withoutDayPeriod(const icu::UnicodeString& pattern)
{
    icu::UnicodeString result;
    bool quoted = false;
    bool droppedField = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        // A doubled apostrophe, which stands for a literal one, flips the flag twice and so leaves
        // it as it was.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'a') {
            // Spaces before the field are already in the result and are taken back here; those
            // after it are skipped below while droppedField is set. For "h:mm a" the result
            // shrinks from "h:mm " to "h:mm".
            while (result.length() > 0 && isPatternSpace(result.charAt(result.length() - 1)))
                result.truncate(result.length() - 1);
            droppedField = true;
            continue;
        }
        if (droppedField && isPatternSpace(c))
            continue;
        droppedField = false;
        result.append(c);
    }
    return result;
}

// Returns a formatter that the cache owns, or null when ICU could not build it. Callers may use
// and re-zone it but must not delete it.
icu::SimpleDateFormat* skeletonFormat(const std::string& localeName, const icu::UnicodeString& skeleton, bool dropDayPeriod = false)
{
    auto& formats = cache().formats;
    // The mark keeps the two variants apart: without it, whichever of "3:05 PM" and "3:05" was
    // asked for first would fix the form for both.
    const auto formatKey = std::make_pair(localeName, key(skeleton) + (dropDayPeriod ? u"\u0001" : u""));
    if (auto found = formats.find(formatKey); found != formats.end())
        return found->second.get();
    const icu::Locale locale(localeName.c_str());
    icu::UnicodeString pattern = bestPattern(localeName, skeleton);
    // With no pattern to be had, the skeleton's own letters serve as the pattern.
    if (pattern.isEmpty())
        pattern = skeleton;
    if (dropDayPeriod)
        pattern = withoutDayPeriod(pattern);
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        format.reset();
    return formats.emplace(formatKey, std::move(format)).first->second.get();
}

QString formatWith(icu::DateFormat* format, const QDateTime& instant, const CalendarHelper& calendar)
{
    // Covers a null from the cache as well as an invalid instant, so callers pass on what they
    // found without testing it.
    if (!format || !instant.isValid())
        return {};
    // The format takes ownership, hence release(). The zone is set on each call because one cached
    // format serves all calendars of its locale, and a fixed-offset zone depends on the instant.
    format->adoptTimeZone(icuZone(calendar, instant).release());
    icu::UnicodeString text;
    format->format(toUDate(instant), text);
    return fromIcu(text);
}

QString skeletonOf(DateText::Skeleton skeleton)
{
    switch (skeleton) {
    case DateText::Skeleton::hourMinute:
        // The letter "j" asks for the hour form the locale prefers, so the same skeleton may give
        // "3:05 PM" or "15:05".
        return QStringLiteral("jm");
    case DateText::Skeleton::monthDayHourMinute:
        return QStringLiteral("MMMdjm");
    case DateText::Skeleton::weekdayMonthDay:
        return QStringLiteral("EEEEMMMd");
    case DateText::Skeleton::monthYear:
        return QStringLiteral("MMMMy");
    case DateText::Skeleton::monthDay:
        return QStringLiteral("MMMd");
    case DateText::Skeleton::year:
        return QStringLiteral("y");
    case DateText::Skeleton::yearMonthDay:
        return QStringLiteral("yMMMd");
    case DateText::Skeleton::yearLongMonthDay:
        return QStringLiteral("yMMMMd");
    case DateText::Skeleton::yearMonthDayHourMinute:
        return QStringLiteral("yMMMdjm");
    }
    // Reached only by a value that no case names; it then reads like yearMonthDayHourMinute.
    return QStringLiteral("yMMMdjm");
}

// A signed count with its unit: negative lies in the past, positive in the future.
struct RelativeAmount {
    double value = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
};

// The largest unit that fits at least once, counted towards zero.
RelativeAmount relativeAmount(const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar)
{
    const QDate from = calendar.localDay(now);
    const QDate to = calendar.localDay(instant);
    // Counts the month boundaries crossed, whatever the day: November 2024 to February 2025 gives
    // 1 * 12 + (2 - 11) = 3.
    qint64 months = qint64(to.year() - from.year()) * 12 + (to.month() - from.month());
    // Whole months only: one the remaining days and time do not complete is not counted.
    if (months > 0) {
        // From 31 January to 1 March the count starts at 2, but two months on is 31 March, past
        // the instant, so it drops to 1.
        const auto candidate = calendar.addingMonths(months, now);
        if (candidate && *candidate > instant)
            --months;
    } else if (months < 0) {
        // The mirror case: from 1 March back to 31 January the count starts at -2, but two months
        // back is 1 January, before the instant, so it rises to -1.
        const auto candidate = calendar.addingMonths(months, now);
        if (candidate && *candidate < instant)
            ++months;
    }
    // Integer division cuts towards zero: 23 months give 1 year, while 11 or -11 give 0 and go on
    // to the month test.
    if (months / 12 != 0)
        return { double(months / 12), UDAT_REL_UNIT_YEAR };
    if (months != 0)
        return { double(months), UDAT_REL_UNIT_MONTH };
    // Days are wall-clock days, so the same time tomorrow is one day even across a clock change. A
    // difference that cannot be given counts as 0 and leaves the answer to the elapsed seconds.
    const qint64 days = calendar.daysBetween(now, instant).value_or(0);
    if (days / 7 != 0)
        return { double(days / 7), UDAT_REL_UNIT_WEEK };
    if (days != 0)
        return { double(days), UDAT_REL_UNIT_DAY };
    // From here elapsed time counts, not the wall clock: 5400 seconds give 1 hour, 90 give 1
    // minute and 59 stay seconds.
    const qint64 seconds = now.secsTo(instant);
    if (seconds / 3600 != 0)
        return { double(seconds / 3600), UDAT_REL_UNIT_HOUR };
    if (seconds / 60 != 0)
        return { double(seconds / 60), UDAT_REL_UNIT_MINUTE };
    return { double(seconds), UDAT_REL_UNIT_SECOND };
}

} // namespace

QString DateText::skeletonText(Skeleton skeleton)
{
    return skeletonOf(skeleton);
}

QString DateText::format(const QDateTime& instant, Skeleton skeleton, const CalendarHelper& calendar)
{
    // The overload called next takes only a view, so this string must live until it returns.
    const QString text = skeletonOf(skeleton);
    return format(instant, QStringView(text), calendar);
}

QString DateText::format(const QDateTime& instant, QStringView skeleton, const CalendarHelper& calendar)
{
    return formatWith(skeletonFormat(icuLocaleName(calendar), toIcu(skeleton)), instant, calendar);
}

// Only the day period goes; the hour keeps the locale's form. 15:05 reads "3:05" under a 12-hour
// pattern and "15:05" under a 24-hour one.
QString DateText::formatWithoutDayPeriod(const QDateTime& instant, Skeleton skeleton, const CalendarHelper& calendar)
{
    const QString text = skeletonOf(skeleton);
    return formatWith(skeletonFormat(icuLocaleName(calendar), toIcu(text), true), instant, calendar);
}

// Unlike a skeleton, the pattern is used as given: the locale shapes names and digits but not the
// order of fields or the punctuation.
QString DateText::formatPattern(const QDateTime& instant, QStringView pattern, const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    auto& formats = cache().formats;
    // Fixed patterns share the skeletons' cache under a mark no skeleton holds
    // (appended, not `u"…" + key`: GCC 12 at -O3 warns of a false overflow there).
    std::u16string marked(1, u'\u0002');
    marked += key(toIcu(pattern));
    const auto formatKey = std::make_pair(localeName, std::move(marked));
    auto found = formats.find(formatKey);
    if (found == formats.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale(localeName.c_str()), status);
        if (U_FAILURE(status))
            format.reset();
        found = formats.emplace(formatKey, std::move(format)).first;
    }
    return formatWith(found->second.get(), instant, calendar);
}

QString DateText::narrowDuration(qint64 seconds, const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    auto& formats = cache().durations;
    auto found = formats.find(localeName);
    if (found == formats.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::MeasureFormat>(icu::Locale(localeName.c_str()), UMEASFMT_WIDTH_NARROW, status);
        if (U_FAILURE(status))
            format.reset();
        found = formats.emplace(localeName, std::move(format)).first;
    }
    if (!found->second)
        return {};
    // Seconds are cut, not rounded, and a negative duration counts as zero: 3725 seconds give 62
    // minutes, hence 1 hour and 2 minutes.
    const qint64 minutesTotal = std::max<qint64>(0, seconds) / 60;
    const qint64 hours = minutesTotal / 60;
    const qint64 minutes = minutesTotal % 60;
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    // The Measure takes ownership of the unit that createHour allocates.
    if (hours > 0)
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(hours)), icu::MeasureUnit::createHour(status), status);
    // Zero minutes are left out beside an hour but kept without one, so the list is never empty:
    // 3600 seconds give the hour alone, 59 give zero minutes.
    if (minutes > 0 || hours == 0)
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(minutes)), icu::MeasureUnit::createMinute(status), status);
    // One status gathers the errors of the units created above, so a single test covers both.
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    icu::FieldPosition position;
    found->second->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position, status);
    if (U_FAILURE(status))
        return {};
    return fromIcu(text);
}

QString DateText::shortTime(const QDateTime& instant, const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    auto& formats = cache().shortTimes;
    auto found = formats.find(localeName);
    if (found == formats.end()) {
        // This factory reports no status; a null result is cached like the rest, and formatWith
        // turns it into an empty text.
        std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(localeName.c_str())));
        found = formats.emplace(localeName, std::move(format)).first;
    }
    return formatWith(found->second.get(), instant, calendar);
}

QString DateText::zoneName(const QString& identifier)
{
    // "America/New_York" becomes "America/New York". A copy is made because replace() works in
    // place and the identifier is const.
    return QString(identifier).replace(u'_', u' ');
}

std::optional<QString> DateText::zoneOffset(const QString& identifier, const QDateTime& at)
{
    // No offset for an empty or unavailable identifier; zoneTitle then shows the name alone.
    if (identifier.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(identifier.toUtf8()))
        return std::nullopt;
    const QTimeZone zone(identifier.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    // The offset in seconds at that very instant, so daylight saving is counted when in force.
    const int s = zone.offsetFromUtc(at);
    const QChar sign = s < 0 ? u'-' : u'+';
    // The sign is held apart, so hours and minutes come from the absolute value: -12600 gives 3
    // and 30, read as "GMT-3:30".
    const int h = std::abs(s) / 3600;
    const int m = std::abs(s) / 60 % 60;
    // Minutes show only when there are some, padded to two digits: 19800 gives "GMT+5:30" and 3600
    // gives "GMT+1".
    if (m != 0)
        return QStringLiteral("GMT%1%2:%3").arg(sign).arg(h).arg(m, 2, 10, QLatin1Char('0'));
    return QStringLiteral("GMT%1%2").arg(sign).arg(h);
}

QString DateText::zoneTitle(const QString& identifier, const QDateTime& at)
{
    QString text = zoneName(identifier);
    // For New York in January the text becomes "America/New York (GMT-5)".
    if (const auto offset = zoneOffset(identifier, at))
        text += QStringLiteral(" (%1)").arg(*offset);
    return text;
}

QString DateText::hourOfDay(int hour, const CalendarHelper& calendar)
{
    // Hours outside the day give an empty text here, whereas hourLabel wraps them round.
    if (hour < 0 || hour > 23)
        return {};
    // Formed on a day of a zone without clock changes, so the hour exists
    // once and only the locale shapes the text.
    const CalendarHelper utc(QTimeZone::utc(), calendar.locale(), calendar.firstWeekday());
    return format(QDateTime(QDate(2001, 1, 1), QTime(hour, 0), Qt::UTC), u"j", utc);
}

// Unlike hourOfDay, this keeps the 12-hour form "h a" in each locale; the locale decides only how
// the digits and the day period are written.
QString DateText::hourLabel(int hour, const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    auto& formats = cache().hourLabels;
    auto found = formats.find(localeName);
    if (found == formats.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"h a"), icu::Locale(localeName.c_str()), status);
        if (U_FAILURE(status))
            format.reset();
        found = formats.emplace(localeName, std::move(format)).first;
    }
    // Only the hour and day period show, so the hour is formatted in UTC on
    // a fixed date: no clock change can skip or repeat it.
    icu::SimpleDateFormat* format = found->second.get();
    if (!format)
        return {};
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    // Wraps the hour into 0 to 23. In C++ the remainder of a negative number is negative, so 24 is
    // added first: -1 gives 23, and 25 gives 1.
    const QDateTime instant(QDate(2001, 1, 1), QTime(((hour % 24) + 24) % 24, 0), Qt::UTC);
    icu::UnicodeString text;
    format->format(toUDate(instant), text);
    return fromIcu(text);
}

QString DateText::fullDate(const QDateTime& instant, const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    // Kept apart from shortTimes because both maps are keyed by locale alone; in a shared one, the
    // first style built would answer for both.
    auto& formats = cache().fullDates;
    auto found = formats.find(localeName);
    if (found == formats.end()) {
        std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale(localeName.c_str())));
        found = formats.emplace(localeName, std::move(format)).first;
    }
    return formatWith(found->second.get(), instant, calendar);
}

// The list starts with Sunday whatever the calendar's firstWeekday is; turning it is left to the
// caller. It is empty when ICU has no symbols for the locale.
QStringList DateText::narrowWeekdaySymbols(const CalendarHelper& calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(icuLocaleName(calendar).c_str()), status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    // The array belongs to `symbols`, so the names are copied out before that object goes.
    const icu::UnicodeString* names = symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::NARROW);
    // ICU counts from 1 (UCAL_SUNDAY); entry 0 is empty.
    QStringList result;
    for (int32_t day = UCAL_SUNDAY; day <= UCAL_SATURDAY && day < count; ++day)
        result.append(fromIcu(names[day]));
    return result;
}

// Takes the locale's preferred pattern for an hour and looks for an AM/PM field: "h a" answers
// true, "HH" false, and so does the empty pattern left by a failure.
bool DateText::uses12HourClock(const CalendarHelper& calendar)
{
    const std::string localeName = icuLocaleName(calendar);
    auto& patterns = cache().patterns;
    const auto patternKey = std::make_pair(localeName, std::u16string(u"j"));
    auto found = patterns.find(patternKey);
    if (found == patterns.end())
        found = patterns.emplace(patternKey, bestPattern(localeName, icu::UnicodeString(u"j"))).first;
    // The view points into the cached pattern, which the map keeps in place, so nothing is copied.
    return hasAmPmField(QStringView(reinterpret_cast<const QChar*>(found->second.getBuffer()), found->second.length()));
}

bool DateText::hasAmPmField(QStringView pattern)
{
    // Letters between apostrophes are literal text, not fields.
    bool quoted = false;
    // So "h:mm a" answers true, while "H 'at'" answers false because its only "a" is quoted.
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'a')
            return true;
    }
    return false;
}

QString DateText::interval(const QDateTime& start, const QDateTime& end, Skeleton skeleton, const CalendarHelper& calendar)
{
    const QString text = skeletonOf(skeleton);
    return interval(start, end, QStringView(text), calendar);
}

QString DateText::interval(const QDateTime& start, const QDateTime& end, QStringView skeleton, const CalendarHelper& calendar)
{
    if (!start.isValid())
        return {};
    // Without a usable end the start is shown alone, as after the ICU failures below. Equal
    // instants pass on and are formatted as a range.
    if (!end.isValid() || end < start)
        return format(start, skeleton, calendar);
    const std::string localeName = icuLocaleName(calendar);
    const icu::UnicodeString icuSkeleton = toIcu(skeleton);
    auto& intervals = cache().intervals;
    const auto intervalKey = std::make_pair(localeName, key(icuSkeleton));
    auto found = intervals.find(intervalKey);
    if (found == intervals.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateIntervalFormat> format(
            icu::DateIntervalFormat::createInstance(icuSkeleton, icu::Locale(localeName.c_str()), status));
        if (U_FAILURE(status))
            format.reset();
        found = intervals.emplace(intervalKey, std::move(format)).first;
    }
    icu::DateIntervalFormat* formatter = found->second.get();
    if (!formatter)
        return format(start, skeleton, calendar);
    // One zone serves both ends. Where icuZone falls back to a fixed offset, the one in force at
    // the start holds for the end too.
    formatter->adoptTimeZone(icuZone(calendar, start).release());
    const icu::DateInterval range(toUDate(start), toUDate(end));
    icu::UnicodeString text;
    icu::FieldPosition position;
    UErrorCode status = U_ZERO_ERROR;
    formatter->format(&range, text, position, status);
    if (U_FAILURE(status))
        return format(start, skeleton, calendar);
    return fromIcu(text);
}

QString DateText::relative(const QDateTime& instant, const QDateTime& now, const CalendarHelper& calendar, RelativeStyle style)
{
    if (!instant.isValid() || !now.isValid())
        return {};
    const std::string localeName = icuLocaleName(calendar);
    auto& relatives = cache().relatives;
    // The style is fixed when the formatter is built, so each style needs an entry of its own.
    const auto relativeKey = std::make_pair(localeName, static_cast<int>(style));
    auto found = relatives.find(relativeKey);
    if (found == relatives.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const UDateRelativeDateTimeFormatterStyle icuStyle = style == RelativeStyle::full ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT;
        // The null leaves ICU to use the locale's default number format.
        auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
            icu::Locale(localeName.c_str()), nullptr, icuStyle, UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status))
            formatter.reset();
        found = relatives.emplace(relativeKey, std::move(formatter)).first;
    }
    if (!found->second)
        return {};
    // Under a second apart the calendar units are not asked: a moment a few
    // milliseconds past midnight is not "tomorrow" when the clock says 23:59:59.
    const RelativeAmount amount
        = std::abs(now.msecsTo(instant)) < 1000 ? RelativeAmount { 0, UDAT_REL_UNIT_SECOND } : relativeAmount(instant, now, calendar);
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    // The numeric form writes zero as a future ("in 0 seconds"); the named
    // form has a word for it and for the nearest days and weeks.
    found->second->format(amount.value, amount.unit, text, status);
    if (U_FAILURE(status))
        return {};
    return fromIcu(text);
}

} // namespace vantle
