/*
 * Checks that a single toast is current at a time and that only the timer started for it can take
 * it down. The center gets its timers from a factory, and here that factory hands out timers which
 * the test fires by index, in the order they were made. A callback can also be fired after its
 * timer was cancelled, to play out a late wake-up. The last test runs the built-in timer instead.
 */
#include "FeatureUI/Services/ToastCenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace std::chrono_literals;

namespace {

// Timers the test fires by hand; a cancelled or destroyed timer never fires.
struct ManualTimers {
    // Shared between the test and the timer, so it outlives the timer: the test can still inspect
    // it, or fire its callback, after the center has destroyed that timer.
    struct Slot {
        std::chrono::milliseconds duration {};
        std::function<void()> fire;
        bool cancelled = false;
        bool destroyed = false;
    };
    std::vector<std::shared_ptr<Slot>> armed;

    class Timer final : public ToastTimer
    {
    public:
        explicit Timer(std::shared_ptr<Slot> slot)
            : m_slot(std::move(slot))
        { }
        ~Timer() override { m_slot->destroyed = true; }
        void start(std::chrono::milliseconds duration, std::function<void()> fire) override
        {
            m_slot->duration = duration;
            m_slot->fire = std::move(fire);
        }
        void cancel() override { m_slot->cancelled = true; }

    private:
        std::shared_ptr<Slot> m_slot;
    };

    ToastCenter::TimerFactory factory()
    {
        // Captures this, so the ManualTimers object must stay in place for as long as the center
        // may ask for a timer.
        return [this] {
            armed.push_back(std::make_shared<Slot>());
            return std::make_unique<Timer>(armed.back());
        };
    }

    // Fires timer `index` as the clock would, if it is still live.
    void elapse(std::size_t index)
    {
        const auto& slot = armed.at(index);
        // The callback is empty between the making of a timer and its start, so it is checked too.
        if (!slot->cancelled && !slot->destroyed && slot->fire)
            slot->fire();
    }
    // Fires the callback even of a cancelled timer: a wake-up that raced the cancel.
    void wakeAnyway(std::size_t index) { armed.at(index)->fire(); }
};

class ToastCenterTest : public ::testing::Test
{
protected:
    // Declared before center, which is built from its factory and destroyed before it.
    ManualTimers timers;
    ToastCenter center { timers.factory() };
    QSignalSpy changes { &center, &ToastCenter::currentChanged };
};

} // namespace

TEST_F(ToastCenterTest, ReplacementRestartsTheTimerAndOnlyItsOwnTimerDismisses)
{
    const Toast a(QStringLiteral("A"));
    const Toast b(QStringLiteral("B"));
    center.show(a, 5s);
    EXPECT_EQ(timers.armed.at(0)->duration, 5000ms);
    center.show(b, 3s);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(timers.armed.at(0)->cancelled);
    timers.elapse(0);
    ASSERT_TRUE(center.current());
    EXPECT_EQ(center.current()->message, QStringLiteral("B"));
    // A's wake-up racing B's show still leaves B on screen.
    timers.wakeAnyway(0);
    // Cancelling is not enough here, because the callback runs regardless; it has to notice that
    // its toast has been replaced.
    EXPECT_EQ(center.current(), b);
    timers.elapse(1);
    EXPECT_FALSE(center.current());
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(ToastCenterTest, SameIdIsStoredSilentlyAndRestartsItsTimer)
{
    // Changed and shown again below as the same object, so it keeps its id.
    Toast toast(QStringLiteral("Saved"));
    center.show(toast, 5s);
    toast.message = QStringLiteral("Saved again");
    center.show(toast, 5s);
    // The new message is stored without a second signal, so a listener to currentChanged is not
    // told of it.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(center.current()->message, QStringLiteral("Saved again"));
    EXPECT_TRUE(timers.armed.at(0)->cancelled);
    timers.elapse(1);
    EXPECT_FALSE(center.current());
}

TEST_F(ToastCenterTest, DismissRemovesAtOnceAndCancelsThePendingDismissal)
{
    // With nothing on screen this does nothing and sends no signal.
    center.dismiss();
    EXPECT_FALSE(center.current());
    EXPECT_EQ(changes.count(), 0);

    center.show(Toast(QStringLiteral("A")), 5s);
    center.dismiss();
    EXPECT_FALSE(center.current());
    EXPECT_TRUE(timers.armed.at(0)->cancelled);
    center.show(Toast(QStringLiteral("B")), 5s);
    timers.wakeAnyway(0);
    EXPECT_TRUE(center.current());
}

TEST(ToastTest, EqualityIsById)
{
    // Two toasts made from the same text get different ids, while a copy keeps the id whatever
    // else is changed in it.
    const Toast a(QStringLiteral("Same"));
    const Toast b(QStringLiteral("Same"));
    Toast changed = a;
    changed.message = QStringLiteral("Other");
    changed.isError = true;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, changed);
}

TEST(ToastCenterQtTimerTest, TheRealTimerDismisses)
{
    ToastCenter center;
    center.show(Toast(QStringLiteral("Short")), 20ms);
    // Created after show, so the signal it waits for is the dismissal. The 2000 ms below is an
    // upper limit: the wait ends as soon as the signal comes.
    QSignalSpy changes(&center, &ToastCenter::currentChanged);
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_FALSE(center.current());
}
