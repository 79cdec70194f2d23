#include "FeatureUI/Design/PopoverPlacement.h"

#include <gtest/gtest.h>

using namespace vantle;
using Edge = PopoverPlacement::Edge;

namespace {

struct PlacementCase {
    const char* name;
    QRectF anchor;
    Edge preferred;
    Edge edge;
    QPointF position;
    double arrowOffset;
};

class PopoverPlacementTable : public ::testing::TestWithParam<PlacementCase>
{
};

// A 200 × 100 popover with an 8-point arrow in an 800 × 600 window, kept 8 from its edges.
const QSizeF size(200, 100);
const QRectF bounds(0, 0, 800, 600);
constexpr double arrow = 8, inset = 8, radius = 10;

} // namespace

TEST_P(PopoverPlacementTable, FlipsThenClamps)
{
    const PlacementCase c = GetParam();
    const auto r = PopoverPlacement::place(c.anchor, size, bounds, c.preferred, arrow, inset, radius);
    EXPECT_EQ(r.edge, c.edge);
    EXPECT_DOUBLE_EQ(r.position.x(), c.position.x());
    EXPECT_DOUBLE_EQ(r.position.y(), c.position.y());
    EXPECT_DOUBLE_EQ(r.arrowOffset, c.arrowOffset);
    // Always inside the window.
    EXPECT_GE(r.position.x(), inset);
    EXPECT_LE(r.position.x() + size.width(), bounds.width() - inset);
}

INSTANTIATE_TEST_SUITE_P(Edges, PopoverPlacementTable,
    ::testing::Values(
        // Room below: opens below, centred, arrow at the middle.
        PlacementCase { "belowFits", { 390, 100, 20, 20 }, Edge::Bottom, Edge::Bottom, { 300, 128 }, 100 },
        // Near the bottom edge: flips above.
        PlacementCase { "bottomFlips", { 390, 560, 20, 20 }, Edge::Bottom, Edge::Top, { 300, 452 }, 100 },
        // Near the top edge with Top preferred: flips below.
        PlacementCase { "topFlips", { 390, 10, 20, 20 }, Edge::Top, Edge::Bottom, { 300, 38 }, 100 },
        // Near the left edge: clamped right, arrow moves left to stay on the anchor.
        PlacementCase { "leftClamps", { 10, 100, 20, 20 }, Edge::Bottom, Edge::Bottom, { 8, 128 }, 18 },
        // Anchor in the very corner: the arrow stops short of the rounded corner.
        PlacementCase { "cornerArrow", { 0, 100, 4, 20 }, Edge::Bottom, Edge::Bottom, { 8, 128 }, 18 },
        // Near the right edge: clamped left, arrow moves right.
        PlacementCase { "rightClamps", { 770, 100, 20, 20 }, Edge::Bottom, Edge::Bottom, { 592, 128 }, 182 },
        // Trailing side near the right edge: flips to the leading side.
        PlacementCase { "trailingFlips", { 700, 300, 20, 20 }, Edge::Trailing, Edge::Leading, { 492, 260 }, 50 },
        // Leading side near the left edge: flips to the trailing side.
        PlacementCase { "leadingFlips", { 50, 300, 20, 20 }, Edge::Leading, Edge::Trailing, { 78, 260 }, 50 },
        // Trailing near the bottom: clamped up, arrow follows the anchor down.
        PlacementCase { "trailingClampsUp", { 100, 570, 20, 20 }, Edge::Trailing, Edge::Trailing, { 128, 492 }, 82 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopoverPlacement, NeitherSideFitsTakesTheRoomierOne)
{
    // A 560-high popover in a 600-high window, anchor a little above the middle.
    const auto r = PopoverPlacement::place({ 390, 250, 20, 20 }, { 200, 560 }, bounds, Edge::Top, arrow, inset, radius);
    EXPECT_EQ(r.edge, Edge::Bottom);
    EXPECT_DOUBLE_EQ(r.position.y(), 32); // clamped: 600 - 8 - 560
}

// A hover tip of 100 × 24 in an 800 × 600 window: beside and below the
// pointer, above it where the window's bottom leaves no room, and never
// past the window's right edge.
TEST(PopoverPlacement, AToolTipSitsBesideAndBelowThePointer)
{
    const QSizeF tip { 100, 24 };
    const double dx = PopoverPlacement::toolTipOffsetX;
    const double dy = PopoverPlacement::toolTipOffsetY;
    struct Case {
        const char* name;
        QPointF pointer;
        QPointF expected;
    };
    const Case cases[] = {
        { "roomBelow", { 200, 100 }, { 200 + dx, 100 + dy } },
        { "nearTheBottom", { 200, 590 }, { 200 + dx, 590 - dx - 24 } },
        { "nearTheRightEdge", { 790, 100 }, { 700, 100 + dy } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopoverPlacement::placeToolTip(c.pointer, tip, bounds), c.expected) << c.name;
}
