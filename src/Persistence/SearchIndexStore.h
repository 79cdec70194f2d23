#pragma once

#include "CoreModels/ItemKind.h"
#include "CoreModels/ItemRef.h"
#include "Persistence/SearchDocument.h"
#include "Persistence/SearchHit.h"
#include "Persistence/SqlValue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AppDatabase;
class DatabaseConnection;
class DatabasePool;

// The only code that reads or writes the full-text table and its item map
// (`search_item_rows`: item kind and id to the full-text row id, so one item
// is found, replaced or removed without scanning the table). Writes are
// atomic transactions on the single writer; searches run on readers beside
// them.
class SearchIndexStore
{
public:
    // Row values per delete statement stay well under SQLite's variable limit.
    static constexpr int kDeleteChunk = 400;
    // Documents per upsert call of a full pass: each call is one short write
    // transaction, so other writers get the database between two of them.
    static constexpr int kPassChunk = 50;
    // How long one upsert transaction writes before it commits and leaves
    // the rest of its documents to the next.
    static constexpr std::chrono::milliseconds kWriteBudget { 5 };
    // Pieces a full pass compares per reader visit.
    static constexpr int kPiecesPerComparison = 40;

    explicit SearchIndexStore(const AppDatabase& database);

    // From this many documents an upsert compares them on a reader before it
    // takes the writer.
    static constexpr int kCompareOnReaderFrom = 8;

    // For each piece, the documents an upsert of that piece would write (as
    // it compares them), all compared on one reader visit: a pass over
    // unchanged items then crosses to the database once per group of pieces
    // rather than once per piece.
    QCoro::Task<QList<QList<SearchDocument>>> changedInPieces(QList<QList<SearchDocument>> pieces);
    // What a full pass over one kind has to write: the documents whose entry
    // differs from the stored one, in their order, and the ids of stored
    // items the pass no longer holds (those `keeps` refuses).
    struct PassPlan {
        QList<SearchDocument> changed;
        QList<QString> stale;
    };
    // Reads the kind's whole item map (ids and content hashes) in one
    // statement on one reader visit and compares the documents with it. An
    // entry written before hashes were kept counts as changed here: the
    // upsert compares its values.
    QCoro::Task<PassPlan> planPass(ItemKind kind, QList<SearchDocument> documents, std::function<bool(const QString&)> keeps);
    enum class UpsertMode {
        // One transaction. From kCompareOnReaderFrom documents on they are
        // compared on a reader first: none changed, the writer is not taken.
        whole,
        // A piece of a full pass, compared moments ago: compared only as it
        // is written, and committed every kWriteBudget, cut between items.
        passPiece,
    };
    // Replaces the entries of the documents' items. A document whose item
    // already has exactly one entry holding the same values is left as it is.
    QCoro::Task<void> upsert(QList<SearchDocument> documents, UpsertMode mode = UpsertMode::whole);
    QCoro::Task<void> remove(QList<ItemRef> items);
    // Removes the kind's entries of these ids in pieces of kDeleteChunk ids,
    // one short transaction each.
    QCoro::Task<void> remove(ItemKind kind, QList<QString> ids);
    QCoro::Task<void> deleteAll(ItemKind kind);
    // After a pass that wrote many entries: empties the database's log,
    // which would otherwise stay as large as all the pass wrote.
    QCoro::Task<void> settleLog();
    // Removes every entry of the kind whose id is not in `keep`. The stale ids
    // are found on a reader (nothing stale: no write at all) and removed in
    // pieces of kDeleteChunk ids, one short transaction each.
    QCoro::Task<void> deleteAll(ItemKind kind, QSet<QString> keep);
    QCoro::Task<QSet<QString>> keys(ItemKind kind);

    // What the kind's entries were made from when its last complete full
    // pass began (an indexer's own digest of its sources, taken without
    // reading any item), or none. A start whose digest equals it has nothing
    // to write. deleteAll(kind) clears it with the entries, so a stamp never
    // outlives what it describes.
    QCoro::Task<std::optional<QByteArray>> passStamp(ItemKind kind);
    // Records it, or with none clears it; writes nothing when it is already so.
    QCoro::Task<void> setPassStamp(ItemKind kind, std::optional<QByteArray> stamp);
    // Ranked by bm25 (title 3, body 1, container 0.5); absent or empty kinds
    // mean every kind. Text without terms returns nothing and runs nothing.
    QCoro::Task<QList<SearchHit>> search(QString query, std::optional<QSet<ItemKind>> kinds, int limit);
    // Every hit of the query, by start date (undated last), equal dates by
    // rank: for lists that read by time, where a cut by rank would drop
    // dates from the middle.
    QCoro::Task<QList<SearchHit>> searchByDate(QString query, std::optional<QSet<ItemKind>> kinds);

    // The hash the item map keeps of a full-text row's values (in column
    // order, as bound), so a pass over unchanged items compares hashes rather
    // than whole rows. It is stored: its definition never changes.
    [[nodiscard]] static qint64 contentHash(const QList<SqlValue>& values);
    // The same for the row a document is written as, without building it.
    [[nodiscard]] static qint64 contentHash(const SearchDocument& document);

    // Typed text as a full-text query in which no user character acts as
    // syntax: every white-space separated piece, stripped of " * ( ) : ^,
    // becomes the quoted prefix term "piece"* and the terms are ANDed.
    // Absent when no piece is left.
    [[nodiscard]] static std::optional<QString> matchExpression(const QString& text);

    // Consecutive pieces of at most `size` elements; a size of zero or less
    // gives the whole list as one piece.
    template<class T> [[nodiscard]] static QList<QList<T>> chunked(const QList<T>& list, qsizetype size)
    {
        if (size <= 0)
            return { list };
        QList<QList<T>> pieces;
        for (qsizetype start = 0; start < list.size(); start += size)
            pieces.append(list.mid(start, size));
        return pieces;
    }

private:
    enum class Order { rank, date };
    QCoro::Task<QList<SearchHit>> hits(QString query, std::optional<QSet<ItemKind>> kinds, Order order, std::optional<int> limit);
    static void deleteRows(DatabaseConnection& db, const QList<ItemRef>& items);
    [[nodiscard]] static std::optional<QByteArray> storedPassStamp(DatabaseConnection& db, ItemKind kind);
    static void deleteRows(DatabaseConnection& db, ItemKind kind, const QList<QString>& ids);
    // The documents that would change the table, in their order.
    static QList<SearchDocument> changedDocuments(DatabaseConnection& db, const QList<SearchDocument>& documents);
    // What is stored of one item: its rows, and for a single row its content
    // hash, or (for a row written before hashes were kept) its values.
    struct StoredEntry {
        int rows = 0;
        std::optional<qint64> hash;
        std::optional<QList<SqlValue>> values;
    };
    using StoredRows = QHash<ItemRef, StoredEntry>;
    static StoredRows storedRows(DatabaseConnection& db, const QList<SearchDocument>& documents);
    static QList<SearchDocument> changedAgainst(const StoredRows& stored, const QList<SearchDocument>& documents);

    std::shared_ptr<DatabasePool> m_writer;
};

} // namespace vantle
