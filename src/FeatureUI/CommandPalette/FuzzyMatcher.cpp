#include "FeatureUI/CommandPalette/FuzzyMatcher.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace vantle {

namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80 && c != u'\r'; });
}

// Every scalar lower-cased on its own: the full mapping without context, so a
// capital sigma is always σ, never the final form a word end would give.
// Without context the full mapping is one scalar for one, but for the
// capital I with dot above (i and a combining dot).
QString lowerEachScalar(const QString& text)
{
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    QString lowered;
    lowered.reserve(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 scalar = 0;
        U16_NEXT(units, i, length, scalar);
        if (scalar == 0x0130) {
            lowered.append(u"i\u0307");
            continue;
        }
        const UChar32 lower = scalar < 0x80 ? (scalar >= u'A' && scalar <= u'Z' ? scalar + 32 : scalar) : u_tolower(scalar);
        if (U_IS_BMP(lower)) {
            lowered.append(QChar(char16_t(lower)));
        } else {
            lowered.append(QChar(char16_t(U16_LEAD(lower))));
            lowered.append(QChar(char16_t(U16_TRAIL(lower))));
        }
    }
    return lowered;
}

// One character iterator per thread: making one is far costlier than a match.
icu::BreakIterator* characterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// The canonical composition: two texts are canonically equivalent exactly
// when their compositions are equal, and composing leaves most text (and
// every precomposed letter) one code unit a character.
QString composed(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toString();
    const icu::UnicodeString source(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    if (nfc->isNormalized(source, status) && U_SUCCESS(status))
        return text.toString();
    status = U_ZERO_ERROR;
    const icu::UnicodeString result = nfc->normalize(source, status);
    if (U_FAILURE(status))
        return text.toString();
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

// Code units that always stand alone as one character, whatever their
// neighbours: no combining marks, joiners, surrogates, jamo, carriage return
// or other characters that join a cluster. A text of only these needs no
// break iterator.
bool standsAlone(char16_t c)
{
    return (c < 0x0300 && c != u'\r') || (c >= 0x0370 && c <= 0x0482) || (c >= 0x048A && c <= 0x052F) || (c >= 0x2010 && c <= 0x2027)
        || (c >= 0x4E00 && c <= 0x9FFF);
}

bool isSeparator(QStringView character)
{
    return character == u" " || character == u"-";
}

} // namespace

FuzzyTarget::FuzzyTarget(const QString& text)
{
    if (isAscii(text)) {
        m_folded = text.toLower();
        return;
    }
    const QString lowered = composed(lowerEachScalar(text));
    if (std::all_of(lowered.cbegin(), lowered.cend(), [](QChar c) { return standsAlone(c.unicode()); })) {
        m_folded = lowered;
        return;
    }
    m_unitPerCharacter = false;
    icu::BreakIterator* iterator = characterIterator();
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(lowered.utf16()), static_cast<int32_t>(lowered.size()));
    QList<int32_t> breaks { 0 };
    if (iterator) {
        iterator->setText(unicode);
        for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
            breaks.append(end);
        // The iterator keeps a reference to its text: leave it on one that
        // outlives every call, not on this call's (or a temporary).
        static const icu::UnicodeString nothing;
        iterator->setText(nothing);
    } else {
        for (int32_t i = 1; i <= unicode.length(); ++i)
            breaks.append(i);
    }
    m_folded.reserve(lowered.size());
    for (qsizetype i = 1; i < breaks.size(); ++i) {
        // A character of a composed text, cut where characters begin, is
        // composed itself.
        m_folded.append(QStringView(lowered).mid(breaks[i - 1], breaks[i] - breaks[i - 1]));
        m_bounds.append(m_folded.size());
    }
}

QStringView FuzzyTarget::character(qsizetype index) const
{
    if (m_unitPerCharacter)
        return QStringView(m_folded).mid(index, 1);
    return QStringView(m_folded).mid(m_bounds[index], m_bounds[index + 1] - m_bounds[index]);
}

std::optional<qint64> FuzzyMatcher::score(const QString& query, const QString& target)
{
    return score(FuzzyTarget(query), FuzzyTarget(target));
}

std::optional<qint64> FuzzyMatcher::score(const FuzzyTarget& query, const FuzzyTarget& target)
{
    const qsizetype q = query.length();
    const qsizetype t = target.length();
    if (q == 0)
        return 0;
    if (t == 0 || q > t)
        return std::nullopt;
    const bool units = query.m_unitPerCharacter && target.m_unitPerCharacter;
    const auto equal = [&](qsizetype qi, qsizetype ti) {
        if (units)
            return query.m_folded[qi] == target.m_folded[ti];
        return query.character(qi) == target.character(ti);
    };

    qint64 points = 0;
    qsizetype next = 0;
    qsizetype lastMatched = -1;
    if (equal(0, 0)) {
        points = 4;
        next = 1;
        lastMatched = 0;
    }
    for (qsizetype i = 1; i < t && next < q; ++i) {
        if (!equal(next, i))
            continue;
        qint64 gain = lastMatched == i - 1 ? 5 : 1;
        if (units ? (target.m_folded[i - 1] == u' ' || target.m_folded[i - 1] == u'-') : isSeparator(target.character(i - 1)))
            gain += 3;
        points += gain;
        ++next;
        lastMatched = i;
    }
    if (next < q)
        return std::nullopt;
    return points * 100 - std::max<qint64>(0, t - q);
}

QList<qsizetype> FuzzyMatcher::rank(const QString& query, const QList<FuzzyTarget>& targets)
{
    QList<qsizetype> positions;
    if (query.isEmpty()) {
        positions.reserve(targets.size());
        for (qsizetype i = 0; i < targets.size(); ++i)
            positions.append(i);
        return positions;
    }
    const FuzzyTarget prepared(query);
    QList<std::pair<qint64, qsizetype>> kept;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (const std::optional<qint64> points = score(prepared, targets[i]))
            kept.append({ *points, i });
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    positions.reserve(kept.size());
    for (const auto& entry : kept)
        positions.append(entry.second);
    return positions;
}

} // namespace vantle
