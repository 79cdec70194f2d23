/*
 * Cleans a list of tag names and removes repeats, keeping the first spelling.
 */
#include "CoreModels/ReminderTags.h"

#include "CoreModels/TextRules.h"

#include <QSet>

namespace vantle::ReminderTags {

QStringList normalized(const QStringList& tags)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& tag : tags) {
        QString name = TextRules::trimmed(tag);
        qsizetype hashes = 0;
        while (hashes < name.size() && name[hashes] == u'#')
            ++hashes;
        name = TextRules::trimmed(name.mid(hashes));
        if (name.isEmpty())
            continue;
        // The lower-cased key only decides repeats; the result keeps the spelling as typed.
        // "#Work", "work" and " # " give just "Work", the last being empty once stripped.
        const QString key = TextRules::lowercased(name);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result.append(name);
    }
    return result;
}

} // namespace vantle::ReminderTags
