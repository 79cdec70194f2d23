#include "Persistence/SearchIndexStore.h"

#include "CoreModels/EnumTraits.h"
#include "CoreModels/Hashing.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseDate.h"
#include "Persistence/DatabasePool.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace vantle {

size_t qHash(const SearchDocument& value, size_t seed)
{
    return HashBuilder(seed)
        .addAll(value.item, value.title, value.body, value.container, value.dateStart, value.dateEnd, value.updatedAt,
            value.updatedAtIsPassTime)
        .value();
}

size_t qHash(const SearchHit& value, size_t seed)
{
    return HashBuilder(seed).addAll(value.item, value.title, value.snippet, value.container, value.dateStart, value.dateEnd).value();
}

SearchIndexStore::SearchIndexStore(const AppDatabase& database)
    : m_writer(database.writer())
{ }

std::optional<QString> SearchIndexStore::matchExpression(const QString& text)
{
    static const QString removed = QStringLiteral("\"*():^");
    QStringList terms;
    QString piece;
    const auto flush = [&] {
        if (!piece.isEmpty())
            terms << QLatin1Char('"') + piece + QStringLiteral("\"*");
        piece.clear();
    };
    // Iterate by code point: white space is Unicode white space (including
    // line and paragraph separators), never a half of a surrogate pair.
    for (const char32_t codePoint : QStringView(text).toUcs4()) {
        if (QChar::isSpace(codePoint)) {
            flush();
        } else if (codePoint > 0xffff || !removed.contains(QChar(char16_t(codePoint)))) {
            piece += QString::fromUcs4(&codePoint, 1);
        }
    }
    flush();
    if (terms.isEmpty())
        return std::nullopt;
    return terms.join(QLatin1Char(' '));
}

