#pragma once

#include "Providers/ChangeStream.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace vantle {

namespace detail {
struct ChangeFollowerState;
} // namespace detail

// A model's loop over a provider's change stream, owned by the model: the
// one way a model follows changes. The loop reacts to one signal at a time
// (signals that arrive meanwhile wait in the stream) and ends with its owner.
//
//     ChangeFollower m_follower; // a member of the model
//     m_follower.start([this] { return m_provider->changes(); }, [this] { return reload(); });
//
// A loop a model starts and lets go of holds its stream, and the stream's
// subscription holds the loop's resumption: when the model goes, neither
// ends until the event loop turns again, and at exit never. Here stop() and
// the destructor end the wait at once: the loop frame finishes and is freed
// before they return, and the stream unsubscribes. A reaction under way
// runs to its end (it must guard its model as any task does); the loop then
// finishes without taking another signal.
//
// Reactions are plain callables that return a task (a lambda that calls a
// member coroutine), not coroutine lambdas: a coroutine lambda's captures
// die with the lambda. One thread: the owner's, which runs an event loop.
class ChangeFollower
{
public:
    using Subscribe = std::function<ChangeStream()>;
    using Reaction = std::function<QCoro::Task<void>()>;

    ChangeFollower() = default;
    ~ChangeFollower();
    ChangeFollower(const ChangeFollower&) = delete;
    ChangeFollower& operator=(const ChangeFollower&) = delete;

    // Ends any earlier loop (as stop() does), then starts a new one: `first`,
    // when given, runs once; then `subscribe` gives the stream (so only
    // changes after the first load count), and `onChange` runs once per signal.
    void start(Subscribe subscribe, Reaction onChange, Reaction first = {});
    // Ends the loop; nothing happens when none runs.
    void stop();

    // start() was called and stop() was not since (the loop may have ended
    // with its stream).
    [[nodiscard]] bool isStarted() const;
    // The loop still runs: started, not stopped, and its stream not ended.
    [[nodiscard]] bool isRunning() const;

private:
    std::shared_ptr<detail::ChangeFollowerState> m_state;
};

} // namespace vantle
