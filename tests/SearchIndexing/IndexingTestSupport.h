#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ItemKind.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Clock.h"
#include "Platform/SerialQueue.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QTimeZone>

#include <atomic>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>

namespace vantle::test {

// The moment the indexer tests take as now.
inline const QDateTime kNow = utc(2026, 6, 15, 12);

// A turnstile for test doubles: while closed, coroutines that pass it wait
// until the test lets them through one by one (or all at once).
class Gate
{
public:
    struct Pass {
        Gate* gate;
        bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> handle) const { gate->m_waiting.push_back(handle); }
        void await_resume() const noexcept { }
    };
    static_assert(std::is_trivially_destructible_v<Pass>);

    [[nodiscard]] Pass pass() { return Pass { this }; }
    void close() { m_open = false; }
    // Lets the oldest waiter through on the next event-loop turn.
    void releaseOne()
    {
        if (m_waiting.empty())
            return;
        const auto handle = m_waiting.front();
        m_waiting.pop_front();
        SerialQueue::resumeOn(SerialQueue::threadContext(), handle);
    }
    void open()
    {
        m_open = true;
        while (!m_waiting.empty())
            releaseOne();
    }
    [[nodiscard]] int waiting() const { return int(m_waiting.size()); }

private:
    bool m_open = true;
    std::deque<std::coroutine_handle<>> m_waiting;
};

// An in-memory application database with its search index store, counting
// the statements that reach it.
struct IndexFixture {
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SearchIndexStore> store = std::make_shared<SearchIndexStore>(*database);
    std::shared_ptr<std::atomic<int>> statements = std::make_shared<std::atomic<int>>(0);

    IndexFixture()
    {
        database->writer()->setTrace([counter = statements](const QString&) { ++*counter; });
    }

    // Every entry of a kind as id -> (title, body, container), read directly.
    struct Row {
        QString title;
        QString body;
        std::optional<QString> container;
        std::optional<QString> dateStart;
        std::optional<QString> dateEnd;
        QString updatedAt;
        friend bool operator==(const Row&, const Row&) = default;
    };
    [[nodiscard]] QMap<QString, Row> rows(ItemKind kind) const;
    [[nodiscard]] int rowCount(ItemKind kind) const { return int(rows(kind).size()); }
};

// Starts watching and waits for the first full pass.
template<class Indexer> [[nodiscard]] bool startAndWaitForFirstPass(Indexer& indexer)
{
    indexer.start();
    return spinUntil([&] { return indexer.finishedPasses() == 1; });
}

// Runs `change`, which makes one change notice, and waits for the pass it brings.
template<class Indexer, class Change> [[nodiscard]] bool passAfter(Indexer& indexer, Change change)
{
    const quint64 passes = indexer.finishedPasses();
    change();
    return spinUntil([&] { return indexer.finishedPasses() == passes + 1; });
}

[[nodiscard]] inline CalendarHelper utcCalendar()
{
    return CalendarHelper(QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
}

} // namespace vantle::test
