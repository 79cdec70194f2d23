/*
 * Checks the pure geometry behind the notch: which rectangle it takes on a screen, and which
 * window frame the collapsed and the expanded panel get around it. In the layout tests a
 * NotchScreen and the fixed metrics give a NotchGeometry, which then goes back into frame() and
 * topInset() with a screen. Expected values are written out as plain numbers, so a change to a
 * margin or to the centring shows up as a wrong coordinate. No window or event loop is needed.
 */
#include "NotchKit/NotchLayout.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

const QRectF laptopFrame(0, 0, 1512, 982);

NotchMetrics layoutMetrics()
{
    NotchMetrics m;
    m.expandedWidth = 1200;
    m.expandedHeight = 800;
    m.virtualNotchSize = QSizeF(180, 32);
    return m;
}

// Only the top edge of the second rectangle moves down, so its height shrinks by panelHeight: a
// frame 728 high with a 28-point panel leaves 700 visible.
NotchScreen screenAt(QRectF frame, double panelHeight, bool builtIn = false)
{
    return { frame, frame.adjusted(0, panelHeight, 0, 0), builtIn };
}

} // namespace

TEST(NotchGeometryCompute, HousingBetweenTheUnobscuredAreasElseVirtual)
{
    const QSizeF virtualSize(180, 32);
    // The housing is the gap between the two areas: from 660 to 852 is 192 wide, and the height is
    // the 38 passed as inset.
    const NotchGeometry housing = NotchGeometry::compute(laptopFrame, 38, QRectF(0, 0, 660, 38), QRectF(852, 0, 660, 38), virtualSize);
    EXPECT_EQ(housing, (NotchGeometry { true, QRectF(660, 0, 192, 38) }));

    // The fallback is centred on the frame: (1512 - 180) / 2 = 666. A zero inset, a missing area
    // and a zero-width gap each lead here.
    const NotchGeometry centred { false, QRectF(666, 0, 180, 32) };
    EXPECT_EQ(NotchGeometry::compute(laptopFrame, 0, QRectF(0, 0, 660, 38), QRectF(852, 0, 660, 38), virtualSize), centred);
    EXPECT_EQ(NotchGeometry::compute(laptopFrame, 38, std::nullopt, QRectF(852, 0, 660, 38), virtualSize), centred);
    // Touching areas leave no gap: no housing.
    EXPECT_EQ(NotchGeometry::compute(laptopFrame, 38, QRectF(0, 0, 756, 38), QRectF(756, 0, 756, 38), virtualSize), centred);
}

TEST(NotchLayoutTest, BuiltInOutputNames)
{
    for (const char* name : { "eDP-1", "eDP1", "LVDS-1", "DSI-1" })
        EXPECT_TRUE(NotchLayout::isBuiltIn(QString::fromLatin1(name))) << name;
    // The empty name and the lower-case "edp-1" fix two edges: no name counts as external, and the
    // match is case-sensitive.
    for (const char* name : { "HDMI-1", "DP-2", "VGA-1", "", "edp-1" })
        EXPECT_FALSE(NotchLayout::isBuiltIn(QString::fromLatin1(name))) << name;
}

TEST(NotchLayoutTest, CollapsedFrameAroundVirtualNotchWithAccessory)
{
    const NotchScreen screen = screenAt(QRectF(1920, 0, 2560, 1440), 28);
    const NotchGeometry g = NotchLayout::currentGeometry(screen, layoutMetrics(), false, {});
    // The screen starts at x = 1920, so the centre must include that offset: 1920 + (2560 - 180) /
    // 2 = 3110.
    EXPECT_EQ(g, (NotchGeometry { false, QRectF(3110, 0, 180, 32) }));
    // The collapsed window is 6 points wider than the notch on each side: 3110 - 6 = 3104 and 180
    // + 12 = 192. An accessory width is added on both sides, so 66 gives 3110 - 72 = 3038 and 180
    // + 144 = 324.
    EXPECT_EQ(NotchLayout::frame(NotchState::Collapsed, screen, g, layoutMetrics(), 0), QRectF(3104, 0, 192, 32));
    EXPECT_EQ(NotchLayout::frame(NotchState::Collapsed, screen, g, layoutMetrics(), 66), QRectF(3038, 0, 324, 32));
}

