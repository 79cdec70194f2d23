/*
 * Reads a time zone written directly after a clock time and folds it into that time. A signed
 * offset is tried first, then a short abbreviation, then a place followed by "time"; the first
 * that resolves sets the zone and moves the span's end past it. If none does, the time is returned
 * unchanged.
 */
#include "QuickAdd/DatePhraseDetectorShared_p.h"
#include "QuickAdd/TextNumbers_p.h"
#include "QuickAdd/ZoneWords_p.h"

namespace vantle::quickadd {

namespace {

// A zone after a time: "PST", "(CET)", "UTC+2", "New York time".
const IcuRegex& zoneAbbreviationPattern()
{
    static const IcuRegex regex(uR"(\s*(?:\(\s*([a-z]{2,5})\s*\)|([a-z]{2,5}))(?![a-z0-9]))");
    return regex;
}

const IcuRegex& zoneOffsetPattern()
{
    // The colon is optional, so "utc+530" backtracks to hour 5 and minutes 30.
    static const IcuRegex regex(uR"(\s*(?:utc|gmt)\s*([+-])\s*([0-9]{1,2})(?::?([0-9]{2}))?\b)");
    return regex;
}

const IcuRegex& zonePlacePattern()
{
    static const IcuRegex regex(uR"(\s+(?:in\s+)?([a-z]+(?:\s+[a-z]+)?)\s+time\b)");
    return regex;
}

} // namespace

namespace detail {

// The zone written right after a time, taken into the time's span.
Time withZone(const QString& text, Time time)
{
    const qsizetype end = time.span.end;
    // Used only for the quick check below; matching starts at `end`, because the place pattern
    // needs the leading space itself.
    const qsizetype next = skipSpaces(text, end);
    // Every zone begins with a letter or a bracket.
    if (next >= text.size() || (!text.at(next).isLetter() && text.at(next) != u'('))
        return time;
    const char16_t first = text.at(next).toLower().unicode();
    if (const std::optional<RegexMatch> offset = first == u'u' || first == u'g' ? zoneOffsetPattern().matchAt(text, end) : std::nullopt) {
        const std::optional<qint64> hours = asciiInteger(offset->captured(text, 2));
        // Unreadable minutes become 60, which the range check below rejects.
        const qint64 minutes = offset->has(3) ? asciiInteger(offset->captured(text, 3)).value_or(60) : 0;
        if (hours && *hours <= 14 && minutes <= 59) {
            // The sign covers hours and minutes together: "-5:30" gives -(18000 + 1800) = -19800
            // seconds.
            const qint64 seconds = (*hours * 3600 + minutes * 60) * (offset->captured(text, 1) == u"-" ? -1 : 1);
            time.zone = QTimeZone(static_cast<int>(seconds));
            time.span.end = offset->end();
            return time;
        }
    }
    if (const std::optional<RegexMatch> word = zoneAbbreviationPattern().matchAt(text, end)) {
        const int group = word->has(1) ? 1 : 2;
        // The pattern also matches ordinary short words, such as "New" in "New York time", so an
        // unresolved word falls through to the place reading.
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

} // namespace detail

} // namespace vantle::quickadd
