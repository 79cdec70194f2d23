/*
 * Tells how recently the notes store was written and how many uploads still wait in it. The write
 * date comes from file metadata alone, without the lock or the reader, while the count goes
 * through a database reader kept behind the mutex. A missing file gives no date, and a reader that
 * fails to open or to count gives no number, so these failures reach the caller as nullopt.
 */
#include "Providers/LiveNotesSyncProgressSource.h"

#include "NotesStoreReader/NoteStoreReader.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace vantle {

LiveNotesSyncProgressSource::LiveNotesSyncProgressSource(QString storePath)
    : m_storePath(std::move(storePath))
{ }

LiveNotesSyncProgressSource::~LiveNotesSyncProgressSource() = default;

std::optional<QDateTime> LiveNotesSyncProgressSource::lastStoreWrite()
{
    // The log has a fixed name whatever the database file is called: it is
    // where every write lands first, so its date is the freshest one.
    const QString log = QFileInfo(m_storePath).dir().filePath(QStringLiteral("NoteStore.sqlite-wal"));
    if (auto date = modificationDate(log))
        return date;
    return modificationDate(m_storePath);
}

std::optional<qint64> LiveNotesSyncProgressSource::pendingUploadCount(const QDateTime& since)
{
    // Held through the query as well as the lookup: reader() fills m_reader without locking, and
    // callers on several threads share that one reader.
    std::lock_guard lock(m_mutex);
    auto* store = reader();
    if (!store)
        return std::nullopt;
    try {
        return store->pendingUploadCount(since);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

NoteStoreReader* LiveNotesSyncProgressSource::reader()
{
    if (!m_reader) {
        try {
            m_reader = std::make_unique<NoteStoreReader>(m_storePath);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return m_reader.get();
}

std::optional<QDateTime> LiveNotesSyncProgressSource::modificationDate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const auto date = info.lastModified();
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace vantle
