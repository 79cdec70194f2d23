/*
 * Builds the log text of a NoteHTMLError from its reasons.
 */
#include "CoreModels/NoteHTMLError.h"

#include <QStringList>

namespace vantle {

QString NoteHTMLError::errorDescription() const
{
    QStringList names;
    // Walks the list of cases and not the set, because a QSet has no fixed order and the text
    // would vary.
    for (const auto reason : allCases<NoteComplexity::Reason>()) {
        if (m_reasons.contains(reason))
            names.append(rawValue(reason));
    }
    return QStringLiteral("The note can't be written as simple text (%1).").arg(names.join(QStringLiteral(", ")));
}

} // namespace vantle
