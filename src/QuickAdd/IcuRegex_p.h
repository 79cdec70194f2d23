#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexMatcher;
class RegexPattern;
U_NAMESPACE_END

namespace vantle::quickadd {

// The capture groups of one match, as UTF-16 offsets into the searched text.
// A group that took no part in the match has start -1.
struct RegexMatch {
    static constexpr int maxGroups = 8;
    std::array<qsizetype, maxGroups> starts {};
    std::array<qsizetype, maxGroups> ends {};
    int groupCount = 0;

    [[nodiscard]] bool has(int group) const { return group >= 0 && group <= groupCount && starts[group] >= 0; }
    [[nodiscard]] qsizetype start(int group = 0) const { return starts[group]; }
    [[nodiscard]] qsizetype end(int group = 0) const { return ends[group]; }
    [[nodiscard]] qsizetype length(int group = 0) const { return ends[group] - starts[group]; }
    // The group's text, or a null string when the group did not take part.
    [[nodiscard]] QString captured(const QString& text, int group) const;
};

// A pattern compiled once with ICU's engine (case-insensitive, no other
// option). The compiled pattern is immutable; each thread keeps one matcher
// per pattern and resets it for every search (making a matcher allocates its
// backtracking stack), so one IcuRegex may be searched from any number of
// threads. Meant to live as long as the process, as the parser's patterns do.
class IcuRegex
{
public:
    explicit IcuRegex(const char16_t* pattern);
    ~IcuRegex();
    IcuRegex(const IcuRegex&) = delete;
    IcuRegex& operator=(const IcuRegex&) = delete;

    // False when ICU refused the pattern; such a regex never matches.
    [[nodiscard]] bool isValid() const { return m_pattern != nullptr; }

    // The leftmost match at or after `from`.
    [[nodiscard]] std::optional<RegexMatch> firstMatch(const QString& text, qsizetype from = 0) const;
    // A match that begins exactly at `from`.
    [[nodiscard]] std::optional<RegexMatch> matchAt(const QString& text, qsizetype from) const;

private:
    [[nodiscard]] std::optional<RegexMatch> search(const QString& text, qsizetype from, bool anchored) const;
    // This thread's matcher for the pattern, or null when ICU cannot make one.
    [[nodiscard]] icu::RegexMatcher* threadMatcher() const;

    std::unique_ptr<icu::RegexPattern> m_pattern;
    size_t m_slot; // of the thread's matcher
};

} // namespace vantle::quickadd
