#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// What an editor says after a save refused because another program changed
// the same fields: the user's text stays in the field, the other program's
// value is named beside it, and one more Save decides.
struct ConflictingField {
    QString name; // as a sentence says it ("title", "notes")
    std::optional<QString> theirs; // the other program's text; none for a field that is not text
};

// "Another app changed this <item> meanwhile: its title “…”. What you wrote
// is kept here: Save writes it over the other app's, Cancel keeps theirs."
[[nodiscard]] QString editConflictNotice(const QString& itemWord, const QList<ConflictingField>& fields);

// The item was deleted meanwhile: what was written can be saved as a new one.
[[nodiscard]] QString deletedMeanwhileNotice(const QString& itemWord);

} // namespace vantle
