#pragma once

#include <QCoroTask>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace vantle {

// Sends a view's saves one after another, in the order they were made: each
// starts once the one before it has landed or been refused, so two quick
// edits of one item never race each other to the store, and a refused one
// never stops the later ones. `step` sends one save and finishes when its
// outcome is known; whatever a save needs of the ones before it (the draft
// the last one wrote, say) the step keeps itself.
//
// The chain's state is shared with the coroutine that drains it, so a view
// destroyed while saves are under way lets them finish: a step that reports
// back to its view holds it through a guarded pointer.
template<class Send> class SaveChain
{
public:
    using Step = std::function<QCoro::Task<void>(Send)>;

    explicit SaveChain(Step step)
        : m_state(std::make_shared<State>())
    {
        m_state->step = std::move(step);
    }

    // Queues `send`, and starts draining when no save is under way.
    void push(Send send)
    {
        m_state->waiting.push_back(std::move(send));
        if (m_state->running)
            return;
        m_state->running = true;
        QCoro::Task<void> draining = drain(m_state);
        Q_UNUSED(draining);
    }

    // Whether a save is under way or waiting.
    [[nodiscard]] bool isBusy() const { return m_state->running; }
    // How many saves wait behind the one under way.
    [[nodiscard]] std::size_t waitingCount() const { return m_state->waiting.size(); }

private:
    struct State {
        std::deque<Send> waiting;
        bool running = false;
        Step step;
    };

    static QCoro::Task<void> drain(std::shared_ptr<State> state)
    {
        // A step that throws ends this drain, not the chain: the next push
        // starts a new one over whatever still waits.
        struct Idle {
            State& state;
            ~Idle() { state.running = false; }
        } idle { *state };
        while (!state->waiting.empty()) {
            Send send = std::move(state->waiting.front());
            state->waiting.pop_front();
            co_await state->step(std::move(send));
        }
    }

    std::shared_ptr<State> m_state;
};

} // namespace vantle
