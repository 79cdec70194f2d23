/*
 * Turns a set of optional attributes into a string-keyed map and into a hash. Both list the fields
 * by hand, so a field added to the struct must be added in both places, while the defaulted
 * equality picks it up by itself. Absence stays distinct from false or zero in both results.
 */
#include "NotesKitBridge/NeutralAttributes.h"

#include <QHash>
#include <QVariantList>

namespace vantle {

namespace {

template<class T> size_t hashField(size_t seed, const std::optional<T>& field)
{
    // Presence is mixed in before the value, so an absent indent and an indent of 0 take different
    // paths: the first adds only false, the second true and then 0.
    seed = qHashMulti(seed, field.has_value());
    if (field)
        seed = qHashMulti(seed, *field);
    return seed;
}

QVariantList identifierList(const NoteTable::IDList& ids)
{
    QVariantList list;
    list.reserve(ids.size());
    // Absent identifiers keep their slot, so entry i still belongs to row or column i.
    for (const auto& id : ids)
        list.append(id ? QVariant(*id) : QVariant());
    return list;
}

} // namespace

QVariantMap NeutralAttributes::asDictionary() const
{
    QVariantMap map;
    auto put = [&map](const char* key, const auto& field) {
        // A present false is still written: `bold` set to false gives "NSKBold" = false, an absent
        // one no key.
        if (field)
            map.insert(QString::fromLatin1(key), QVariant::fromValue(*field));
    };
    put("NSKParagraphStyle", paragraphStyle);
    put("NSKIndent", indent);
    put("NSKBlockQuote", blockQuote);
    put("NSKChecklistDone", checklistDone);
    put("NSKBold", bold);
    put("NSKItalic", italic);
    put("NSKUnderline", underline);
    put("NSKStrikethrough", strikethrough);
    put("NSKEmphasis", emphasis);
    put("NSKLink", link);
    put("NSKAttachmentIdentifier", attachmentIdentifier);
    put("NSKAttachmentUTI", attachmentUTI);
    put("NSKNewTableText", newTableText);
    put("NSKNewFileURL", newFileURL);
    if (table) {
        QVariantList rows;
        for (const auto& row : table->rows())
            rows.append(QVariant(row));
        map.insert(QStringLiteral("NSKTableRows"), rows);
        map.insert(QStringLiteral("NSKTableRowIDs"), identifierList(table->rowIDs()));
        map.insert(QStringLiteral("NSKTableColumnIDs"), identifierList(table->columnIDs()));
    }
    put("NSKAttachmentViewSize", attachmentViewSize);
    return map;
}

size_t qHash(const NeutralAttributes& value, size_t seed)
{
    // The seed runs through the fields in a fixed order, so bold alone and italic alone feed
    // different sequences.
    seed = hashField(seed, value.paragraphStyle);
    seed = hashField(seed, value.indent);
    seed = hashField(seed, value.blockQuote);
    seed = hashField(seed, value.checklistDone);
    seed = hashField(seed, value.bold);
    seed = hashField(seed, value.italic);
    seed = hashField(seed, value.underline);
    seed = hashField(seed, value.strikethrough);
    seed = hashField(seed, value.emphasis);
    seed = hashField(seed, value.link);
    seed = hashField(seed, value.attachmentIdentifier);
    seed = hashField(seed, value.attachmentUTI);
    seed = hashField(seed, value.newTableText);
    seed = hashField(seed, value.newFileURL);
    seed = hashField(seed, value.table);
    seed = hashField(seed, value.attachmentViewSize);
    return seed;
}

} // namespace vantle
