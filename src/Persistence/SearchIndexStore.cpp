#include "Persistence/SearchIndexStore.h"

#include "CoreModels/EnumTraits.h"
#include "CoreModels/Hashing.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"

#include <QStringList>

#include <algorithm>

namespace vantle {

size_t qHash(const SearchDocument& value, size_t seed)
{
    return HashBuilder(seed)
        .addAll(value.item, value.title, value.body, value.container, value.dateStart, value.dateEnd, value.updatedAt)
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

void SearchIndexStore::deleteRows(DatabaseConnection& db, const QList<ItemRef>& items)
{
    for (const QList<ItemRef>& piece : chunked(items, kDeleteChunk)) {
        QStringList rows;
        QList<SqlValue> arguments;
        for (const ItemRef& item : piece) {
            rows << QStringLiteral("(?, ?)");
            arguments << rawValue(item.kind) << item.id;
        }
        db.execute(QStringLiteral("DELETE FROM search_index WHERE (item_kind, item_id) IN (VALUES ") + rows.join(QStringLiteral(", "))
                + QStringLiteral(")"),
            arguments);
    }
}

QCoro::Task<void> SearchIndexStore::upsert(QList<SearchDocument> documents)
{
    if (documents.isEmpty())
        co_return;
    const auto pool = m_writer;
    auto pending0 = pool->asyncWrite([documents](DatabaseConnection& db) {
        QList<ItemRef> items;
        items.reserve(documents.size());
        for (const SearchDocument& document : documents)
            items.append(document.item);
        deleteRows(db, items);
        for (const SearchDocument& document : documents) {
            db.execute(QStringLiteral("INSERT INTO search_index\n"
                                      "    (item_kind, item_id, title, body, container, date_start, date_end, updated_at)\n"
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                { rawValue(document.item.kind), document.item.id, document.title, document.body, document.container, document.dateStart,
                    document.dateEnd, document.updatedAt });
        }
    });
    co_await std::move(pending0);
}

QCoro::Task<void> SearchIndexStore::remove(QList<ItemRef> items)
{
    if (items.isEmpty())
        co_return;
    const auto pool = m_writer;
    auto pending1 = pool->asyncWrite([items](DatabaseConnection& db) { deleteRows(db, items); });
    co_await std::move(pending1);
}

QCoro::Task<void> SearchIndexStore::deleteAll(ItemKind kind)
{
    const auto pool = m_writer;
    auto pending2 = pool->asyncWrite(
        [kind](DatabaseConnection& db) { db.execute(QStringLiteral("DELETE FROM search_index WHERE item_kind = ?"), { rawValue(kind) }); });
    co_await std::move(pending2);
}

QCoro::Task<void> SearchIndexStore::deleteAll(ItemKind kind, QSet<QString> keep)
{
    const auto pool = m_writer;
    auto pending3 = pool->asyncWrite([kind, keep](DatabaseConnection& db) {
        const QString kindText = rawValue(kind);
        if (keep.isEmpty()) {
            db.execute(QStringLiteral("DELETE FROM search_index WHERE item_kind = ?"), { kindText });
            return;
        }
        QList<QString> stale;
        for (const DatabaseRow& row : db.query(QStringLiteral("SELECT item_id FROM search_index WHERE item_kind = ?"), { kindText })) {
            const QString id = row.text(QStringLiteral("item_id"));
            if (!keep.contains(id))
                stale.append(id);
        }
        for (const QList<QString>& piece : chunked(stale, kDeleteChunk)) {
            QList<SqlValue> arguments { kindText };
            for (const QString& id : piece)
                arguments << id;
            db.execute(QStringLiteral("DELETE FROM search_index WHERE item_kind = ? AND item_id IN (") + sqlPlaceholders(piece.size())
                    + QStringLiteral(")"),
                arguments);
        }
    });
    co_await std::move(pending3);
}

QCoro::Task<QSet<QString>> SearchIndexStore::keys(ItemKind kind)
{
    const auto pool = m_writer;
    auto pending4 = pool->asyncRead([kind](DatabaseConnection& db) {
        QSet<QString> ids;
        for (const DatabaseRow& row : db.query(QStringLiteral("SELECT item_id FROM search_index WHERE item_kind = ?"), { rawValue(kind) }))
            ids.insert(row.text(QStringLiteral("item_id")));
        return ids;
    });
    co_return co_await std::move(pending4);
}

QCoro::Task<QList<SearchHit>> SearchIndexStore::search(QString query, std::optional<QSet<ItemKind>> kinds, int limit)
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
    sql += QStringLiteral(" ORDER BY rank LIMIT ?");
    arguments << limit;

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
