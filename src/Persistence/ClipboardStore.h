#pragma once

#include "Persistence/ClipboardCapture.h"
#include "Persistence/ClipboardItem.h"
#include "Persistence/ClipboardLinkToPreview.h"
#include "Persistence/ClipboardPayload.h"

#include <QDateTime>
#include <QList>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class AppDatabase;
class DatabasePool;

// The clipboard history: one row per distinct content hash, at most
// kHistoryLimit unpinned rows after each record (pinned rows never trimmed),
// a newly pinned clip before every earlier one. No change notification: the
// caller reloads after each write.
class ClipboardStore
{
public:
    static constexpr int kHistoryLimit = 500;

    explicit ClipboardStore(const AppDatabase& database);

    // Inserts or refreshes the row for the capture's hash, trims, and returns
    // the row id (also when the trim removed that row).
    QCoro::Task<qint64> record(ClipboardCapture capture, QDateTime at);
    // Newest copy first; pinned clips are arranged by the caller.
    QCoro::Task<QList<ClipboardItem>> items();
    // Whether a row holds this content hash.
    QCoro::Task<bool> holds(QString contentHash);
    QCoro::Task<std::optional<ClipboardPayload>> payload(qint64 id);
    QCoro::Task<QList<ClipboardLinkToPreview>> linksAwaitingPreview();
    QCoro::Task<void> setLinkPreview(std::optional<QByteArray> thumbnail, qint64 id, QDateTime at);
    QCoro::Task<void> setPinned(bool pinned, qint64 id);
    // Pinned ids in the given order first, then the other pinned ones as they were.
    QCoro::Task<void> reorderPinned(QList<qint64> ids);
    QCoro::Task<void> markCopied(qint64 id, QDateTime at);
    QCoro::Task<void> remove(qint64 id);
    QCoro::Task<void> remove(QList<qint64> ids);
    // Edits a text clip; another clip already holding the new content goes.
    QCoro::Task<void> updateText(QString text, QString contentHash, qint64 id, QDateTime at);

private:
    std::shared_ptr<DatabasePool> m_writer;
};

} // namespace vantle
