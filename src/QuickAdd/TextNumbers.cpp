/*
 * Reads numbers and looks for words in typed text without the cost of a pattern. The word searches
 * share one letter folding and act as filters: a miss means a pattern need not run, while a hit
 * proves nothing yet. The number readers give no result instead of a wrapped value when 64 bits
 * are too few.
 */
#include "QuickAdd/TextNumbers_p.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vantle::quickadd {

std::optional<qint64> asciiInteger(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Both steps need the check: 9223372036854775807 still fits, while the same number ending
        // in 8 passes the multiplication and overflows in the addition.
        if (__builtin_mul_overflow(value, qint64(10), &value) || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value))
            return std::nullopt;
    }
    return value;
}

bool hasAsciiDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

namespace {

// Maps one UTF-16 unit to one unit, so positions in the text stay valid while comparing.
char16_t foldedLetter(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return static_cast<char16_t>(u + (u'a' - u'A'));
    if (u == 0x017F)
        return u's';
    if (u == 0x212A)
        return u'k';
    return u;
}

} // namespace

// Looks at no boundary before the word, so "flat tyre" passes for "at" with a space after it; the
// pattern has to settle that.
bool containsWord(QStringView text, QStringView word, bool thenSpace)
{
    if (word.isEmpty())
        return !thenSpace || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    // Counting the required space here keeps the look at the character after the word inside the
    // text: "meet at" has no room for "at" plus a space.
    const qsizetype needed = word.size() + (thenSpace ? 1 : 0);
    const char16_t first = word[0].unicode();
    for (qsizetype start = 0; start + needed <= text.size(); ++start) {
        // Most positions fail on the first letter: only there is the rest compared.
        if (foldedLetter(text[start]) != first)
            continue;
        qsizetype i = 1;
        while (i < word.size() && foldedLetter(text[start + i]) == word[i].unicode())
            ++i;
        if (i == word.size() && (!thenSpace || text[start + i].isSpace()))
            return true;
    }
    return false;
}

namespace {

// Whether any of the three-letter stems (ASCII lower case) is in the text,
// in one pass over it rather than one per stem.
template<size_t N> bool containsAnyStem(QStringView text, const std::array<std::u16string_view, N>& stems)
{
    for (qsizetype start = 0; start + 3 <= text.size(); ++start) {
        const char16_t a = foldedLetter(text[start]);
        if (a < u'a' || a > u'z')
            continue;
        const char16_t b = foldedLetter(text[start + 1]);
        const char16_t c = foldedLetter(text[start + 2]);
        for (const std::u16string_view stem : stems) {
            if (stem[0] == a && stem[1] == b && stem[2] == c)
                return true;
        }
    }
    return false;
}

} // namespace

// Stems match anywhere, even inside other words: "market" passes because of "mar".
bool containsMonthWord(QStringView text)
{
    static constexpr std::array<std::u16string_view, 12> stems { u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep",
        u"oct", u"nov", u"dec" };
    return containsAnyStem(text, stems);
}

bool containsWeekdayWord(QStringView text)
{
    static constexpr std::array<std::u16string_view, 7> stems { u"sun", u"mon", u"tue", u"wed", u"thu", u"fri", u"sat" };
    return containsAnyStem(text, stems);
}

std::optional<qint64> countValue(QStringView text)
{
    if (const std::optional<qint64> digits = asciiInteger(text))
        return digits;
    // The order carries the values: "a" and "an" are 1, and from "one" on the value is the index
    // less one, so "twelve" at index 13 gives 12.
    static constexpr std::array<std::u16string_view, 14> words { u"a", u"an", u"one", u"two", u"three", u"four", u"five", u"six", u"seven",
        u"eight", u"nine", u"ten", u"eleven", u"twelve" };
    for (size_t i = 0; i < words.size(); ++i) {
        if (text.compare(QStringView(words[i]), Qt::CaseInsensitive) == 0)
            return i < 2 ? 1 : static_cast<qint64>(i) - 1;
    }
    return std::nullopt;
}

std::optional<qint64> checkedProduct(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        return std::nullopt;
    return result;
}

} // namespace vantle::quickadd
