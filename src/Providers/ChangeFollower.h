#pragma once

#include "Providers/ChangeStream.h"

#include <QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantle {

namespace detail {

// Shared by the follower and its loop frame: the frame keeps it while it
// runs, so a reaction that outlives the follower still finds its callables.
struct ChangeFollowerState {
    std::function<QCoro::Task<void>()> onChange;
    std::function<QCoro::Task<void>()> first;
    bool stopped = false;
    bool running = true;
    // The loop frame while it waits on the stream; stop() resumes it.
    std::coroutine_handle<> waiting;

    virtual ~ChangeFollowerState() = default;
    virtual void subscribe() = 0;
    virtual void dropStream() = 0;
};

template<typename Stream> struct ChangeFollowerStreamState final : ChangeFollowerState {
    std::function<Stream()> subscriber;
    std::optional<Stream> stream;

    void subscribe() override { stream.emplace(subscriber()); }
    void dropStream() override { stream.reset(); }
};

// One wait on the stream that stop() can end: it resumes the frame itself,
// with "ended", instead of leaving that to a posted wake-up. The stream's own
// wait, destroyed un-resumed with this one, leaves its subscription.
template<typename Stream> class ChangeFollowerWait
{
public:
    using Next = decltype(std::declval<Stream&>().next());

    explicit ChangeFollowerWait(ChangeFollowerStreamState<Stream>& state)
        : m_state(state)
        , m_next(state.stream->next())
    { }

    bool await_suspend(std::coroutine_handle<> handle)
    {
        if (!m_next.await_ready() && m_next.await_suspend(handle)) {
            m_state.waiting = handle;
            return true;
        }
        return false;
    }
    bool await_resume()
    {
        m_state.waiting = {};
        if (m_state.stopped)
            return false; // resumed by stop(): the stream's state is not consulted
        return m_next.await_resume();
    }

    // What the loop awaits: the promise would copy the wait itself.
    struct Ref {
        ChangeFollowerWait* wait;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle) const { return wait->await_suspend(handle); }
        bool await_resume() const { return wait->await_resume(); }
    };
    [[nodiscard]] Ref awaitable() { return Ref { this }; }

private:
    ChangeFollowerStreamState<Stream>& m_state;
    Next m_next;
};

// Detached: the frame frees itself when it returns, which stop() brings about
// at once while the frame waits.
template<typename Stream> QCoro::Task<void> followChangeLoop(std::shared_ptr<ChangeFollowerStreamState<Stream>> state)
{
    if (state->first) {
        QCoro::Task<void> first = state->first();
        co_await std::move(first);
    }
    if (!state->stopped) {
        state->subscribe();
        for (;;) {
            ChangeFollowerWait<Stream> wait(*state);
            const typename ChangeFollowerWait<Stream>::Ref waiting = wait.awaitable();
            const bool changed = co_await waiting;
            if (!changed || state->stopped)
                break;
            QCoro::Task<void> reacting = state->onChange();
            co_await std::move(reacting);
            if (state->stopped)
                break;
        }
    }
    state->running = false;
}

} // namespace detail

// A model's loop over a change stream, owned by the model: the one way a
// model follows changes, of a provider (`ChangeStream`) or of a database
// store (its `ChangeSubscription`). The loop reacts to one signal at a time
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
// A stream is anything whose next() gives an awaiter yielding true for a
// change and false once the stream ended, and whose awaiter, destroyed
// before it was resumed, leaves the stream.
//
// Reactions are plain callables that return a task (a lambda that calls a
// member coroutine), not coroutine lambdas: a coroutine lambda's captures
// die with the lambda. One thread: the owner's, which runs an event loop.
class ChangeFollower
{
public:
    using Reaction = std::function<QCoro::Task<void>()>;

    ChangeFollower() = default;
    ~ChangeFollower();
    ChangeFollower(const ChangeFollower&) = delete;
    ChangeFollower& operator=(const ChangeFollower&) = delete;

    // Ends any earlier loop (as stop() does), then starts a new one: `first`,
    // when given, runs once; then `subscribe` gives the stream (so only
    // changes after the first load count), and `onChange` runs once per signal.
    template<typename Subscribe> void start(Subscribe subscribe, Reaction onChange, Reaction first = {})
    {
        using Stream = std::invoke_result_t<Subscribe&>;
        stop();
        auto state = std::make_shared<detail::ChangeFollowerStreamState<Stream>>();
        state->subscriber = std::move(subscribe);
        state->onChange = std::move(onChange);
        state->first = std::move(first);
        m_state = state;
        QCoro::Task<void> loop = detail::followChangeLoop<Stream>(std::move(state));
        Q_UNUSED(loop);
    }
    // Ends the loop; nothing happens when none runs.
    void stop();

    // A reaction that is one plain call (a model that debounces or queues its
    // own reloads): its task is done when the call returns.
    [[nodiscard]] static Reaction calling(std::function<void()> call);

    // start() was called and stop() was not since (the loop may have ended
    // with its stream).
    [[nodiscard]] bool isStarted() const;
    // The loop still runs: started, not stopped, and its stream not ended.
    [[nodiscard]] bool isRunning() const;

private:
    std::shared_ptr<detail::ChangeFollowerState> m_state;
};

} // namespace vantle
