/*
 * Formats the field names, values and explanation of the undo-conflict sheet, each from its
 * argument alone.
 */
#include "FeatureUI/MainWindow/UndoConflictText.h"

#include <QCoreApplication>

namespace vantle::UndoConflictText {

QString fieldTitle(const QString& field)
{
    QString title = field.toLower();
    bool wordStart = true;
    for (QChar& c : title) {
        // Only white space starts a new word: "START time" becomes "Start Time", but "start-date"
        // becomes "Start-date".
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        if (wordStart)
            c = c.toUpper();
        wordStart = false;
    }
    return title;
}

QString fieldValue(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("\u2014") : value;
}

QString explanation(const QString& summary)
{
    // The summary is inserted after the lookup, because the context and the literal text with %1
    // form the translation key.
    return QCoreApplication::translate(
        "UndoConflictSheet", "%1 \u2014 the item was edited since then. Undoing now will overwrite that edit.")
        .arg(summary);
}

} // namespace vantle::UndoConflictText
