/*
 * Keeps the clipboard history in the clipboard_items table, with every read and write running as a
 * lambda or statement handed to one shared database pool. Steps that depend on each other, such as
 * insert and trim, share a single asyncWrite call. The coroutines hold their own copy of the pool
 * pointer and take arguments by value, so a suspended call does not lean on the caller's
 * variables. Rows are tied together by two keys: the content hash decides whether a copy is new,
 * and the row id addresses it afterwards.
 */
#include "Persistence/ClipboardStore.h"

#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"

#include <QSet>
#include <QStringList>

namespace vantle {

namespace {

// Runs one statement in its own write transaction.
QCoro::Task<void> writeOne(std::shared_ptr<DatabasePool> pool, QString sql, QList<SqlValue> arguments)
{
    auto pending0 = pool->asyncWrite([sql, arguments](DatabaseConnection& db) { db.execute(sql, arguments); });
    co_await std::move(pending0);
}

} // namespace

ClipboardStore::ClipboardStore(const AppDatabase& database)
    : m_writer(database.writer())
{ }

// Copying known content again updates its row in place, so the id, the pin, the pin order and the
// preview check time survive. The conflict clause relies on content_hash being unique in the
// table.
QCoro::Task<qint64> ClipboardStore::record(ClipboardCapture capture, QDateTime at)
{
    const auto pool = m_writer;
    auto pending1 = pool->asyncWrite([capture, at](DatabaseConnection& db) {
        // COALESCE keeps the stored thumbnail when the new capture brings none; otherwise copying
        // a link again would erase its fetched preview, and linksAwaitingPreview would not list it
        // again.
        db.execute(QStringLiteral("INSERT INTO clipboard_items\n"
                                  "    (kind, content_hash, text, payload, payload_type, thumbnail, source_app_name, source_bundle_id, "
                                  "is_pinned, copied_at)\n"
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)\n"
                                  "ON CONFLICT(content_hash) DO UPDATE SET\n"
                                  "    kind = excluded.kind,\n"
                                  "    text = excluded.text,\n"
                                  "    payload = excluded.payload,\n"
                                  "    payload_type = excluded.payload_type,\n"
                                  "    thumbnail = COALESCE(excluded.thumbnail, clipboard_items.thumbnail),\n"
                                  "    source_app_name = excluded.source_app_name,\n"
                                  "    source_bundle_id = excluded.source_bundle_id,\n"
                                  "    copied_at = excluded.copied_at"),
            { rawValue(capture.kind), capture.contentHash, capture.text, capture.payload, capture.payloadType, capture.thumbnail,
                capture.sourceAppName, capture.sourceBundleID, at });
        // Looked up by hash because the statement above may have updated an existing row instead
        // of inserting one. It has to run before the trim, which can delete this very row.
        const auto row = db.queryOne(QStringLiteral("SELECT id FROM clipboard_items WHERE content_hash = ?"), { capture.contentHash });
        const qint64 id = row ? row->integer(QStringLiteral("id")) : 0;
        // With 500 unpinned rows and one new one, the oldest of the 501 goes, and equal times are
        // settled by the higher id. Pinned rows neither count towards the limit nor get deleted. A
        // capture dated earlier than all 500 others is itself the row removed.
        db.execute(QStringLiteral("DELETE FROM clipboard_items\n"
                                  "WHERE is_pinned = 0 AND id NOT IN (\n"
                                  "    SELECT id FROM clipboard_items WHERE is_pinned = 0 ORDER BY copied_at DESC, id DESC LIMIT ?\n"
                                  ")"),
            { kHistoryLimit });
        return id;
    });
    co_return co_await std::move(pending1);
}

QCoro::Task<QList<ClipboardItem>> ClipboardStore::items()
{
    const auto pool = m_writer;
    auto pending2 = pool->asyncRead([](DatabaseConnection& db) {
        QList<ClipboardItem> items;
        for (const DatabaseRow& row : db.query(QStringLiteral(
                 "SELECT id, kind, text, thumbnail, source_app_name, source_bundle_id, is_pinned, copied_at, pin_order, edited_at\n"
                 "FROM clipboard_items\n"
                 "ORDER BY copied_at DESC, id DESC"))) {
            const auto kind = fromRawValue<ClipboardKind>(row.text(QStringLiteral("kind")));
            // A row whose kind has no matching enum case is left out of the list but stays in the
            // table.
            if (!kind)
                continue;
            items.append(ClipboardItem { row.integer(QStringLiteral("id")), *kind, row.text(QStringLiteral("text")),
                row.optionalBlob(QStringLiteral("thumbnail")), row.optionalText(QStringLiteral("source_app_name")),
                row.optionalText(QStringLiteral("source_bundle_id")), row.boolean(QStringLiteral("is_pinned")),
                row.date(QStringLiteral("copied_at")), row.optionalInteger(QStringLiteral("pin_order")),
                row.optionalDate(QStringLiteral("edited_at")) });
        }
        return items;
    });
    co_return co_await std::move(pending2);
}

