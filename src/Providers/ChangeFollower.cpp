#include "Providers/ChangeFollower.h"

namespace vantle {

namespace {

QCoro::Task<void> callNow(std::function<void()> call)
{
    call();
    co_return;
}

} // namespace

ChangeFollower::~ChangeFollower()
{
    stop();
}

void ChangeFollower::stop()
{
    const std::shared_ptr<detail::ChangeFollowerState> state = std::exchange(m_state, {});
    if (!state)
        return;
    state->stopped = true;
    // Resumed here, the waiting frame returns and is freed now; its wait
    // leaves the stream's subscription as it goes, so nothing is posted.
    if (const std::coroutine_handle<> waiting = std::exchange(state->waiting, {}))
        waiting.resume();
    state->dropStream();
}

ChangeFollower::Reaction ChangeFollower::calling(std::function<void()> call)
{
    return [call = std::move(call)] { return callNow(call); };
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
