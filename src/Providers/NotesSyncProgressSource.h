#pragma once

#include <QDateTime>

#include <optional>

namespace vantle {

// What the sync launcher learns of the notes store: when it was last
// written, and how many local changes still wait for upload.
class NotesSyncProgressSource
{
public:
    virtual ~NotesSyncProgressSource() = default;

    // None when it cannot be told.
    [[nodiscard]] virtual std::optional<QDateTime> lastStoreWrite() = 0;
    // Objects changed at or after `since` that are not uploaded yet; none
    // when the store cannot be read or queried.
    [[nodiscard]] virtual std::optional<qint64> pendingUploadCount(const QDateTime& since) = 0;
};

} // namespace vantle
