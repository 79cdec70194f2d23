/*
 * Checks the rules a celebration stage keeps by itself, with no model or animation attached. Each
 * case builds a stage from setupOf, drives it through its public calls, and watches Qt signals or
 * the counters behind the finish and action callbacks. The common thread is that repeated input is
 * dropped: equal values send no signal, and a second dismissal or finish does nothing.
 */
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The two pointers are captured by value and written from the callbacks, so what they point to has
// to outlive the stage. Null leaves the callback in place but silent.
FocusCelebrationStage::Setup setupOf(QSizeF canvas, int* finishes = nullptr, QList<FocusCelebrationAction>* actions = nullptr)
{
    FocusCelebrationStage::Setup setup;
    setup.request = { QUuid::createUuid(), FocusCelebrationStyle::dealtCard, FocusCelebrationKind::focusRun(25), false };
    setup.notch = { canvas.width() / 2 - 100, 0, 200, 32 };
    setup.canvasSize = canvas;
    setup.onFinish = [finishes] {
        if (finishes)
            ++*finishes;
    };
    setup.onAction = [actions](FocusCelebrationAction a) {
        if (actions)
            actions->append(a);
    };
    return setup;
}

} // namespace

TEST(FocusCelebrationStageRules, RestingCentreAndRegionEdges)
{
    FocusCelebrationStage stage(setupOf({ 1512, 982 }));
    EXPECT_DOUBLE_EQ(stage.restingCenter().x(), 756);
    // The card rests at 44% of the canvas height: 982 × 0.44 = 432.08.
    EXPECT_DOUBLE_EQ(stage.restingCenter().y(), 432.08);
    EXPECT_FALSE(stage.isInteractive(stage.restingCenter())) << "no regions: every click passes";
    const QRectF card(stage.restingCenter().x() - 170, stage.restingCenter().y() - 100, 340, 200);
    stage.setInteractiveRegions({ card });
    struct Case {
        QPointF point;
        bool inside;
    };
    // Edges count as inside, the right and bottom ones too; one point further out is already a
    // miss.
    for (const Case& c : { Case { { card.left(), card.center().y() }, true }, Case { { card.left() - 1, card.center().y() }, false },
             Case { card.bottomRight(), true }, Case { { card.right() + 1, card.bottom() }, false } })
        EXPECT_EQ(stage.isInteractive(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

TEST(FocusCelebrationStageRules, ChangesNotifyOnlyWhenValuesChange)
{
    FocusCelebrationStage stage(setupOf({ 1440, 900 }));
    QSignalSpy pointer(&stage, &FocusCelebrationStage::pointerChanged);
    QSignalSpy down(&stage, &FocusCelebrationStage::pointerDownChanged);
    QSignalSpy dismiss(&stage, &FocusCelebrationStage::dismissRequestedChanged);
    QSignalSpy regions(&stage, &FocusCelebrationStage::interactiveRegionsChanged);
    // A new stage has no pointer and no button down, so this first update changes neither.
    stage.updatePointer(std::nullopt, false);
    EXPECT_EQ(pointer.count() + down.count(), 0);
    stage.updatePointer(QPointF(3, 4), true);
    stage.updatePointer(QPointF(3, 4), true);
    stage.updatePointer(QPointF(3, 5), true);
    EXPECT_EQ(pointer.count(), 2);
    EXPECT_EQ(down.count(), 1);
    stage.requestDismiss();
    stage.requestDismiss();
    EXPECT_EQ(dismiss.count(), 1);
    stage.setInteractiveRegions({ QRectF(0, 0, 10, 10) });
    stage.setInteractiveRegions({ QRectF(0, 0, 10, 10) });
    EXPECT_EQ(regions.count(), 1);
}

TEST(FocusCelebrationStageRules, FinishesOnceAndActionsOnlyForward)
{
    int finishes = 0;
    QList<FocusCelebrationAction> actions;
    FocusCelebrationStage stage(setupOf({ 1440, 900 }, &finishes, &actions));
    // Set here so that the empty list after finish() proves the regions were cleared.
    stage.setInteractiveRegions({ QRectF(0, 0, 10, 10) });
    stage.perform(int(FocusCelebrationAction::again));
    stage.perform(7); // no such button
    EXPECT_EQ(actions, QList<FocusCelebrationAction> { FocusCelebrationAction::again });
    EXPECT_EQ(finishes, 0) << "a button does not end the celebration";
    stage.finish();
    stage.finish();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(stage.interactiveRegions().isEmpty());
}
