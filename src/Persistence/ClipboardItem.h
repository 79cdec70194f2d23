#pragma once

#include "CoreModels/Hashing.h"
#include "Persistence/ClipboardKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// One clip as the history lists it; the payload is read separately.
struct ClipboardItem {
    qint64 id = 0;
    ClipboardKind kind = ClipboardKind::text;
    QString text;
    std::optional<QByteArray> thumbnail;
    std::optional<QString> sourceAppName;
    std::optional<QString> sourceBundleID;
    bool isPinned = false;
    QDateTime copiedAt;
    std::optional<qint64> pinOrder; // smaller first among pinned clips
    std::optional<QDateTime> editedAt;

    friend bool operator==(const ClipboardItem&, const ClipboardItem&) = default;
};

inline size_t qHash(const ClipboardItem& value, size_t seed = 0)
{
    return HashBuilder(seed)
        .addAll(value.id, value.kind, value.text, value.thumbnail, value.sourceAppName, value.sourceBundleID, value.isPinned,
            value.copiedAt, value.pinOrder, value.editedAt)
        .value();
}

} // namespace vantle
