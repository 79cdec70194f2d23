/*
 * Completes a "#" list token at the end of a line: one step finds the token and ranks the names
 * that fit it, the other puts a chosen name in its place using the stored offset.
 */
#include "QuickAdd/ReminderListCompletion.h"

#include "CoreModels/TextRules.h"

#include <QHashFunctions>

namespace vantle {

std::optional<ReminderListCompletion> ReminderListCompletion::make(const QString& text, const QStringList& listNames)
{
    const qsizetype hash = text.lastIndexOf(u'#');
    if (hash < 0 || (hash > 0 && !text.at(hash - 1).isSpace()))
        return std::nullopt;
    // Spaces further in are allowed, so "#my li" can still complete to "My List".
    const QString partial = text.mid(hash + 1);
    if (std::any_of(partial.cbegin(), partial.cend(), TextRules::isLineBreak) || (!partial.isEmpty() && partial.at(0).isSpace()))
        return std::nullopt;

    const QString needle = partial.toLower();
    QStringList prefixed;
    QStringList containing;
    for (const QString& name : listNames) {
        if (name.isEmpty())
            continue;
        const QString lowered = name.toLower();
        // After a bare "#" the needle is empty and every non-empty name lands in this group.
        if (needle.isEmpty() || lowered.startsWith(needle))
            prefixed.append(name);
        else if (lowered.contains(needle))
            containing.append(name);
    }
    QStringList matches = prefixed + containing;
    // With "#work" typed, "Work" alone gives nothing, but "Work" beside "Homework" still gives
    // both.
    if (matches.isEmpty() || (matches.size() == 1 && matches.first().compare(partial, Qt::CaseInsensitive) == 0))
        return std::nullopt;
    return ReminderListCompletion { hash, text.size(), partial, std::move(matches) };
}

QString ReminderListCompletion::completing(const QString& name, const QString& text) const
{
    return text.left(std::clamp<qsizetype>(start, 0, text.size())) + u'#' + name + u' ';
}

size_t qHash(const ReminderListCompletion& value, size_t seed)
{
    return qHashMulti(seed, value.start, value.end, value.partial, value.matches);
}

} // namespace vantle