namespace {

const QString kInsert = QStringLiteral("INSERT INTO search_index\n"
                                       "    (item_kind, item_id, title, body, container, date_start, date_end, updated_at)\n"
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertItemRow
    = QStringLiteral("INSERT INTO search_item_rows (item_kind, item_id, index_rowid, content_hash) VALUES (?, ?, ?, ?)");
const QString kRowsOfItem = QStringLiteral("SELECT index_rowid FROM search_item_rows WHERE item_kind = ? AND item_id = ?");

// The values of the document's row, in column order, as they are bound.
QList<SqlValue> rowValues(const SearchDocument& document)
{
    return { rawValue(document.item.kind), document.item.id, document.title, document.body, document.container, document.dateStart,
        document.dateEnd, document.updatedAt };
}

QList<qint64> rowsOf(DatabaseConnection& db, const QString& kindText, const QString& id)
{
    QList<qint64> rows;
    for (const DatabaseRow& row : db.query(kRowsOfItem, { kindText, id }))
        rows.append(row.integer(QStringLiteral("index_rowid")));
    return rows;
}

} // namespace

namespace {

// FNV-1a, 64 bits: fixed by its definition, so a hash written by one run (or
// one machine) is compared by the next.
class ContentHasher
{
public:
    void add(const void* data, qsizetype size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (qsizetype i = 0; i < size; ++i)
            m_state = (m_state ^ bytes[i]) * 0x100000001b3ULL;
    }
    template<class T> void addPlain(T value) { add(&value, sizeof value); }
    [[nodiscard]] quint64 value() const { return m_state; }

private:
    quint64 m_state = 0xcbf29ce484222325ULL;
};

QString textAt(const DatabaseRow& row, int column)
{
    const auto* text = std::get_if<QString>(&row.at(column).storage());
    return text ? *text : QString();
}

// Each value is tagged with its type (its index in SqlValue::Storage) and,
// when it has one, its length, so moving text from one column to the next
// changes the hash.
void addText(ContentHasher& hasher, const QString& text)
{
    hasher.addPlain(quint8(3));
    hasher.addPlain(qint64(text.size()));
    hasher.add(text.constData(), text.size() * qsizetype(sizeof(QChar)));
}

void addNull(ContentHasher& hasher)
{
    hasher.addPlain(quint8(0));
}

// contentHash(rowValues(document)), without building the values (when the
// document's time is its item's own).
qint64 documentHash(const SearchDocument& document)
{
    ContentHasher hasher;
    addText(hasher, rawValue(document.item.kind));
    addText(hasher, document.item.id);
    addText(hasher, document.title);
    addText(hasher, document.body);
    for (const std::optional<QString>& text :
        { document.container, document.dateStart ? std::optional<QString>(DatabaseDate::toText(*document.dateStart)) : std::nullopt,
            document.dateEnd ? std::optional<QString>(DatabaseDate::toText(*document.dateEnd)) : std::nullopt }) {
        if (text)
            addText(hasher, *text);
        else
            addNull(hasher);
    }
    // A pass's own time is left out (see SearchDocument), so the entry's hash
    // stays the same from one start to the next.
    if (document.updatedAtIsPassTime)
        hasher.addPlain(quint8(0xff));
    else
        addText(hasher, DatabaseDate::toText(document.updatedAt));
    return qint64(hasher.value());
}

} // namespace

qint64 SearchIndexStore::contentHash(const QList<SqlValue>& values)
{
    ContentHasher hasher;
    for (const SqlValue& value : values) {
        const SqlValue::Storage& storage = value.storage();
        if (const auto* text = std::get_if<QString>(&storage)) {
            addText(hasher, *text);
            continue;
        }
        hasher.addPlain(quint8(storage.index()));
        if (const auto* integer = std::get_if<qint64>(&storage)) {
            hasher.addPlain(*integer);
        } else if (const auto* real = std::get_if<double>(&storage)) {
            hasher.addPlain(*real);
        } else if (const auto* blob = std::get_if<QByteArray>(&storage)) {
            hasher.addPlain(qint64(blob->size()));
            hasher.add(blob->constData(), blob->size());
        }
    }
    return qint64(hasher.value());
}

qint64 SearchIndexStore::contentHash(const SearchDocument& document)
{
    return documentHash(document);
}

SearchIndexStore::StoredRows SearchIndexStore::storedRows(DatabaseConnection& db, const QList<SearchDocument>& documents)
{
    // What the item map holds of the items given, read a piece of ids at a
    // time: the row count and content hash of each item. Only an item with
    // one row and no hash (written before hashes were kept) has its row's
    // values read from the full-text table.
    StoredRows stored;
    QHash<ItemKind, QList<QString>> idsByKind;
    QSet<ItemRef> asked;
    asked.reserve(documents.size());
    for (const SearchDocument& document : documents) {
        if (!asked.contains(document.item)) {
            asked.insert(document.item);
            idsByKind[document.item.kind].append(document.item.id);
        }
    }
    stored.reserve(asked.size());
    for (auto group = idsByKind.cbegin(); group != idsByKind.cend(); ++group) {
        const ItemKind kind = group.key();
        for (const QList<QString>& piece : chunked(group.value(), kDeleteChunk)) {
            QList<SqlValue> arguments { rawValue(kind) };
            for (const QString& id : piece)
                arguments << id;
            QList<QString> unhashed;
            const auto rows = db.query(QStringLiteral("SELECT item_id, content_hash FROM search_item_rows\n"
                                                      "WHERE item_kind = ? AND item_id IN (")
                    + sqlPlaceholders(piece.size()) + QStringLiteral(")"),
                arguments);
            for (const DatabaseRow& row : rows) {
                StoredEntry& entry = stored[ItemRef { kind, textAt(row, 0) }];
                ++entry.rows;
                const auto* hash = std::get_if<qint64>(&row.at(1).storage());
                entry.hash = hash ? std::optional<qint64>(*hash) : std::nullopt;
            }
            for (const QString& id : piece) {
                const auto entry = stored.constFind(ItemRef { kind, id });
                if (entry != stored.cend() && entry->rows == 1 && !entry->hash)
                    unhashed.append(id);
            }
            if (unhashed.isEmpty())
                continue;
            QList<SqlValue> unhashedArguments { rawValue(kind) };
            for (const QString& id : unhashed)
                unhashedArguments << id;
            const auto valueRows = db.query(
                QStringLiteral("SELECT r.item_id AS mapped_id, s.item_kind, s.item_id, s.title, s.body, s.container, s.date_start, "
                               "s.date_end, s.updated_at\n"
                               "FROM search_item_rows r JOIN search_index s ON s.rowid = r.index_rowid\n"
                               "WHERE r.item_kind = ? AND r.item_id IN (")
                    + sqlPlaceholders(unhashed.size()) + QStringLiteral(")"),
                unhashedArguments);
            for (const DatabaseRow& row : valueRows) {
                QList<SqlValue> values;
                values.reserve(8);
                for (int column = 1; column <= 8; ++column)
                    values.append(row.at(column));
                stored[ItemRef { kind, textAt(row, 0) }].values = std::move(values);
            }
        }
    }
    return stored;
}

QList<SearchDocument> SearchIndexStore::changedAgainst(const StoredRows& stored, const QList<SearchDocument>& documents)
{
    QHash<ItemRef, int> occurrences;
    occurrences.reserve(documents.size());
    for (const SearchDocument& document : documents)
        ++occurrences[document.item];
    QList<SearchDocument> changed;
    for (const SearchDocument& document : documents) {
        // An item given twice keeps both documents, as a fresh write would.
        if (occurrences.value(document.item) == 1) {
            const auto entry = stored.constFind(document.item);
            if (entry != stored.cend() && entry->rows == 1) {
                bool same = false;
                if (entry->hash) {
                    same = *entry->hash == contentHash(document);
                } else if (entry->values) {
                    // A row written before hashes were kept, by its values;
                    // a pass's own time is not compared.
                    const QList<SqlValue> values = rowValues(document);
                    const qsizetype compared = document.updatedAtIsPassTime ? values.size() - 1 : values.size();
                    same = entry->values->size() == values.size()
                        && std::equal(values.cbegin(), values.cbegin() + compared, entry->values->cbegin());
                }
                if (same)
                    continue;
            }
        }
        changed.append(document);
    }
    return changed;
}

QList<SearchDocument> SearchIndexStore::changedDocuments(DatabaseConnection& db, const QList<SearchDocument>& documents)
{
    return changedAgainst(storedRows(db, documents), documents);
}

void SearchIndexStore::deleteRows(DatabaseConnection& db, ItemKind kind, const QList<QString>& ids)
{
    const QString kindText = rawValue(kind);
    for (const QList<QString>& piece : chunked(ids, kDeleteChunk)) {
        QList<SqlValue> arguments { kindText };
        for (const QString& id : piece)
            arguments << id;
        const QString idList = sqlPlaceholders(piece.size());
        db.execute(QStringLiteral("DELETE FROM search_index WHERE rowid IN "
                                  "(SELECT index_rowid FROM search_item_rows WHERE item_kind = ? AND item_id IN (")
                + idList + QStringLiteral("))"),
            arguments);
        db.execute(
            QStringLiteral("DELETE FROM search_item_rows WHERE item_kind = ? AND item_id IN (") + idList + QStringLiteral(")"), arguments);
    }
}

void SearchIndexStore::deleteRows(DatabaseConnection& db, const QList<ItemRef>& items)
{
    // Grouped by kind, so each statement finds its rows through the map's key.
    QList<std::pair<ItemKind, QList<QString>>> byKind;
    for (const ItemRef& item : items) {
        auto group = std::find_if(byKind.begin(), byKind.end(), [&](const auto& entry) { return entry.first == item.kind; });
        if (group == byKind.end())
            byKind.append({ item.kind, { item.id } });
        else
            group->second.append(item.id);
    }
    for (const auto& [kind, ids] : byKind)
        deleteRows(db, kind, ids);
}

QCoro::Task<void> SearchIndexStore::upsert(QList<SearchDocument> documents, UpsertMode mode)
{
    if (documents.isEmpty())
        co_return;
    const auto pool = m_writer;
    // A piece of a pass is compared on a reader first, so a pass over
    // unchanged items never takes the writer; a handful of documents (an
    // incremental pass, which sends only what changed) go straight to the
    // write. The write compares again, against what it is about to replace.
    QList<SearchDocument> candidates;
    if (mode == UpsertMode::whole && documents.size() >= kCompareOnReaderFrom) {
        auto comparing = pool->asyncRead([documents](DatabaseConnection& db) { return changedDocuments(db, documents); });
        candidates = co_await std::move(comparing);
        if (candidates.isEmpty())
            co_return;
    } else {
        candidates = std::move(documents);
    }
    // A pass's transaction writes for a bounded time and commits; what it
    // did not reach goes to the next one, so other writers wait for the
    // writer no longer than that, however slow the machine is at the moment.
    const bool bounded = mode == UpsertMode::passPiece;
    while (!candidates.isEmpty()) {
        auto writing = pool->asyncWrite([candidates, bounded](DatabaseConnection& db) {
            QElapsedTimer clock;
            clock.start();
            const QList<SearchDocument> changed = changedDocuments(db, candidates);
            // An item given twice has both documents written together, after
            // its old rows go: such a piece is not cut.
            bool cuttable = bounded;
            if (cuttable) {
                QSet<ItemRef> items;
                for (const SearchDocument& document : changed)
                    items.insert(document.item);
                cuttable = items.size() == changed.size();
            }
            QSet<ItemRef> cleared;
            for (qsizetype i = 0; i < changed.size(); ++i) {
                const SearchDocument& document = changed.at(i);
                const QList<SqlValue> values = rowValues(document);
                const QString& kindText = std::get<QString>(values.at(0).storage());
                if (!cleared.contains(document.item)) {
                    cleared.insert(document.item);
                    const QList<qint64> rows = rowsOf(db, kindText, document.item.id);
                    for (const qint64 rowid : rows)
                        db.execute(QStringLiteral("DELETE FROM search_index WHERE rowid = ?"), { rowid });
                    if (!rows.isEmpty())
                        db.execute(QStringLiteral("DELETE FROM search_item_rows WHERE item_kind = ? AND item_id = ?"),
                            { kindText, document.item.id });
                }
                db.execute(kInsert, values);
                db.execute(kInsertItemRow, { kindText, document.item.id, db.lastInsertRowId(), contentHash(document) });
                if (cuttable && clock.nsecsElapsed() >= std::chrono::nanoseconds(kWriteBudget).count())
                    return changed.mid(i + 1);
            }
            return QList<SearchDocument>();
        });
        candidates = co_await std::move(writing);
    }
}

QCoro::Task<QList<QList<SearchDocument>>> SearchIndexStore::changedInPieces(QList<QList<SearchDocument>> pieces)
{
    const auto pool = m_writer;
    auto comparing = pool->asyncRead([pieces](DatabaseConnection& db) {
        // The stored rows of every piece are read together (a few large
        // statements rather than one per piece); each piece is then judged
        // on its own, as its upsert will judge it.
        QList<SearchDocument> all;
        for (const QList<SearchDocument>& piece : pieces)
            all.append(piece);
        const StoredRows stored = storedRows(db, all);
        QList<QList<SearchDocument>> changed;
        changed.reserve(pieces.size());
        for (const QList<SearchDocument>& piece : pieces)
            changed.append(changedAgainst(stored, piece));
        return changed;
    });
    co_return co_await std::move(comparing);
}

QCoro::Task<SearchIndexStore::PassPlan> SearchIndexStore::planPass(
    ItemKind kind, QList<SearchDocument> documents, std::function<bool(const QString&)> keeps)
{
    const auto pool = m_writer;
    auto planning = pool->asyncRead([kind, documents, keeps](DatabaseConnection& db) {
        struct Stored {
            int rows = 0;
            int given = 0; // documents of the pass for the item
            std::optional<qint64> hash;
        };
        QHash<QString, Stored> stored;
        stored.reserve(documents.size());
        db.forEach(QStringLiteral("SELECT item_id, content_hash FROM search_item_rows WHERE item_kind = ?"), { rawValue(kind) },
            [&stored](const DatabaseRow& row) {
                Stored& entry = stored[textAt(row, 0)];
                ++entry.rows;
                const auto* hash = std::get_if<qint64>(&row.at(1).storage());
                entry.hash = hash ? std::optional<qint64>(*hash) : std::nullopt;
            });
        // Each document's entry, found once (nothing is inserted from here
        // on, so the entries stay where they are).
        std::vector<Stored*> entries(size_t(documents.size()), nullptr);
        for (qsizetype i = 0; i < documents.size(); ++i) {
            const SearchDocument& document = documents.at(i);
            if (document.item.kind != kind)
                continue;
            if (const auto entry = stored.find(document.item.id); entry != stored.end()) {
                ++entry->given;
                entries[size_t(i)] = &*entry;
            }
        }
        PassPlan plan;
        for (qsizetype i = 0; i < documents.size(); ++i) {
            // An item given twice keeps both documents, as a fresh write would.
            const Stored* entry = entries[size_t(i)];
            if (entry && entry->rows == 1 && entry->given == 1 && entry->hash && *entry->hash == contentHash(documents.at(i)))
                continue;
            plan.changed.append(documents.at(i));
        }
        // An item a document names is kept; only the others are asked about.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry) {
            if (entry->given == 0 && !keeps(entry.key()))
                plan.stale.append(entry.key());
        }
        return plan;
    });
    co_return co_await std::move(planning);
}