QCoro::Task<bool> ClipboardStore::holds(QString contentHash)
{
    const auto pool = m_writer;
    auto reading = pool->asyncRead([contentHash](DatabaseConnection& db) {
        return db.queryOne(QStringLiteral("SELECT 1 FROM clipboard_items WHERE content_hash = ?"), { contentHash }).has_value();
    });
    co_return co_await std::move(reading);
}

// Gives nullopt for an unknown id and also for a row lacking either the data or its type. A clip
// edited through updateText is in that second group, since the edit clears both columns.
QCoro::Task<std::optional<ClipboardPayload>> ClipboardStore::payload(qint64 id)
{
    const auto pool = m_writer;
    auto pending3 = pool->asyncRead([id](DatabaseConnection& db) -> std::optional<ClipboardPayload> {
        const auto row = db.queryOne(QStringLiteral("SELECT payload, payload_type FROM clipboard_items WHERE id = ?"), { id });
        if (!row)
            return std::nullopt;
        auto data = row->optionalBlob(QStringLiteral("payload"));
        auto type = row->optionalText(QStringLiteral("payload_type"));
        if (!data || !type)
            return std::nullopt;
        return ClipboardPayload { *data, *type };
    });
    co_return co_await std::move(pending3);
}

// The check time, not the thumbnail, decides whether a link is listed, so a link that was tried
// without getting a picture does not come back here.
QCoro::Task<QList<ClipboardLinkToPreview>> ClipboardStore::linksAwaitingPreview()
{
    const auto pool = m_writer;
    auto pending4 = pool->asyncRead([](DatabaseConnection& db) {
        QList<ClipboardLinkToPreview> links;
        for (const DatabaseRow& row : db.query(QStringLiteral("SELECT id, text FROM clipboard_items\n"
                                                              "WHERE kind = 'link' AND preview_checked_at IS NULL\n"
                                                              "ORDER BY copied_at DESC, id DESC")))
            links.append({ row.integer(QStringLiteral("id")), row.text(QStringLiteral("text")) });
        return links;
    });
    co_return co_await std::move(pending4);
}

// Stamps the check time even when there is no thumbnail, which takes the link off the
// linksAwaitingPreview list. Unlike record, this replaces the stored thumbnail even with an empty
// one. The kind test leaves other clips untouched.
QCoro::Task<void> ClipboardStore::setLinkPreview(std::optional<QByteArray> thumbnail, qint64 id, QDateTime at)
{
    const QString sql = QStringLiteral("UPDATE clipboard_items SET thumbnail = ?, preview_checked_at = ? WHERE id = ? AND kind = 'link'");
    const QList<SqlValue> arguments { thumbnail, at, id };
    auto pending5 = writeOne(m_writer, sql, arguments);
    co_await std::move(pending5);
}

// Unpinning clears pin_order as well, so a later pin is placed afresh. The unpinned row counts
// towards the history limit from the next record on.
QCoro::Task<void> ClipboardStore::setPinned(bool pinned, qint64 id)
{
    if (!pinned) {
        const QString sql = QStringLiteral("UPDATE clipboard_items SET is_pinned = 0, pin_order = NULL WHERE id = ?");
        const QList<SqlValue> arguments { id };
        auto pending6 = writeOne(m_writer, sql, arguments);
        co_await std::move(pending6);
        co_return;
    }
    const auto pool = m_writer;
    auto pending7 = pool->asyncWrite([id](DatabaseConnection& db) {
        // A clip that is already pinned keeps its place; without this check, pinning it again
        // would move it to the front. Reading and updating in one write keeps the smallest order
        // valid until it is used.
        const auto current = db.queryOne(QStringLiteral("SELECT is_pinned FROM clipboard_items WHERE id = ?"), { id });
        if (current && current->boolean(QStringLiteral("is_pinned")))
            return;
        const auto smallest = db.queryOne(QStringLiteral("SELECT MIN(pin_order) AS smallest FROM clipboard_items WHERE is_pinned = 1"));
        // MIN over no pinned rows yields a row holding NULL, so a missing value has to be handled
        // as well as a missing row.
        const std::optional<qint64> minimum = smallest ? smallest->optionalInteger(QStringLiteral("smallest")) : std::nullopt;
        // Going below the smallest value puts the clip first without renumbering the others: with
        // orders 0, 1 and 2 the new one gets -1, and the next gets -2. The first pin gets 0.
        const qint64 order = minimum ? *minimum - 1 : 0;
        db.execute(QStringLiteral("UPDATE clipboard_items SET is_pinned = 1, pin_order = ? WHERE id = ?"), { order, id });
    });
    co_await std::move(pending7);
}

