#include "FeatureUI/CommandPalette/FuzzyMatcher.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ustring.h>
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
QString lowerEachScalar(const QString& text)
{
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    QString lowered;
    lowered.reserve(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 scalar = 0;
        U16_NEXT(units, i, length, scalar);
        UChar buffer[8];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t written = u_strToLower(buffer, 8, units + start, i - start, "", &status);
        if (U_SUCCESS(status))
            lowered.append(reinterpret_cast<const QChar*>(buffer), written);
        else
            lowered.append(reinterpret_cast<const QChar*>(units + start), i - start);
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

QString decomposed(QStringView cluster)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return cluster.toString();
    const icu::UnicodeString source(false, reinterpret_cast<const UChar*>(cluster.utf16()), static_cast<int32_t>(cluster.size()));
    const icu::UnicodeString result = nfd->normalize(source, status);
    if (U_FAILURE(status))
        return cluster.toString();
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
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
    m_ascii = false;
    const QString lowered = lowerEachScalar(text);
    icu::BreakIterator* iterator = characterIterator();
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(lowered.utf16()), static_cast<int32_t>(lowered.size()));
    QList<int32_t> breaks { 0 };
    if (iterator) {
        iterator->setText(unicode);
        for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
            breaks.append(end);
        // The iterator keeps no pointer into the text past this call.
        iterator->setText(icu::UnicodeString());
    } else {
        for (int32_t i = 1; i <= unicode.length(); ++i)
            breaks.append(i);
    }
    m_folded.reserve(lowered.size());
    for (qsizetype i = 1; i < breaks.size(); ++i) {
        m_folded.append(decomposed(QStringView(lowered).mid(breaks[i - 1], breaks[i] - breaks[i - 1])));
        m_bounds.append(m_folded.size());
    }
}

QStringView FuzzyTarget::character(qsizetype index) const
{
    if (m_ascii)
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
    const bool ascii = query.m_ascii && target.m_ascii;
    const auto equal = [&](qsizetype qi, qsizetype ti) {
        if (ascii)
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
        if (ascii ? (target.m_folded[i - 1] == u' ' || target.m_folded[i - 1] == u'-') : isSeparator(target.character(i - 1)))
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