QCoro::Task<void> SearchIndexStore::remove(ItemKind kind, QList<QString> ids)
{
    const auto pool = m_writer;
    for (const QList<QString>& piece : chunked(ids, kDeleteChunk)) {
        auto deleting = pool->asyncWrite([kind, piece](DatabaseConnection& db) { deleteRows(db, kind, piece); });
        co_await std::move(deleting);
    }
}

QCoro::Task<void> SearchIndexStore::remove(QList<ItemRef> items)
{
    if (items.isEmpty())
        co_return;
    const auto pool = m_writer;
    auto pending1 = pool->asyncWrite([items](DatabaseConnection& db) { deleteRows(db, items); });
    co_await std::move(pending1);
}

QCoro::Task<void> SearchIndexStore::settleLog()
{
    const auto pool = m_writer;
    co_await pool->truncateLog();
}

QCoro::Task<void> SearchIndexStore::deleteAll(ItemKind kind)
{
    const auto pool = m_writer;
    auto pending2 = pool->asyncWrite([kind](DatabaseConnection& db) {
        // The full-text table is scanned on purpose: this also clears rows the
        // map does not know (a rebuild is the way to repair the index).
        db.execute(QStringLiteral("DELETE FROM search_index WHERE item_kind = ?"), { rawValue(kind) });
        db.execute(QStringLiteral("DELETE FROM search_item_rows WHERE item_kind = ?"), { rawValue(kind) });
        db.execute(QStringLiteral("DELETE FROM search_pass_stamps WHERE item_kind = ?"), { rawValue(kind) });
    });
    co_await std::move(pending2);
}

