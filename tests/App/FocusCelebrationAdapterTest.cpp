/*
 * Raises celebrations in the center and checks that the adapter offers them as its pending
 * request, that a stage built for one carries the settings it was given, and that a button press
 * travels back to the center. Test and adapter share one services container, so effects are read
 * from the center, the timer and the toasts. A celebration must be pending before a stage is made
 * or a request is reported as unshowable, because both calls name it by id.
 */
#include "App/FocusCelebrationAdapter.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Focus/FocusFakes.h"
#include "support/ServicesHarness.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct AdapterFixture : ::testing::Test {
    test::TimerRig rig;
    test::ServicesHarness harness;
    QQmlEngine engine;
    // Declared last so it is destroyed first, while the engine, services and defaults it was built
    // from still exist.
    std::unique_ptr<FocusCelebrationAdapter> adapter;

    void SetUp() override
    {
        harness.services->adoptFocus(std::make_unique<FocusSession>(rig.make()));
        adapter = std::make_unique<FocusCelebrationAdapter>(*harness.services, engine, *rig.defaults);
    }
    [[nodiscard]] FocusCelebrationCenter& center() const { return harness.services->focusCelebration(); }
};

} // namespace

TEST_F(AdapterFixture, StagesCarryTheWindowsSettingsAndButtonsReachTheCenter)
{
    int changes = 0;
    adapter->setOnRequestChanged([&] { ++changes; });
    EXPECT_FALSE(adapter->pendingRequest());
    center().celebrate(25, FocusCelebrationStyle::dealtCard);
    ASSERT_EQ(adapter->pendingRequest(), center().request()->id);
    EXPECT_EQ(changes, 1);

    QList<FocusCelebrationAction> actions;
    int finished = 0;
    FocusCelebrationSource::StageRequest request;
    request.id = center().request()->id;
    request.notch = { 620, 0, 200, 32 };
    request.canvasSize = { 1440, 900 };
    request.playsSound = false;
    request.volume = 0.4;
    // The stage only calls back; forwarding to the adapter here is what carries the press on to
    // the center.
    request.onAction = [&](FocusCelebrationAction action) {
        actions.append(action);
        adapter->perform(action);
    };
    request.onFinish = [&] { ++finished; };
    std::unique_ptr<FocusCelebrationOverlayStage> overlay = adapter->makeStage(request);
    ASSERT_TRUE(overlay);
    FocusCelebrationStage* stage = FocusCelebrationAdapter::celebrationStage(*overlay);
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->playsSound());
    EXPECT_DOUBLE_EQ(stage->volume(), 0.4);
    EXPECT_EQ(stage->title(), "Focus complete");
    EXPECT_EQ(stage->canvasSize(), QSizeF(1440, 900));

    // The card's "5-min break" reaches the center, which starts the break.
    stage->perform(FocusCelebrationAction::takeBreak);
    EXPECT_EQ(actions, QList<FocusCelebrationAction> { FocusCelebrationAction::takeBreak });
    EXPECT_TRUE(center().isBreakRunning());
    // Counted in seconds: the five-minute break gives 300.
    EXPECT_EQ(harness.services->focus()->timer()->duration(), 5 * 60);
    EXPECT_TRUE(harness.services->isFocusTimerActive());

    stage->finish();
    EXPECT_EQ(finished, 1);

    // Only the id changes; the geometry, sound settings and callbacks are those that produced a
    // stage above.
    request.id = QUuid::createUuid();
    EXPECT_FALSE(adapter->makeStage(request)) << "no stage for a request that is not the pending one";
}

TEST_F(AdapterFixture, ARealRunThatCannotShowEndsWithTheToastAPreviewSilently)
{
    // The preview runs first, since the real run below leaves a toast that would spoil the check
    // for none.
    center().preview(FocusCelebrationStyle::comet);
    adapter->cannotShow(center().request()->id);
    EXPECT_FALSE(center().request());
    EXPECT_FALSE(harness.services->toasts().current());

    center().celebrate(25, FocusCelebrationStyle::comet);
    adapter->cannotShow(center().request()->id);
    EXPECT_FALSE(center().request());
    ASSERT_TRUE(harness.services->toasts().current());
    EXPECT_EQ(harness.services->toasts().current()->message, "Focus timer finished");
}
