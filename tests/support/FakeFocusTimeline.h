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
    struct Entry {
        qint64 at;
        std::function<void()> action;
        std::shared_ptr<bool> alive;
    };
    class Handle final : public Timer
    {
    public:
        explicit Handle(std::shared_ptr<bool> alive)
            : m_alive(std::move(alive))
        { }
        ~Handle() override { *m_alive = false; }

    private:
        std::shared_ptr<bool> m_alive;
    };

    [[nodiscard]] qint64 now() const override { return m_now; }
    [[nodiscard]] std::unique_ptr<Timer> schedule(qint64 at, std::function<void()> action) override
    {
        auto alive = std::make_shared<bool>(true);
        m_entries.push_back({ at, std::move(action), alive });
        return std::make_unique<Handle>(alive);
    }
    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            auto due = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
                if (*a.alive != *b.alive)
                    return *a.alive;
                return a.at < b.at;
            });
            if (due == m_entries.end() || !*due->alive || due->at > target)
                break;
            m_now = std::max(m_now, due->at);
            *due->alive = false;
            std::function<void()> action = std::move(due->action);
            m_entries.erase(due);
            action();
        }
        m_now = target;
    }
    [[nodiscard]] int pending() const
    {
        return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return *e.alive; }));
    }

private:
    qint64 m_now = 1000;
    std::vector<Entry> m_entries;
};

} // namespace vantle::test