TEST(NotchLayoutTest, ExpandedFrameKeepsMarginsAndTopInset)
{
    // A visible area of 1000 x 700 below a 28-point top panel: 952 wide, 652 of content.
    const NotchScreen screen = screenAt(QRectF(0, 0, 1000, 728), 28);
    const NotchGeometry g = NotchLayout::currentGeometry(screen, layoutMetrics(), false, {});
    EXPECT_EQ(NotchLayout::topInset(screen, g), 32); // the notch is taller than the panel
    const QRectF expanded = NotchLayout::frame(NotchState::Expanded, screen, g, layoutMetrics(), 0);
    // Both sizes hit the limit of the visible area less 48: 1000 - 48 = 952 instead of 1200, and
    // 700 - 48 = 652 instead of 800. The inset is added to the height afterwards.
    EXPECT_EQ(expanded, QRectF(24, 0, 952, 652 + 32));

    // A panel taller than the notch is the inset; none at all leaves the notch height.
    const NotchScreen tall = screenAt(QRectF(0, 0, 1000, 740), 40);
    EXPECT_EQ(NotchLayout::topInset(tall, g), 40);
    const NotchScreen bare = screenAt(QRectF(0, 0, 1000, 700), 0);
    EXPECT_EQ(NotchLayout::topInset(bare, g), 32);

    // Narrower than the margins: zero width, never negative.
    const NotchScreen tiny = screenAt(QRectF(0, 0, 40, 30), 0);
    // 40 - 48 and 30 - 48 are both below zero, so width and content height clamp to 0 and only the
    // 32-point inset remains.
    const QRectF squeezed = NotchLayout::frame(NotchState::Expanded, tiny, g, layoutMetrics(), 0);
    EXPECT_EQ(squeezed.width(), 0);
    EXPECT_EQ(squeezed.height(), 32);
}

TEST(NotchLayoutTest, HiddenNotchForcedVirtualAndNoScreen)
{
    const NotchScreen external = screenAt(QRectF(0, 0, 1920, 1080), 30);
    // The first flag governs external screens and the second built-in ones, as the laptop checks
    // below show by swapping them.
    const NotchLayout::VirtualNotchRule noExternal { false, true };
    const NotchGeometry hidden = NotchLayout::currentGeometry(external, layoutMetrics(), false, noExternal);
    EXPECT_EQ(hidden, (NotchGeometry { false, QRectF(960, 0, 0, 0) }));
    // A hidden notch ignores the accessory width: 66 is passed, yet only the 6 points per side
    // remain, 960 - 6 = 954 and 12 wide.
    EXPECT_EQ(NotchLayout::frame(NotchState::Collapsed, external, hidden, layoutMetrics(), 66), QRectF(954, 0, 12, 0));
    // Expanding still drops from the top centre, with the top panel as inset.
    EXPECT_EQ(NotchLayout::frame(NotchState::Expanded, external, hidden, layoutMetrics(), 0), QRectF(960 - 600, 0, 1200, 30 + 800));

    const NotchScreen laptop = screenAt(laptopFrame, 30, true);
    EXPECT_EQ(NotchLayout::currentGeometry(laptop, layoutMetrics(), false, { true, false }).rect.size(), QSizeF(0, 0));
    EXPECT_EQ(NotchLayout::currentGeometry(laptop, layoutMetrics(), false, noExternal).rect.size(), QSizeF(180, 32));
    // Forced virtual ignores the rule.
    EXPECT_EQ(
        NotchLayout::currentGeometry(external, layoutMetrics(), true, noExternal), (NotchGeometry { false, QRectF(870, 0, 180, 32) }));

    // No screen: the zero rectangle, hidden, 12 x 0 at (-6, 0) collapsed.
    const NotchGeometry none = NotchLayout::currentGeometry(std::nullopt, layoutMetrics(), false, {});
    EXPECT_EQ(none, NotchGeometry {});
    EXPECT_EQ(NotchLayout::frame(NotchState::Collapsed, std::nullopt, none, layoutMetrics(), 0), QRectF(-6, 0, 12, 0));
    // Without a screen the margins come off the metrics themselves: 1200 - 48 = 1152 and 800 - 48
    // = 752, centred on x = 0 with no inset.
    EXPECT_EQ(NotchLayout::frame(NotchState::Expanded, std::nullopt, none, layoutMetrics(), 0), QRectF(-576, 0, 1152, 752));
}
