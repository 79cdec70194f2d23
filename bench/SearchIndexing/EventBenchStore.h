#pragma once

#include <QDateTime>

#include <memory>

namespace vantle {
class CalendarStore;
}

namespace vantle::bench {

// A Linux event store in a temporary XDG tree holding `count` events spread
// over the four years around `now`, every fifth repeating monthly for a year,
// with access to events granted. Kept apart from the provider layer's headers
// because the store's and the core model's calendar-entity enums share a name.
class EventBenchStore
{
public:
    EventBenchStore(int count, const QDateTime& now);
    ~EventBenchStore();
    EventBenchStore(const EventBenchStore&) = delete;
    EventBenchStore& operator=(const EventBenchStore&) = delete;

    [[nodiscard]] CalendarStore& store() const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

} // namespace vantle::bench
