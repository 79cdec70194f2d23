#include "Actions/EditMerge.h"

#include "CoreModels/DraftFields.h"

namespace vantle {

namespace {

// Lays each field over the stored value: a field only `mine` changed takes
// its value, one both changed to different values is a conflict.
template<class Draft> EditMerge<Draft> merged(const Draft& base, const Draft& mine, const Draft& theirs)
{
    EditMerge<Draft> result { theirs, {} };
    // A field's members are a tuple of references (std::tie), so the merged
    // draft's tuple is taken by value and assigning to it writes the members.
    forEachDraftField(
        [&](const char* name, const auto& was, const auto& wanted, auto mergedMembers) {
            if (wanted == was || wanted == mergedMembers)
                return;
            if (mergedMembers == was)
                mergedMembers = wanted;
            else
                result.conflicts << QString::fromLatin1(name);
        },
        base, mine, result.merged);
    return result;
}

QString listed(const QStringList& words)
{
    if (words.size() < 2)
        return words.value(0);
    return QStringList(words.begin(), words.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + words.last();
}

} // namespace

EditMerge<EventDraft> mergeEdit(const EventDraft& base, const EventDraft& mine, const EventDraft& theirs)
{
    return merged(base, mine, theirs);
}

EditMerge<ReminderDraft> mergeEdit(const ReminderDraft& base, const ReminderDraft& mine, const ReminderDraft& theirs)
{
    return merged(base, mine, theirs);
}

EditConflictError::EditConflictError(QString itemWord, QStringList fields)
    : m_itemWord(std::move(itemWord))
    , m_fields(std::move(fields))
{ }

QString EditConflictError::errorDescription() const
{
    return QStringLiteral("Another app changed the %1 of this %2 while you were editing it. "
                          "Nothing was saved: check what it changed and save again.")
        .arg(listed(m_fields), m_itemWord);
}

} // namespace vantle
