#pragma once

#include "Providers/ChangeStream.h"

#include <memory>

namespace vantle {

namespace detail {
struct ChangeHub;
} // namespace detail

// Fans one change signal out to any number of independent ChangeStreams.
// A provider owns one and never shares it: changes() returns subscribe(),
// and every successful write ends with one emitChange() after the new state
// is stored, so a consumer woken by the signal reads the new state. (Not
// "emit": Qt defines that word as a macro.)
//
// subscribe() and emitChange() are safe from any thread. emitChange() never runs
// consumer code: waiting consumers are resumed through their own thread's
// event loop, so a provider may emit while holding its own lock. When the
// broadcaster is destroyed its streams end after their pending signals.
class ChangeBroadcaster
{
public:
    ChangeBroadcaster();
    ~ChangeBroadcaster();
    ChangeBroadcaster(const ChangeBroadcaster&) = delete;
    ChangeBroadcaster& operator=(const ChangeBroadcaster&) = delete;

    [[nodiscard]] ChangeStream subscribe();
    // Every stream subscribed before this call receives one signal.
    void emitChange();

    // Live subscriptions (streams not yet destroyed).
    [[nodiscard]] int subscriberCount() const;

private:
    std::shared_ptr<detail::ChangeHub> m_hub;
};

} // namespace vantle
