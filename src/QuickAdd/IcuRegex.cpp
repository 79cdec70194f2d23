#include "QuickAdd/IcuRegex_p.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <atomic>
#include <vector>

namespace vantle::quickadd {

namespace {

std::atomic<size_t> nextSlot { 0 };

// Each thread's matchers, by the slot of their pattern.
thread_local std::vector<std::unique_ptr<icu::RegexMatcher>> threadMatchers;

} // namespace

QString RegexMatch::captured(const QString& text, int group) const
{
    if (!has(group))
        return {};
    return text.mid(starts[group], ends[group] - starts[group]);
}

IcuRegex::IcuRegex(const char16_t* pattern)
    : m_slot(nextSlot.fetch_add(1, std::memory_order_relaxed))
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

icu::RegexMatcher* IcuRegex::threadMatcher() const
{
    if (threadMatchers.size() <= m_slot)
        threadMatchers.resize(m_slot + 1);
    std::unique_ptr<icu::RegexMatcher>& matcher = threadMatchers[m_slot];
    if (!matcher) {
        UErrorCode status = U_ZERO_ERROR;
        matcher.reset(m_pattern->matcher(status));
        if (U_FAILURE(status))
            matcher.reset();
    }
    return matcher.get();
}

std::optional<RegexMatch> IcuRegex::search(const QString& text, qsizetype from, bool anchored) const
{
    if (!m_pattern || from < 0 || from > text.size() || text.size() > INT32_MAX)
        return std::nullopt;
    icu::RegexMatcher* matcher = threadMatcher();
    if (!matcher)
        return std::nullopt;
    // A read-only alias: QString and UnicodeString are both UTF-16, so offsets
    // carry over unchanged and nothing is copied. The matcher points at it
    // only until the next reset.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    matcher->reset(input);
    UErrorCode status = U_ZERO_ERROR;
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
    if (U_FAILURE(status)) {
        // A matcher keeps some failures for later calls; the next search gets a fresh one.
        threadMatchers[m_slot].reset();
        return std::nullopt;
    }
    if (!found)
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
