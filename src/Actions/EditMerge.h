#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/VantleError.h"

#include <QStringList>

namespace vantle {

// An edit laid over the item as it is stored now, field by field: `base` is
// what the editor read, `mine` what it would save, `theirs` the stored item
// now. A field only `mine` changed takes its value; a field only `theirs`
// changed keeps the stored value, so another program's save is never undone
// unseen. Where both changed a field to different values it is a conflict:
// `merged` holds the stored value there, ready to be shown.
template<class Draft> struct EditMerge {
    Draft merged;
    QStringList conflicts; // the fields' names as a sentence says them ("title", "location")

    [[nodiscard]] bool clean() const { return conflicts.isEmpty(); }
};

[[nodiscard]] EditMerge<EventDraft> mergeEdit(const EventDraft& base, const EventDraft& mine, const EventDraft& theirs);
[[nodiscard]] EditMerge<ReminderDraft> mergeEdit(const ReminderDraft& base, const ReminderDraft& mine, const ReminderDraft& theirs);

// An edit refused because another program changed the same fields since the
// editor read the item; nothing was written.
class EditConflictError : public VantleError
{
public:
    EditConflictError(QString itemWord, QStringList fields);

    [[nodiscard]] const QStringList& fields() const { return m_fields; }
    [[nodiscard]] QString errorDescription() const override;

private:
    QString m_itemWord;
    QStringList m_fields;
};

} // namespace vantle
