#pragma once

#include "CoreModels/ItemKind.h"
#include "CoreModels/ItemRef.h"
#include "Persistence/SearchDocument.h"
#include "Persistence/SearchIndexStore.h"
#include "Providers/ChangeStream.h"
#include "SearchIndexing/AsyncLock.h"
#include "SearchIndexing/EventLoopTurn.h"
#include "SearchIndexing/VisibleReads.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantle {

// The pattern the event, reminder and note indexers share. Each keeps the
// entries of one item kind in step with its provider: a full pass when
// watching starts, then one incremental pass per change notice; `indexed`
// remembers a signature of what was written for every item, so a pass writes
// only the items whose signature moved and removes the ones that vanished.
// `indexed` lives in memory only: the first full pass of a run hands every
// document to the store, which writes only those whose entry differs.
//
// A kind whose sources can say they are unchanged without being read (see
// contentStamp) skips that pass: the stamp of its last complete full pass is
// kept beside the index, and a first pass that finds the same stamp reads
// and writes nothing. It stays the kind's first pass, so the first change
// notice runs a full pass.
//
// Invariants:
// - A pass whose provider reads fail changes nothing: not the index, not
//   `indexed`. An empty answer is an answer, and prunes.
// - Passes and rebuilds of one indexer run one at a time under one lock, so a
//   rebuild never interleaves with a watch pass.
// - Until a full pass has succeeded (after creation or a rebuild), a notice
//   runs a full pass, so entries left from an earlier run are always pruned.
// - Store failures are absorbed: the pass carries on and `indexed` is
//   replaced all the same. Nothing is logged or shown.
//
// The indexer lives on the thread that created it, which must run an event
// loop; every pass runs there, and it is released there. Create it through
// std::make_shared: the watch task refers to it weakly, and releasing the
// indexer ends the task, which then holds nothing of it. A pass under way
// holds the indexer until its end: stop() ends such work before its owner goes.
template<class Signature> class SignatureIndexer : public std::enable_shared_from_this<SignatureIndexer<Signature>>
{
public:
    using Signatures = QHash<QString, Signature>;

    struct Fetch {
        QList<SearchDocument> docs;
        Signatures indexed;
    };

    virtual ~SignatureIndexer()
    {
        // Only the change stream would ever resume it, and the stream goes
        // with the indexer.
        endNoticeWait();
    }
    SignatureIndexer(const SignatureIndexer&) = delete;
    SignatureIndexer& operator=(const SignatureIndexer&) = delete;

    // Launches the watch task; does nothing when it already runs. The first
    // full pass starts on the next turn of the event loop.
    void start()
    {
        if (m_watching)
            return;
        m_watching = true;
        // Detached: the task frees itself when it ends.
        auto task = watch(this->weak_from_this(), m_watchFrame);
        Q_UNUSED(task);
    }

    // Replaces the kind's entries with a full pass from scratch. The provider
    // is read before anything is removed, so a failed read keeps the index.
    QCoro::Task<void> rebuild()
    {
        auto guard = co_await m_lock.acquire();
        if (!m_stopping)
            co_await fullPassLocked(true);
    }

    // Ends the indexer's work for good, without waiting: no pass starts after
    // this, a running one ends at its next step (what it wrote stays; the next
    // run's first full pass completes it), and the watch task leaves its wait
    // for a notice and the change stream at once.
    void requestStop()
    {
        m_stopping = true;
        endNoticeWait();
        m_changes = ChangeStream();
    }

    // requestStop(), then completes once no pass and no watch task of the
    // indexer runs any more. The caller keeps the indexer alive until then.
    QCoro::Task<void> stop()
    {
        requestStop();
        {
            // Passes waiting for the lock come first and return at once.
            auto guard = co_await m_lock.acquire();
        }
        co_await WatchEnded { m_watchFrame.get() };
    }
    [[nodiscard]] bool isStopping() const { return m_stopping; }

    // Passes that have run to their end (failed ones included); for tests.
    [[nodiscard]] quint64 finishedPasses() const { return m_finishedPasses; }
    [[nodiscard]] bool isWatching() const { return m_watching; }
    [[nodiscard]] const Signatures& indexed() const { return m_indexed; }

    // The reads a user waits to see, which the indexer's own provider reads
    // let go first (see VisibleReads); none by default.
    void setVisibleReads(std::shared_ptr<VisibleReads> reads) { m_visibleReads = std::move(reads); }

protected:
    SignatureIndexer(ItemKind kind, std::shared_ptr<SearchIndexStore> store)
        : m_kind(kind)
        , m_store(std::move(store))
    { }

    // Whether the kind may be read now; never fails.
    virtual QCoro::Task<bool> hasAccess() = 0;
    // The documents to write and the current signatures; with `previous`,
    // documents only for the items whose signature differs. Throws when the
    // provider cannot be read.
    virtual QCoro::Task<Fetch> fetch(std::optional<Signatures> previous) = 0;
    virtual ChangeStream providerChanges() = 0;
    // A digest of everything the kind's documents are made from (the
    // provider's content, the window, the document layout), taken without
    // reading any item; none when it cannot be told (the default). Equal
    // digests must mean a full pass would write nothing. May fail.
    virtual QCoro::Task<std::optional<QByteArray>> contentStamp() { co_return std::nullopt; }

    // Identifier to name over `items` in order; the first of a shared id wins.
    template<class Item, class Id, class Name>
    [[nodiscard]] static QHash<QString, QString> namesByID(const QList<Item>& items, Id id, Name name)
    {
        QHash<QString, QString> names;
        for (const Item& item : items) {
            if (!names.contains(id(item)))
                names.insert(id(item), name(item));
        }
        return names;
    }

    [[nodiscard]] static std::optional<QString> nameFor(const QHash<QString, QString>& names, const QString& id)
    {
        const auto found = names.constFind(id);
        if (found == names.cend())
            return std::nullopt;
        return *found;
    }

    // Awaited before each provider read: returns once no visible read runs.
    QCoro::Task<void> afterVisibleReads()
    {
        const std::shared_ptr<VisibleReads> reads = m_visibleReads;
        while (reads && reads->isHeld())
            co_await reads->quiet();
    }

    QCoro::Task<void> fullIndex()
    {
        auto guard = co_await m_lock.acquire();
        if (!m_stopping)
            co_await fullPassLocked(false);
    }

    QCoro::Task<void> incrementalIndex()
    {
        auto guard = co_await m_lock.acquire();
        if (m_stopping)
            co_return;
        if (m_needsFullPass)
            co_await fullPassLocked(false);
        else
            co_await incrementalPassLocked();
    }

private:
    // Where the watch task waits for a notice, shared with the indexer so a
    // released or stopped indexer can end the task; whether the task still
    // runs, and the stop() calls waiting for its end.
    struct WatchFrame {
        std::coroutine_handle<> waiting;
        bool running = false;
        std::vector<std::coroutine_handle<>> joiners;
    };

    // Marks the watch task running for as long as its frame lives (also
    // when the frame is destroyed at a notice wait).
    class WatchRunning
    {
    public:
        explicit WatchRunning(std::shared_ptr<WatchFrame> frame)
            : m_frame(std::move(frame))
        {
            m_frame->running = true;
        }
        WatchRunning(const WatchRunning&) = delete;
        WatchRunning& operator=(const WatchRunning&) = delete;
        ~WatchRunning()
        {
            m_frame->running = false;
            // Through the event loop: this may run inside the frame's destruction.
            for (const std::coroutine_handle<> joiner : std::exchange(m_frame->joiners, {}))
                SerialQueue::resumeOn(SerialQueue::threadContext(), joiner);
        }

    private:
        std::shared_ptr<WatchFrame> m_frame;
    };

    // Suspends until the watch task has ended.
    struct WatchEnded {
        WatchFrame* frame;
        bool await_ready() const noexcept { return !frame->running; }
        void await_suspend(std::coroutine_handle<> handle) const { frame->joiners.push_back(handle); }
        void await_resume() const noexcept { }
    };
    static_assert(std::is_trivially_destructible_v<WatchEnded>);

    void endNoticeWait()
    {
        if (const std::coroutine_handle<> frame = std::exchange(m_watchFrame->waiting, {}))
            frame.destroy();
    }

    // One wait for the next notice of the indexer's own stream.
    class NoticeWait
    {
    public:
        NoticeWait(ChangeStream::NextAwaiter next, std::shared_ptr<WatchFrame> frame)
            : m_next(std::move(next))
            , m_frame(std::move(frame))
        { }
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            if (!m_next.await_suspend(handle))
                return false;
            m_frame->waiting = handle;
            return true;
        }
        bool await_resume()
        {
            m_frame->waiting = {};
            return m_next.await_resume();
        }

        // What a coroutine awaits: the promise would copy the wait itself.
        struct Ref {
            NoticeWait* wait;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<> handle) const { return wait->await_suspend(handle); }
            bool await_resume() const { return wait->await_resume(); }
        };
        [[nodiscard]] Ref awaitable() { return Ref { this }; }

    private:
        ChangeStream::NextAwaiter m_next;
        std::shared_ptr<WatchFrame> m_frame;
    };

    // Absent once the indexer is gone or stopping. With `onlyPending`, also
    // absent when no notice is waiting. The indexer is held only for this call.
    static std::optional<NoticeWait> nextNotice(const std::weak_ptr<SignatureIndexer>& weak, bool onlyPending)
    {
        const auto self = weak.lock();
        if (!self || self->m_stopping || (onlyPending && self->m_changes.pendingCount() == 0))
            return std::nullopt;
        return NoticeWait(self->m_changes.next(), self->m_watchFrame);
    }

    // The watch task: one full pass, then the change stream, one incremental
    // pass per notice. Notices that queued up during a pass are taken together
    // by the next one, which reads the provider's state after all of them.
    // Between passes it holds the indexer only weakly; the stream belongs to
    // the indexer, so neither keeps the other alive.
    static QCoro::Task<void> watch(std::weak_ptr<SignatureIndexer> weak, std::shared_ptr<WatchFrame> frame)
    {
        const WatchRunning running(std::move(frame));
        co_await EventLoopTurn {};
        {
            const auto self = weak.lock();
            if (!self || self->m_stopping)
                co_return;
            co_await self->fullIndex();
            if (self->m_stopping)
                co_return;
            self->m_changes = self->providerChanges();
        }
        for (;;) {
            std::optional<NoticeWait> wait = nextNotice(weak, false);
            if (!wait)
                co_return;
            const bool changed = co_await wait->awaitable();
            if (!changed)
                co_return;
            bool open = true;
            for (;;) {
                std::optional<NoticeWait> pending = nextNotice(weak, true);
                if (!pending)
                    break;
                const bool more = co_await pending->awaitable();
                open = more;
                if (!open)
                    break;
            }
            const auto self = weak.lock();
            if (!self || self->m_stopping)
                co_return;
            co_await self->incrementalIndex();
            if (!open)
                co_return;
        }
    }

    // Without access the kind's entries and signatures go. Returns whether
    // the pass goes on; a failing access check fails the pass.
    QCoro::Task<bool> accessCheckLocked()
    {
        bool access = false;
        bool failed = false;
        try {
            const bool granted = co_await hasAccess();
            access = granted;
        } catch (...) {
            failed = true;
        }
        if (failed || m_stopping)
            co_return false;
        if (!access) {
            co_await absorbing(m_store->deleteAll(m_kind));
            m_indexed.clear();
            m_needsFullPass = false;
        }
        co_return access;
    }

    QCoro::Task<std::optional<Fetch>> fetchAbsorbing(std::optional<Signatures> previous)
    {
        std::optional<Fetch> result;
        try {
            auto fetched = co_await fetch(std::move(previous));
            result = std::move(fetched);
        } catch (...) {
            result.reset();
        }
        co_return result;
    }

    // The stamp `reading` gives; none when it fails.
    static QCoro::Task<std::optional<QByteArray>> stampOrNone(QCoro::Task<std::optional<QByteArray>> reading)
    {
        std::optional<QByteArray> stamp;
        try {
            auto read = co_await std::move(reading);
            stamp = std::move(read);
        } catch (...) {
            stamp.reset();
        }
        co_return stamp;
    }

    QCoro::Task<void> fullPassLocked(bool fromScratch)
    {
        const bool proceed = co_await accessCheckLocked();
        if (proceed) {
            // Taken before anything is read: a change while the pass reads
            // leaves a stamp that the next start's does not match.
            const std::optional<QByteArray> stamp = co_await stampOrNone(contentStamp());
            std::optional<QByteArray> stored;
            if (stamp && !fromScratch) {
                stored = co_await stampOrNone(m_store->passStamp(m_kind));
                if (stored == stamp && !m_stopping) {
                    // What the last complete pass wrote is what this one would.
                    ++m_finishedPasses;
                    co_return;
                }
            }
            m_writeFailed = false;
            auto fetched = co_await fetchAbsorbing(std::nullopt);
            if (fetched && !m_stopping) {
                // The stamp goes before the first write (a rebuild's removal
                // takes it along): a pass cut short by a stop or a failure
                // must not leave one that a later start could match.
                if (fromScratch)
                    co_await absorbing(m_store->deleteAll(m_kind));
                else if (stored)
                    co_await absorbing(m_store->setPassStamp(m_kind, std::nullopt));
                // Moved, not copied, into the call: see writeWhole.
                Signatures current = fetched->indexed;
                co_await writeWhole(std::move(fetched->docs), std::move(current));
            }
            // A stopped pass neither prunes nor takes the signatures: the
            // next run's first full pass does both over the whole provider.
            if (fetched && !m_stopping) {
                m_indexed = std::move(fetched->indexed);
                m_needsFullPass = false;
                if (stamp && !m_writeFailed)
                    co_await absorbing(m_store->setPassStamp(m_kind, stamp));
            }
        }
        ++m_finishedPasses;
    }

    QCoro::Task<void> incrementalPassLocked()
    {
        const bool proceed = co_await accessCheckLocked();
        if (proceed) {
            auto fetched = co_await fetchAbsorbing(m_indexed);
            if (fetched && !m_stopping) {
                QList<ItemRef> removed;
                for (auto it = m_indexed.cbegin(); it != m_indexed.cend(); ++it) {
                    if (!fetched->indexed.contains(it.key()))
                        removed.append(ItemRef { m_kind, it.key() });
                }
                co_await writeInPieces(std::move(fetched->docs));
                QList<QList<ItemRef>> pieces = SearchIndexStore::chunked(removed, SearchIndexStore::kPassChunk);
                for (QList<ItemRef>& piece : pieces) {
                    if (m_stopping)
                        break;
                    co_await absorbing(m_store->remove(std::move(piece)));
                }
                if (!m_stopping)
                    m_indexed = std::move(fetched->indexed);
            }
        }
        ++m_finishedPasses;
    }

    // A full pass: the kind's stored entries are read once and compared with
    // every document on a reader, so a pass over an unchanged provider costs
    // one reader visit and writes nothing. What differs is written in
    // bounded pieces, and items the provider no longer has are removed.
    // Should that comparison fail, the pass compares piece by piece instead.
    QCoro::Task<void> writeWhole(QList<SearchDocument> documents, Signatures current)
    {
        std::optional<SearchIndexStore::PassPlan> plan;
        try {
            // Arguments are built apart from the co_await: this compiler
            // destroys the temporaries of a co_await expression twice, which
            // only a moved-from value survives.
            std::function<bool(const QString&)> keeps = [current](const QString& id) { return current.contains(id); };
            auto planning = m_store->planPass(m_kind, documents, std::move(keeps));
            auto planned = co_await std::move(planning);
            plan = std::move(planned);
        } catch (...) {
            plan.reset();
        }
        if (!plan || m_stopping) {
            co_await writeInPieces(std::move(documents));
            if (m_stopping)
                co_return;
            QSet<QString> keep;
            keep.reserve(current.size());
            for (auto it = current.cbegin(); it != current.cend(); ++it)
                keep.insert(it.key());
            co_await absorbing(m_store->deleteAll(m_kind, std::move(keep)));
            co_return;
        }
        // Let go, not cleared: clear() on a list the plan still shares
        // would allocate a new buffer as large as the whole pass.
        documents = QList<SearchDocument>();
        const bool bulk = plan->changed.size() + plan->stale.size() >= SearchIndexStore::kPassChunk;
        // A piece at a time, so the pass holds its changed documents once
        // rather than once more cut up in pieces.
        for (qsizetype at = 0; at < plan->changed.size(); at += SearchIndexStore::kPassChunk) {
            if (m_stopping)
                co_return;
            QList<SearchDocument> piece = std::as_const(plan->changed).mid(at, SearchIndexStore::kPassChunk);
            co_await absorbing(m_store->upsert(std::move(piece), SearchIndexStore::UpsertMode::passPiece));
        }
        plan->changed = QList<SearchDocument>();
        if (!m_stopping)
            co_await absorbing(m_store->remove(m_kind, std::move(plan->stale)));
        if (bulk && !m_stopping) {
            // Not a write of the index: a log it could not empty now leaves
            // the pass complete.
            try {
                co_await m_store->settleLog();
            } catch (...) { }
        }
    }

    // Bounded pieces, so a pass never holds the writer for long; the store
    // leaves unchanged entries alone, so a pass over an unchanged provider
    // writes nothing. Pieces are compared a group at a time on a reader and
    // only those with changes are handed to an upsert (which compares again
    // as it writes); a failed comparison hands on the whole group. A failed
    // piece does not stop the next one.
    QCoro::Task<void> writeInPieces(QList<SearchDocument> documents)
    {
        QList<QList<SearchDocument>> pieces = SearchIndexStore::chunked(documents, SearchIndexStore::kPassChunk);
        documents = QList<SearchDocument>(); // see writeWhole
        for (QList<QList<SearchDocument>>& group : SearchIndexStore::chunked(pieces, SearchIndexStore::kPiecesPerComparison)) {
            if (m_stopping)
                co_return;
            std::optional<QList<QList<SearchDocument>>> changed;
            try {
                auto compared = co_await m_store->changedInPieces(group);
                changed = std::move(compared);
            } catch (...) {
                changed.reset();
            }
            for (QList<SearchDocument>& piece : changed ? *changed : group) {
                if (m_stopping)
                    co_return;
                if (!piece.isEmpty())
                    co_await absorbing(m_store->upsert(std::move(piece)));
            }
        }
    }

    QCoro::Task<void> absorbing(QCoro::Task<void> write)
    {
        try {
            co_await std::move(write);
        } catch (...) {
            // A failed write is not retried: the item is written again when it
            // changes, or at the next full pass, which the pass's stamp is
            // then not kept to skip.
            m_writeFailed = true;
        }
    }

    const ItemKind m_kind;
    const std::shared_ptr<SearchIndexStore> m_store;
    std::shared_ptr<VisibleReads> m_visibleReads;
    AsyncLock m_lock;
    Signatures m_indexed;
    bool m_needsFullPass = true;
    bool m_writeFailed = false; // by the full pass under way
    bool m_watching = false;
    bool m_stopping = false;
    quint64 m_finishedPasses = 0;
    ChangeStream m_changes;
    const std::shared_ptr<WatchFrame> m_watchFrame = std::make_shared<WatchFrame>();
};

} // namespace vantle
