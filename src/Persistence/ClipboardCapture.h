#pragma once

#include "CoreModels/Hashing.h"
#include "Persistence/ClipboardKind.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantle {

// What the capture hands to ClipboardStore::record: one distinct content,
// identified by the hash the capture computed.
struct ClipboardCapture {
    ClipboardKind kind = ClipboardKind::text;
    QString contentHash;
    QString text; // for a link, its address
    std::optional<QByteArray> payload;
    std::optional<QString> payloadType;
    std::optional<QByteArray> thumbnail;
    std::optional<QString> sourceAppName;
    std::optional<QString> sourceBundleID;

    friend bool operator==(const ClipboardCapture&, const ClipboardCapture&) = default;
};

inline size_t qHash(const ClipboardCapture& value, size_t seed = 0)
{
    return HashBuilder(seed)
        .addAll(value.kind, value.contentHash, value.text, value.payload, value.payloadType, value.thumbnail, value.sourceAppName,
            value.sourceBundleID)
        .value();
}

} // namespace vantle
