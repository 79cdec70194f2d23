#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace vantle::detail {

struct ChangeHub;

// The state one stream shares with its broadcaster. `pending` counts signals
// not yet taken; `waiter` is a consumer suspended in next(); `woken` is a
// consumer whose resumption has been posted but has not run yet (cleared by
// the awaiter if its coroutine frame goes away first).
struct ChangeSubscription : std::enable_shared_from_this<ChangeSubscription> {
    std::mutex mutex;
    int pending = 0;
    bool ended = false;
    std::coroutine_handle<> waiter;
    std::coroutine_handle<> woken;
    QPointer<QObject> waiterContext;

    std::weak_ptr<ChangeHub> hub;
    quint64 key = 0;

    // Adds one signal (or ends the stream) and wakes a waiting consumer.
    void deliver();
    // `dropPending` when the consumer itself let go of the stream.
    void end(bool dropPending);

private:
    // Called with `mutex` held; posts the resumption after unlocking.
    void wakeLocked(std::unique_lock<std::mutex>& lock);
};

struct ChangeHub {
    std::mutex mutex;
    quint64 nextKey = 1;
    std::map<quint64, std::shared_ptr<ChangeSubscription>> subscriptions;

    void remove(quint64 key);
};

} // namespace vantle::detail
