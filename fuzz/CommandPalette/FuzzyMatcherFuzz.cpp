#include "FeatureUI/CommandPalette/FuzzyMatcher.h"

#include <cstddef>
#include <cstdint>

using namespace vantle;

// Arbitrary UTF-16 (unpaired surrogates included), split into a query and a
// target at the first NUL: nothing may crash or read out of bounds, a match
// never needs more characters than the target has, and an empty query always
// scores 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const qsizetype split = text.indexOf(QChar(0));
    const QString query = split < 0 ? text : text.left(split);
    const QString target = split < 0 ? text : text.mid(split + 1);
    const FuzzyTarget preparedQuery(query);
    const FuzzyTarget preparedTarget(target);
    const std::optional<qint64> score = FuzzyMatcher::score(preparedQuery, preparedTarget);
    if (score && preparedQuery.length() > preparedTarget.length())
        __builtin_trap();
    if (preparedQuery.isEmpty() && score != 0)
        __builtin_trap();
    if (score != FuzzyMatcher::score(query, target))
        __builtin_trap();
    (void)FuzzyMatcher::rank(query, QList<FuzzyTarget> { preparedTarget, preparedQuery });
    return 0;
}
