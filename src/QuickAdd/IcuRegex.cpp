#include "QuickAdd/IcuRegex_p.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace vantle::quickadd {

QString RegexMatch::captured(const QString& text, int group) const
{
    if (!has(group))
        return {};
    return text.mid(starts[group], ends[group] - starts[group]);
}

IcuRegex::IcuRegex(const char16_t* pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError {};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), UREGEX_CASE_INSENSITIVE, parseError, status));
    if (U_FAILURE(status) || !compiled)
        return;
    // Our patterns have at most six groups; a pattern with more is refused
    // rather than read past the end of RegexMatch.
    std::unique_ptr<icu::RegexMatcher> probe(compiled->matcher(status));
    if (U_SUCCESS(status) && probe && probe->groupCount() < RegexMatch::maxGroups)
        m_pattern = std::move(compiled);
}

IcuRegex::~IcuRegex() = default;

std::optional<RegexMatch> IcuRegex::firstMatch(const QString& text, qsizetype from) const
{
    return search(text, from, false);
}

std::optional<RegexMatch> IcuRegex::matchAt(const QString& text, qsizetype from) const
{
    return search(text, from, true);
}

std::optional<RegexMatch> IcuRegex::search(const QString& text, qsizetype from, bool anchored) const
{
    if (!m_pattern || from < 0 || from > text.size() || text.size() > INT32_MAX)
        return std::nullopt;
    // A read-only alias: QString and UnicodeString are both UTF-16, so offsets
    // carry over unchanged and nothing is copied.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return std::nullopt;
    bool found = false;
    if (anchored) {
        matcher->region(static_cast<int64_t>(from), input.length(), status);
        // Word boundaries and look-behind still see the text before the region.
        matcher->useTransparentBounds(true);
        matcher->useAnchoringBounds(false);
        found = U_SUCCESS(status) && matcher->lookingAt(status);
    } else {
        found = matcher->find(static_cast<int64_t>(from), status);
    }
    if (U_FAILURE(status) || !found)
        return std::nullopt;
    RegexMatch match;
    match.groupCount = matcher->groupCount();
    for (int group = 0; group <= match.groupCount; ++group) {
        match.starts[group] = matcher->start(group, status);
        match.ends[group] = matcher->end(group, status);
    }
    if (U_FAILURE(status))
        return std::nullopt;
    return match;
}

} // namespace vantle::quickadd
