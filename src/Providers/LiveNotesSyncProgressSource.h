#pragma once

#include "Providers/NotesSyncProgressSource.h"

#include <QString>

#include <memory>
#include <mutex>

namespace vantle {

class NoteStoreReader;

// Store progress read from the notes database: the write-ahead log's date
// (else the database file's) and the reader's pending-upload count. The
// reader is opened on first need and kept once it opened; a failed opening
// is tried again at the next call. Safe to share between threads.
class LiveNotesSyncProgressSource final : public NotesSyncProgressSource
{
public:
    explicit LiveNotesSyncProgressSource(QString storePath);
    ~LiveNotesSyncProgressSource() override;

    [[nodiscard]] std::optional<QDateTime> lastStoreWrite() override;
    [[nodiscard]] std::optional<qint64> pendingUploadCount(const QDateTime& since) override;

private:
    [[nodiscard]] NoteStoreReader* reader();
    [[nodiscard]] static std::optional<QDateTime> modificationDate(const QString& path);

    QString m_storePath;
    std::mutex m_mutex;
    std::unique_ptr<NoteStoreReader> m_reader;
};

} // namespace vantle
