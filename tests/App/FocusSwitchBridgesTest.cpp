/*
 * Runs the focus-mode window bridge against a fake window and checks that what `fit` returns is
 * ready only once the window has its new frame. The test stores a frame, gives the fake to the
 * shared frames object, calls the bridge, and reads the outcome from the fake's plain fields.
 */
#include "App/FocusSwitchBridges.h"
#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Always exists and is never full screen or maximized, so a fit has an ordinary window to move.
class BridgeWindowHost final : public FocusWindowHost
{
public:
    // The frame that leaving focus mode must bring back.
    QRect current { 100, 100, 1200, 800 };
    PinStates states;

    [[nodiscard]] bool exists() const override { return true; }
    [[nodiscard]] QRect frame() const override { return current; }
    void setFrame(const QRect& frame) override { current = frame; }
    [[nodiscard]] bool isFullScreen() const override { return false; }
    [[nodiscard]] bool isMaximized() const override { return false; }
    [[nodiscard]] QList<QRect> availableGeometries() const override { return { QRect(0, 0, 1920, 1050) }; }
    [[nodiscard]] PinStates pinStates() const override { return states; }
    void setPinStates(PinStates value) override { states = value; }
};

} // namespace

TEST(FocusSwitchBridges, AFitReturnsOnlyOnceTheWindowHasItsFrame)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    // Read as {{x, y}, {width, height}}; it lies wholly inside the fake's 1920 × 1050 screen area.
    defaults.setString(FocusWindowFrames::frameKey(), QStringLiteral("{{40, 30}, {480, 520}}"));
    auto frames = std::make_shared<FocusWindowFrames>(defaults);
    auto window = std::make_shared<BridgeWindowHost>();
    frames->setWindow(window);
    FocusWindowFramesBridge bridge(frames);

    // Animated: the switch waits for the move's end.
    QCoro::Task<void> entering = bridge.fit(true, true);
    // Not ready straight after the call, which tells the animated fit from the immediate one
    // below.
    EXPECT_FALSE(entering.isReady());
    ASSERT_TRUE(test::spinUntil([&] { return entering.isReady(); }, 3000));
    EXPECT_EQ(window->current, QRect(40, 30, 480, 520));
    EXPECT_TRUE(frames->isFocusFramed());

    // At once: done before anyone waits, and the await does not hang.
    QCoro::Task<void> leaving = bridge.fit(false, false);
    EXPECT_TRUE(leaving.isReady());
    EXPECT_EQ(window->current, QRect(100, 100, 1200, 800));

    // One call sets both states.
    bridge.setPinned(true);
    EXPECT_TRUE(window->states.above);
    EXPECT_TRUE(window->states.sticky);
}