QCoro::Task<std::optional<QByteArray>> SearchIndexStore::passStamp(ItemKind kind)
{
    const auto pool = m_writer;
    auto reading = pool->asyncRead([kind](DatabaseConnection& db) { return storedPassStamp(db, kind); });
    co_return co_await std::move(reading);
}

QCoro::Task<void> SearchIndexStore::setPassStamp(ItemKind kind, std::optional<QByteArray> stamp)
{
    const auto pool = m_writer;
    auto writing = pool->asyncWrite([kind, stamp](DatabaseConnection& db) {
        if (storedPassStamp(db, kind) == stamp)
            return;
        if (stamp)
            db.execute(QStringLiteral("INSERT OR REPLACE INTO search_pass_stamps (item_kind, stamp) VALUES (?, ?)"),
                { rawValue(kind), SqlValue(*stamp) });
        else
            db.execute(QStringLiteral("DELETE FROM search_pass_stamps WHERE item_kind = ?"), { rawValue(kind) });
    });
    co_await std::move(writing);
}

std::optional<QByteArray> SearchIndexStore::storedPassStamp(DatabaseConnection& db, ItemKind kind)
{
    const auto rows = db.query(QStringLiteral("SELECT stamp FROM search_pass_stamps WHERE item_kind = ?"), { rawValue(kind) });
    if (rows.empty())
        return std::nullopt;
    return rows.front().optionalBlob(QStringLiteral("stamp"));
}

