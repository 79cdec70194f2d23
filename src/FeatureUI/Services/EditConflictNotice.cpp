/*
 * Builds the sentences an editor shows when an item was changed or deleted elsewhere during
 * editing.
 */
#include "FeatureUI/Services/EditConflictNotice.h"

#include <QStringList>

namespace vantle {

QString editConflictNotice(const QString& itemWord, const QList<ConflictingField>& fields)
{
    // The other app's text on one line, cut short where it is long.
    const auto quoted = [](const QString& text) {
        // The limit counts the ellipsis but not the quotation marks: 61 characters become 59 plus
        // the ellipsis.
        constexpr qsizetype kMax = 60;
        const QString line = text.simplified();
        return QStringLiteral("\u201C") + (line.size() > kMax ? line.left(kMax - 1) + QStringLiteral("\u2026") : line)
            + QStringLiteral("\u201D");
    };
    QStringList values;
    // A title changed to Lunch reads: title “Lunch”. A field without text is named alone.
    for (const ConflictingField& field : fields)
        values << (field.theirs ? field.name + QLatin1Char(' ') + quoted(*field.theirs) : field.name);
    // Both arguments go in with one call, so a "%1" inside the other app's text is not replaced in
    // turn.
    return QStringLiteral("Another app changed this %1 meanwhile: its %2. "
                          "What you wrote is kept here: Save writes it over the other app's, Cancel keeps theirs.")
        .arg(itemWord, values.join(QStringLiteral(", ")));
}

QString deletedMeanwhileNotice(const QString& itemWord)
{
    return QStringLiteral("This %1 was deleted in another app while you were editing it. "
                          "Save as New keeps what you wrote as a new %1.")
        .arg(itemWord);
}

} // namespace vantle
