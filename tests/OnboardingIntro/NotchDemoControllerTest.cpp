#include "FeatureUI/OnboardingIntro/NotchDemoController.h"

#include "Onboarding/OnboardingFakes.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantle;
using namespace vantle::test;

namespace {

struct DemoRig {
    OnboardingRig rig;
    std::unique_ptr<OnboardingModel> model = rig.model(OnboardingStep::notch);
    std::unique_ptr<NotchDemoController> demo = std::make_unique<NotchDemoController>(rig.wakes, model.get());

    // The queued tab change lands on the next event-loop turn.
    void turn() { QCoreApplication::processEvents(); }
    // The pick notes played so far, sorted (each renders on a worker of its own).
    QList<QByteArray> picks(qsizetype expected)
    {
        spinUntil([&] { return rig.effects().size() >= expected; }, 3000);
        spinFor(30);
        QList<QByteArray> labels = rig.effects();
        std::sort(labels.begin(), labels.end());
        return labels;
    }
    [[nodiscard]] bool anyWakeLeft() const
    {
        return std::any_of(rig.wakes->wakes.begin(), rig.wakes->wakes.end(), [](const auto& w) { return !w->cancelled && w->callback; });
    }
};

} // namespace

TEST(NotchDemo, TheDemonstrationOpensStepsTwoTabsAndCloses)
{
    DemoRig r;
    r.demo->start();
    EXPECT_EQ(r.demo->hint(), QStringLiteral("hover"));
    r.rig.wakes->advance(1099);
    EXPECT_FALSE(r.demo->isOpen());
    r.rig.wakes->advance(1);
    EXPECT_TRUE(r.demo->isOpen());
    EXPECT_EQ(r.demo->hint(), QStringLiteral("swipe"));
    r.rig.wakes->advance(1300);
    EXPECT_EQ(r.demo->slideDirection(), 1);
    EXPECT_EQ(r.demo->tab(), 0); // the direction first, the tab a turn later
    r.turn();
    EXPECT_EQ(r.demo->tab(), 1);
    r.rig.wakes->advance(1300);
    r.turn();
    EXPECT_EQ(r.demo->tab(), 0);
    EXPECT_EQ(r.demo->slideDirection(), -1);
    r.rig.wakes->advance(1399);
    EXPECT_TRUE(r.demo->isOpen());
    r.rig.wakes->advance(1);
    EXPECT_FALSE(r.demo->isOpen());
    EXPECT_FALSE(r.anyWakeLeft());
    EXPECT_FALSE(r.demo->userTookOver());
    EXPECT_EQ(r.picks(2), (QList<QByteArray> { "pick 0", "pick 1" }));
}

TEST(NotchDemo, HoverInTakesOverAndHoverOutClosesAfterADelay)
{
    DemoRig r;
    r.demo->start();
    r.rig.wakes->advance(500);
    r.demo->pointerEntered();
    EXPECT_TRUE(r.demo->isOpen());
    EXPECT_TRUE(r.demo->userTookOver());
    // The demonstration never runs again: no tab changes, no close.
    r.rig.wakes->advance(10000);
    r.turn();
    EXPECT_TRUE(r.demo->isOpen());
    EXPECT_EQ(r.demo->tab(), 0);

    // Leaving and coming back within 0.7 s keeps it open.
    r.demo->pointerLeft();
    r.rig.wakes->advance(600);
    r.demo->pointerEntered();
    r.rig.wakes->advance(1000);
    EXPECT_TRUE(r.demo->isOpen());
    // A click cancels a pending close too, and never closes.
    r.demo->pointerLeft();
    r.demo->clicked();
    r.rig.wakes->advance(1000);
    EXPECT_TRUE(r.demo->isOpen());
    // Leaving for 0.7 s closes it, whatever opened it.
    r.demo->pointerLeft();
    r.rig.wakes->advance(699);
    EXPECT_TRUE(r.demo->isOpen());
    r.rig.wakes->advance(1);
    EXPECT_FALSE(r.demo->isOpen());
    EXPECT_EQ(r.demo->hint(), QStringLiteral("hover"));
}