QCoro::Task<void> SearchIndexStore::deleteAll(ItemKind kind, QSet<QString> keep)
{
    if (keep.isEmpty()) {
        co_await deleteAll(kind);
        co_return;
    }
    const auto pool = m_writer;
    auto reading = pool->asyncRead([kind, keep](DatabaseConnection& db) {
        QList<QString> stale;
        QSet<QString> seen;
        for (const DatabaseRow& row :
            db.query(QStringLiteral("SELECT item_id FROM search_item_rows WHERE item_kind = ?"), { rawValue(kind) })) {
            const QString id = row.text(QStringLiteral("item_id"));
            if (!keep.contains(id) && !seen.contains(id)) {
                seen.insert(id);
                stale.append(id);
            }
        }
        return stale;
    });
    QList<QString> stale = co_await std::move(reading);
    co_await remove(kind, std::move(stale));
}

QCoro::Task<QSet<QString>> SearchIndexStore::keys(ItemKind kind)
{
    const auto pool = m_writer;
    auto pending4 = pool->asyncRead([kind](DatabaseConnection& db) {
        QSet<QString> ids;
        for (const DatabaseRow& row :
            db.query(QStringLiteral("SELECT item_id FROM search_item_rows WHERE item_kind = ?"), { rawValue(kind) }))
            ids.insert(row.text(QStringLiteral("item_id")));
        return ids;
    });
    co_return co_await std::move(pending4);
}

