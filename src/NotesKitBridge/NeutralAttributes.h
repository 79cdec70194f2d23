#pragma once

#include "CoreModels/NoteTable.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace vantle {

// The attributes of one stretch of a flattened note body, in a form that no
// editing framework owns. Every field may be absent; absent equals only absent.
struct NeutralAttributes {
    std::optional<qint64> paragraphStyle;
    std::optional<qint64> indent;
    std::optional<bool> blockQuote;
    std::optional<bool> checklistDone;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikethrough;
    std::optional<qint64> emphasis;
    std::optional<QString> link;
    std::optional<QString> attachmentIdentifier;
    std::optional<QString> attachmentUTI;
    std::optional<QString> newTableText;
    std::optional<QUrl> newFileURL;
    std::optional<NoteTable> table;
    std::optional<qint64> attachmentViewSize;

    // One entry per present field under its "NSK..." key; a table gives
    // "NSKTableRows" (a list of string lists), "NSKTableRowIDs" and
    // "NSKTableColumnIDs" (lists in which an absent identifier is a null value).
    [[nodiscard]] QVariantMap asDictionary() const;

    friend bool operator==(const NeutralAttributes&, const NeutralAttributes&) = default;
};

[[nodiscard]] size_t qHash(const NeutralAttributes& value, size_t seed = 0);

} // namespace vantle
