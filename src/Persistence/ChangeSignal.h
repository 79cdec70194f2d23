#pragma once

#include "Persistence/ChangeSubscription.h"

#include <QHash>
#include <QUuid>

#include <memory>
#include <mutex>

namespace vantle {

// The fan-out of empty change notices behind a store's changes(). A store
// emits after its write transaction has committed, never after a failed one.
// Usable from any thread; the mutex guards only the subscriber table and is
// never held while a subscriber is woken.
class ChangeSignal
{
public:
    ChangeSignal();
    ChangeSignal(const ChangeSignal&) = delete;
    ChangeSignal& operator=(const ChangeSignal&) = delete;

    [[nodiscard]] ChangeSubscription subscribe();
    void emitChange();

    [[nodiscard]] int subscriberCount() const;

private:
    std::shared_ptr<ChangeSubscription::Table> m_table;
};

struct ChangeSubscription::Table {
    mutable std::mutex mutex;
    QHash<QUuid, std::shared_ptr<ChangeSubscription::State>> subscribers;
};

} // namespace vantle