QCoro::Task<QList<SearchHit>> SearchIndexStore::search(QString query, std::optional<QSet<ItemKind>> kinds, int limit)
{
    return hits(std::move(query), std::move(kinds), Order::rank, limit);
}

QCoro::Task<QList<SearchHit>> SearchIndexStore::searchByDate(QString query, std::optional<QSet<ItemKind>> kinds)
{
    return hits(std::move(query), std::move(kinds), Order::date, std::nullopt);
}

QCoro::Task<QList<SearchHit>> SearchIndexStore::hits(
    QString query, std::optional<QSet<ItemKind>> kinds, Order order, std::optional<int> limit)
{
    const std::optional<QString> match = matchExpression(query);
    if (!match)
        co_return QList<SearchHit>();
    QString sql = QStringLiteral("SELECT\n"
                                 "    item_kind, item_id, title, container, date_start, date_end,\n"
                                 "    snippet(search_index, 3, '', '', '…', 10) AS body_snippet,\n"
                                 "    bm25(search_index, 0, 0, 3.0, 1.0, 0.5, 0, 0, 0) AS rank\n"
                                 "FROM search_index\n"
                                 "WHERE search_index MATCH ?");
    QList<SqlValue> arguments { *match };
    if (kinds && !kinds->isEmpty()) {
        // Placeholders follow the kinds' declaration order, so equal sets
        // give one statement text (and one cached statement).
        QList<ItemKind> ordered(kinds->begin(), kinds->end());
        std::sort(ordered.begin(), ordered.end());
        sql += QStringLiteral(" AND item_kind IN (") + sqlPlaceholders(ordered.size()) + QStringLiteral(")");
        for (ItemKind kind : ordered)
            arguments << rawValue(kind);
    }
    // Dates are stored as UTC text of one fixed form, so their text order is their time order.
    sql += order == Order::rank ? QStringLiteral(" ORDER BY rank") : QStringLiteral(" ORDER BY date_start IS NULL, date_start, rank");
    if (limit) {
        sql += QStringLiteral(" LIMIT ?");
        arguments << *limit;
    }

    const auto pool = m_writer;
    auto pending5 = pool->asyncRead([sql, arguments](DatabaseConnection& db) {
        QList<SearchHit> hits;
        for (const DatabaseRow& row : db.query(sql, arguments)) {
            const auto kindText = row.optionalText(QStringLiteral("item_kind"));
            const auto kind = kindText ? fromRawValue<ItemKind>(*kindText) : std::nullopt;
            const auto id = row.optionalText(QStringLiteral("item_id"));
            if (!kind || !id)
                continue;
            const QString title = row.optionalText(QStringLiteral("title")).value_or(QString());
            QString snippet = row.optionalText(QStringLiteral("body_snippet")).value_or(QString());
            if (snippet.isEmpty())
                snippet = title;
            hits.append(SearchHit { ItemRef { *kind, *id }, title, snippet, row.optionalText(QStringLiteral("container")),
                row.optionalDate(QStringLiteral("date_start")), row.optionalDate(QStringLiteral("date_end")) });
        }
        return hits;
    });
    co_return co_await std::move(pending5);
}

} // namespace vantle