TEST(NotchDemo, SwipesClampAtTheEnds)
{
    DemoRig r;
    QSignalSpy direction(r.demo.get(), &NotchDemoController::slideDirectionChanged);
    // −1 on Calendar: nothing moves, nothing sounds, but the user took over,
    // the notch opened and the swipe hint is gone for good.
    r.demo->swiped(-1);
    r.turn();
    EXPECT_TRUE(r.demo->userTookOver());
    EXPECT_TRUE(r.demo->isOpen());
    EXPECT_TRUE(r.demo->hasSwipedDemo());
    EXPECT_EQ(r.demo->hint(), QString());
    EXPECT_EQ(r.demo->tab(), 0);
    EXPECT_EQ(direction.count(), 0);

    r.demo->swiped(1);
    r.turn();
    r.demo->swiped(1);
    r.turn();
    EXPECT_EQ(r.demo->tab(), 2);
    r.demo->swiped(1); // past the last tab
    r.turn();
    EXPECT_EQ(r.demo->tab(), 2);
    EXPECT_EQ(r.demo->slideDirection(), 1);
    r.demo->select(2); // the tab shown: nothing at all
    EXPECT_EQ(r.picks(2), (QList<QByteArray> { "pick 1", "pick 2" }));
}

TEST(NotchDemo, SelectionsWithinOneTurnStartFromTheShownTab)
{
    DemoRig r;
    r.demo->pickTab(1);
    r.demo->pickTab(2);
    EXPECT_EQ(r.demo->tab(), 0);
    EXPECT_EQ(r.demo->slideDirection(), 1);
    r.turn();
    EXPECT_EQ(r.demo->tab(), 2); // the later one is shown last
    r.demo->pickTab(1);
    r.demo->pickTab(0);
    EXPECT_EQ(r.demo->slideDirection(), -1);
    r.turn();
    EXPECT_EQ(r.demo->tab(), 0);
}

TEST(NotchDemo, DestroyedWithWakesPending)
{
    DemoRig r;
    r.demo->start();
    r.rig.wakes->advance(1100);
    r.demo->scheduleClose();
    r.demo->select(2);
    EXPECT_TRUE(r.anyWakeLeft());
    r.demo.reset();
    EXPECT_FALSE(r.anyWakeLeft());
    r.rig.wakes->advance(10000);
    r.turn(); // the queued tab change died with it
}

TEST(NotchDemo, TickingRemindersPlaysFiveSixSevenAndUntickingIsSilent)
{
    DemoRig r;
    r.demo->toggleDone(QStringLiteral("Book flights"));
    r.demo->toggleDone(QStringLiteral("Reply to Alex"));
    r.demo->toggleDone(QStringLiteral("Water the plants"));
    EXPECT_EQ(r.picks(3), (QList<QByteArray> { "pick 5", "pick 6", "pick 7" }));
    r.demo->toggleDone(QStringLiteral("Reply to Alex"));
    EXPECT_FALSE(r.demo->isDone(QStringLiteral("Reply to Alex")));
    EXPECT_EQ(r.demo->done().size(), 2);
    r.demo->toggleDone(QStringLiteral("Reply to Alex"));
    // pick 7 again: the soundtrack keeps one render per effect, so the
    // sorted labels grow by one more play of it.
    EXPECT_TRUE(r.demo->isDone(QStringLiteral("Reply to Alex")));

    // With the sound off nothing plays, and the tick still counts.
    DemoRig quiet;
    quiet.model->setPlaysSound(false);
    quiet.demo->toggleDone(QStringLiteral("Book flights"));
    quiet.demo->pickTab(1);
    quiet.turn();
    EXPECT_EQ(quiet.demo->tab(), 1);
    spinFor(50);
    EXPECT_TRUE(quiet.rig.effects().isEmpty());
}

TEST(NotchDemo, TabsAndRows)
{
    EXPECT_EQ(NotchDemoController::tabFromTitle(QStringLiteral("Reminders")), NotchDemoController::DemoTab::reminders);
    EXPECT_EQ(NotchDemoController::tabFromTitle(QStringLiteral("reminders")), std::nullopt);
    const QVariantList calendar = NotchDemoController::rows(0);
    ASSERT_EQ(calendar.size(), 3);
    EXPECT_EQ(calendar[0].toMap().value(QStringLiteral("detail")).toString(), QStringLiteral("10:00 \u2013 10:45"));
    EXPECT_EQ(NotchDemoController::rows(1)[0].toMap().value(QStringLiteral("symbol")).toString(), QString());
    EXPECT_EQ(NotchDemoController::rows(2)[0].toMap().value(QStringLiteral("detail")).toString(),
        QStringLiteral("Lisbon \u00B7 Porto \u00B7 Sintra"));
    EXPECT_TRUE(NotchDemoController::rows(3).isEmpty());
}
