#include "Providers/ChangeFollower.h"

#include <coroutine>
#include <utility>

namespace vantle {

namespace detail {

// Shared by the follower and its loop frame: the frame keeps it while it
// runs, so a reaction that outlives the follower still finds its callables.
struct ChangeFollowerState {
    ChangeFollower::Subscribe subscribe;
    ChangeFollower::Reaction onChange;
    ChangeFollower::Reaction first;
    ChangeStream stream;
    bool stopped = false;
    bool running = true;
    // The loop frame while it waits on the stream; stop() resumes it.
    std::coroutine_handle<> waiting;
};

} // namespace detail

namespace {

using State = detail::ChangeFollowerState;

// One wait on the stream that stop() can end: it resumes the frame itself,
// with "ended", instead of leaving that to a posted wake-up.
class StreamWait
{
public:
    explicit StreamWait(State& state)
        : m_state(state)
        , m_next(state.stream.next())
    { }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle)
    {
        if (!m_next.await_suspend(handle))
            return false;
        m_state.waiting = handle;
        return true;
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
        StreamWait* wait;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle) const { return wait->await_suspend(handle); }
        bool await_resume() const { return wait->await_resume(); }
    };
    [[nodiscard]] Ref awaitable() { return Ref { this }; }

private:
    State& m_state;
    ChangeStream::NextAwaiter m_next;
};

// Detached: the frame frees itself when it returns, which stop() brings about
// at once while the frame waits.
QCoro::Task<void> followLoop(std::shared_ptr<State> state)
{
    if (state->first) {
        QCoro::Task<void> first = state->first();
        co_await std::move(first);
    }
    if (!state->stopped) {
        state->stream = state->subscribe();
        for (;;) {
            StreamWait wait(*state);
            const StreamWait::Ref waiting = wait.awaitable();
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

} // namespace

ChangeFollower::~ChangeFollower()
{
    stop();
}

void ChangeFollower::start(Subscribe subscribe, Reaction onChange, Reaction first)
{
    stop();
    m_state = std::make_shared<State>();
    m_state->subscribe = std::move(subscribe);
    m_state->onChange = std::move(onChange);
    m_state->first = std::move(first);
    QCoro::Task<void> loop = followLoop(m_state);
    Q_UNUSED(loop);
}

void ChangeFollower::stop()
{
    const std::shared_ptr<State> state = std::exchange(m_state, {});
    if (!state)
        return;
    state->stopped = true;
    // Resumed here, the waiting frame returns and is freed now; its wait
    // leaves the stream's subscription as it goes, so nothing is posted.
    if (const std::coroutine_handle<> waiting = std::exchange(state->waiting, {}))
        waiting.resume();
    state->stream = ChangeStream();
}

bool ChangeFollower::isStarted() const
{
    return m_state != nullptr;
}

bool ChangeFollower::isRunning() const
{
    return m_state && m_state->running;
}

} // namespace vantle