// Tolerates a list that is out of date. With 7, 4, 9 pinned in that order and ids 9, 5, 9 given,
// the unpinned 5 and the repeated 9 are skipped, and 7 and 4 follow in their old order: 9, 7, 4
// get 0, 1, 2.
QCoro::Task<void> ClipboardStore::reorderPinned(QList<qint64> ids)
{
    const auto pool = m_writer;
    auto pending8 = pool->asyncWrite([ids](DatabaseConnection& db) {
        QList<qint64> present;
        for (const DatabaseRow& row :
            db.query(QStringLiteral("SELECT id FROM clipboard_items WHERE is_pinned = 1 ORDER BY pin_order ASC, copied_at DESC, id DESC")))
            present.append(row.integer(QStringLiteral("id")));
        const QSet<qint64> pinned(present.begin(), present.end());
        QList<qint64> order;
        QSet<qint64> placed;
        for (qint64 id : ids) {
            if (pinned.contains(id) && !placed.contains(id)) {
                order.append(id);
                placed.insert(id);
            }
        }
        for (qint64 id : present) {
            if (!placed.contains(id))
                order.append(id);
        }
        // Renumbering from 0 also removes the negative orders that setPinned hands out.
        for (qsizetype i = 0; i < order.size(); ++i)
            db.execute(QStringLiteral("UPDATE clipboard_items SET pin_order = ? WHERE id = ?"), { qint64(i), order.at(i) });
    });
    co_await std::move(pending8);
}

// The new time moves the clip up in items() and also makes it later in line for the trim in
// record.
QCoro::Task<void> ClipboardStore::markCopied(qint64 id, QDateTime at)
{
    const QString sql = QStringLiteral("UPDATE clipboard_items SET copied_at = ? WHERE id = ?");
    const QList<SqlValue> arguments { at, id };
    auto pending9 = writeOne(m_writer, sql, arguments);
    co_await std::move(pending9);
}

QCoro::Task<void> ClipboardStore::remove(qint64 id)
{
    const QString sql = QStringLiteral("DELETE FROM clipboard_items WHERE id = ?");
    const QList<SqlValue> arguments { id };
    auto pending10 = writeOne(m_writer, sql, arguments);
    co_await std::move(pending10);
}

QCoro::Task<void> ClipboardStore::remove(QList<qint64> ids)
{
    // An empty list would produce an IN clause with nothing in it, so no write is started.
    if (ids.isEmpty())
        co_return;
    QList<SqlValue> arguments;
    for (qint64 id : ids)
        arguments << id;
    const QString sql = QStringLiteral("DELETE FROM clipboard_items WHERE id IN (") + sqlPlaceholders(ids.size()) + QStringLiteral(")");
    auto pending11 = writeOne(m_writer, sql, arguments);
    co_await std::move(pending11);
}

// The caller supplies the hash, which must belong to the new text, since record and holds match on
// it. copied_at stays as it was, so an edit does not move the clip in the history.
QCoro::Task<void> ClipboardStore::updateText(QString text, QString contentHash, qint64 id, QDateTime at)
{
    const auto pool = m_writer;
    auto pending12 = pool->asyncWrite([text, contentHash, id, at](DatabaseConnection& db) {
        // Only a text clip can be edited; checking first keeps a clip with the
        // same content from being deleted for an edit that changes nothing.
        const auto target = db.queryOne(QStringLiteral("SELECT kind FROM clipboard_items WHERE id = ?"), { id });
        if (!target || target->text(QStringLiteral("kind")) != QLatin1String("text"))
            return;
        // The other holder of the hash has to go first, or the update would break the uniqueness
        // of content_hash. It goes even if it is pinned, while the id test spares the edited clip
        // when its hash is unchanged.
        db.execute(QStringLiteral("DELETE FROM clipboard_items WHERE content_hash = ? AND id != ?"), { contentHash, id });
        // The payload still holds the content from before the edit, so it is cleared together with
        // its type.
        db.execute(QStringLiteral("UPDATE clipboard_items\n"
                                  "SET text = ?, content_hash = ?, payload = NULL, payload_type = NULL, edited_at = ?\n"
                                  "WHERE id = ? AND kind = 'text'"),
            { text, contentHash, at, id });
    });
    co_await std::move(pending12);
}

} // namespace vantle
