#pragma once

#include "FeatureUI/Design/FocusTimeline.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vantle::test {

// A clock that moves only when told, firing due timers in order.
class FakeFocusTimeline final : public FocusTimeline
{
public:
    // A cancelled timer lets go of its action at once, as the system's does:
    // an action that holds what holds its timer must not keep both alive.
    struct State {
        bool alive = true;
        std::function<void()> action;
    };
    struct Entry {
        qint64 at;
        std::shared_ptr<State> state;
    };
    class Handle final : public Timer
    {
    public:
        explicit Handle(std::shared_ptr<State> state)
            : m_state(std::move(state))
        { }
        ~Handle() override
        {
            m_state->alive = false;
            m_state->action = nullptr;
        }

    private:
        std::shared_ptr<State> m_state;
    };

    [[nodiscard]] qint64 now() const override { return m_now; }
    [[nodiscard]] std::unique_ptr<Timer> schedule(qint64 at, std::function<void()> action) override
    {
        auto state = std::make_shared<State>(State { true, std::move(action) });
        m_entries.push_back({ at, state });
        return std::make_unique<Handle>(state);
    }
    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            auto due = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
                if (a.state->alive != b.state->alive)
                    return a.state->alive;
                return a.at < b.at;
            });
            if (due == m_entries.end() || !due->state->alive || due->at > target)
                break;
            m_now = std::max(m_now, due->at);
            due->state->alive = false;
            std::function<void()> action = std::move(due->state->action);
            m_entries.erase(due);
            action();
        }
        m_now = target;
    }
    [[nodiscard]] int pending() const
    {
        return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.state->alive; }));
    }

private:
    qint64 m_now = 1000;
    std::vector<Entry> m_entries;
};

} // namespace vantle::test
