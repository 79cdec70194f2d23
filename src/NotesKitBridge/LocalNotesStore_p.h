#pragma once

// What the files of `LocalNotesStore` share: a note's row, the write
// transaction, the lock-and-translate wrappers every read and write goes
// through, and the few helpers both the library's own code and its bodies'
// code call.

#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesDatabase_p.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "Platform/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

class NoteStoreProto;

namespace vantle {

VANTLE_DECLARE_LOG(lcNotesLibrary)

namespace detail {

// A new object identifier in the form the notes format uses.
QString newIdentifier();
// The current time as the library stores dates.
double now();
// The stored body a note data row holds: nothing when there is no row or no
// data; throws VantleError when the data does not inflate or parse.
std::optional<NoteStoreProto> storedBody(NotesDatabase& db, std::optional<qint64> dataKey);
NotesLibraryError attachmentFailure(const QString& what);

} // namespace detail

struct LocalNotesStore::NoteRow {
    qint64 key = 0;
    QString identifier;
    std::optional<qint64> folder;
    std::optional<qint64> account;
    std::optional<qint64> dataKey;
    bool locked = false;
    bool pinned = false;
};

// BEGIN IMMEDIATE on creation, ROLLBACK unless committed. Files written for
// attachments are removed again when the transaction does not commit.
class LocalNotesStore::Transaction
{
public:
    explicit Transaction(detail::NotesDatabase& db)
        : m_db(db)
    {
        m_db.exec("BEGIN IMMEDIATE");
    }
    ~Transaction()
    {
        if (m_committed)
            return;
        try {
            m_db.exec("ROLLBACK");
        } catch (const std::exception&) { }
        for (const QString& path : m_created) {
            if (QFileInfo(path).isDir())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        m_db.exec("COMMIT");
        m_committed = true;
    }
    void created(const QString& path) { m_created << path; }

private:
    detail::NotesDatabase& m_db;
    bool m_committed = false;
    QStringList m_created;
};

template<class F> auto LocalNotesStore::read(F&& body)
{
    const std::lock_guard guard(m_lock);
    try {
        return body();
    } catch (const NotesLibraryError&) {
        throw;
    } catch (const std::exception& error) {
        throw NotesLibraryError(NotesLibraryError::Kind::failed, QString::fromUtf8(error.what()));
    }
}

template<class F> auto LocalNotesStore::write(F&& body)
{
    using Result = decltype(body(std::declval<Transaction&>()));
    std::unique_lock guard(m_lock);
    if (!m_writable)
        throw NotesLibraryError::readOnlyLibrary();
    const auto run = [&]() -> Result {
        try {
            Transaction transaction(*m_db);
            if constexpr (std::is_void_v<Result>) {
                body(transaction);
                transaction.commit();
            } else {
                Result result = body(transaction);
                transaction.commit();
                return result;
            }
        } catch (const NotesLibraryError&) {
            throw;
        } catch (const detail::ReadOnlyDatabaseError&) {
            throw NotesLibraryError::readOnlyFile(m_path);
        } catch (const detail::BusyDatabaseError&) {
            throw;
        } catch (const std::exception& error) {
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QString::fromUtf8(error.what()));
        }
    };
    // Another program's transaction: waited for, then the write starts over.
    const auto runWhileBusy = [&]() -> Result {
        for (int attempt = 1;; ++attempt) {
            try {
                return run();
            } catch (const detail::BusyDatabaseError& busy) {
                if (attempt >= m_busyWaits.attempts)
                    throw NotesLibraryError(NotesLibraryError::Kind::failed,
                        QStringLiteral("another program kept the notes library locked (%1)").arg(QString::fromUtf8(busy.what())));
                qCInfo(lcNotesLibrary, "The notes library is locked by another program; trying again");
                if (m_busyWaits.retrying)
                    m_busyWaits.retrying(attempt + 1);
            }
        }
    };
    if constexpr (std::is_void_v<Result>) {
        runWhileBusy();
        guard.unlock();
        Q_EMIT changed();
    } else {
        Result result = runWhileBusy();
        guard.unlock();
        Q_EMIT changed();
        return result;
    }
}

} // namespace vantle
