#pragma once

#include <coroutine>
#include <deque>
#include <memory>
#include <type_traits>

namespace vantle {

// The reads a user is waiting to see (the calendar page's visible range)
// and the index passes go through the same stores, whose queue answers one
// read at a time in the order asked. A visible read holds a Hold while it
// runs; an index pass asks for its next read only once no Hold is alive, so
// a visible read waits for at most the one pass read already asked, and a
// pass that starts while the page loads waits for the page.
//
// Thread-confined: holds and waits on the thread that made it, which runs
// an event loop. Create it through std::make_shared: a Hold keeps it alive.
class VisibleReads : public std::enable_shared_from_this<VisibleReads>
{
public:
    // Ends the hold when destroyed; movable, so a coroutine can keep it.
    class Hold
    {
    public:
        Hold() = default;
        explicit Hold(std::shared_ptr<VisibleReads> reads);
        Hold(Hold&& other) noexcept = default;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        std::shared_ptr<VisibleReads> m_reads;
    };

    // Suspends until no Hold is alive (resuming on a later turn of the event
    // loop); does not suspend when none is.
    class Quiet
    {
    public:
        explicit Quiet(VisibleReads* reads)
            : m_reads(reads)
        { }
        bool await_ready() const noexcept { return m_reads->m_held == 0; }
        void await_suspend(std::coroutine_handle<> handle) const { m_reads->m_waiting.push_back(handle); }
        void await_resume() const noexcept { }

    private:
        VisibleReads* m_reads;
    };
    static_assert(std::is_trivially_destructible_v<Quiet>);

    VisibleReads() = default;
    VisibleReads(const VisibleReads&) = delete;
    VisibleReads& operator=(const VisibleReads&) = delete;

    [[nodiscard]] Hold hold();
    [[nodiscard]] Quiet quiet() { return Quiet(this); }
    [[nodiscard]] bool isHeld() const { return m_held > 0; }

private:
    void release();

    int m_held = 0;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace vantle
