#include "QuickAdd/TextNumbers_p.h"

#include <algorithm>
#include <array>

namespace vantle::quickadd {

std::optional<qint64> asciiInteger(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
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

bool containsWord(QStringView text, QStringView word, bool thenSpace)
{
    const qsizetype needed = word.size() + (thenSpace ? 1 : 0);
    for (qsizetype start = 0; start + needed <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < word.size() && foldedLetter(text[start + i]) == word[i].unicode())
            ++i;
        if (i == word.size() && (!thenSpace || text[start + i].isSpace()))
            return true;
    }
    return false;
}

bool containsMonthWord(QStringView text)
{
    static constexpr std::array<const char16_t*, 12> stems { u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct",
        u"nov", u"dec" };
    return std::any_of(stems.begin(), stems.end(), [&](const char16_t* stem) { return containsWord(text, QStringView(stem)); });
}

std::optional<qint64> checkedProduct(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        return std::nullopt;
    return result;
}

} // namespace vantle::quickadd
