#include "FeatureUI/Design/ShapeMask.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {
struct MaskCase {
    ShapeMask::Shape shape;
    double width, height, radius;
    QPointF point;
    bool inside;
};
class ShapeMaskContains : public ::testing::TestWithParam<MaskCase>
{
};
} // namespace

TEST_P(ShapeMaskContains, Table)
{
    const MaskCase c = GetParam();
    ShapeMask mask;
    mask.setShape(c.shape);
    mask.setWidth(c.width);
    mask.setHeight(c.height);
    mask.setRadius(c.radius);
    EXPECT_EQ(mask.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

using S = ShapeMask::Shape;
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeMaskContains,
    ::testing::Values(
        // Rectangle: corners count, outside does not.
        MaskCase { S::Rectangle, 100, 40, 0, { 0.5, 0.5 }, true }, MaskCase { S::Rectangle, 100, 40, 0, { 100, 40 }, true },
        MaskCase { S::Rectangle, 100, 40, 0, { 101, 20 }, false }, MaskCase { S::Rectangle, 100, 40, 0, { 50, -1 }, false },
        // Rounded: the corner square outside the arc does not count, its edge does.
        MaskCase { S::RoundedRectangle, 100, 40, 10, { 1, 1 }, false }, MaskCase { S::RoundedRectangle, 100, 40, 10, { 3, 3 }, true },
        MaskCase { S::RoundedRectangle, 100, 40, 10, { 0, 20 }, true }, MaskCase { S::RoundedRectangle, 100, 40, 10, { 99, 39 }, false },
        // A radius beyond half the short side is a capsule.
        MaskCase { S::RoundedRectangle, 100, 40, 500, { 2, 2 }, false },
        // Capsule: ends are half circles.
        MaskCase { S::Capsule, 100, 40, 0, { 2, 20 }, true }, MaskCase { S::Capsule, 100, 40, 0, { 3, 3 }, false },
        MaskCase { S::Capsule, 100, 40, 0, { 50, 0.5 }, true },
        // Circle: centred, corners of the square do not count.
        MaskCase { S::Circle, 28, 28, 0, { 14, 14 }, true }, MaskCase { S::Circle, 28, 28, 0, { 1, 1 }, false },
        MaskCase { S::Circle, 28, 28, 0, { 27, 27 }, false }, MaskCase { S::Circle, 28, 28, 0, { 14, 0.5 }, true },
        MaskCase { S::Circle, 60, 20, 0, { 5, 10 }, false },
        // An empty shape takes nothing but its origin.
        MaskCase { S::Circle, 0, 0, 0, { 1, 1 }, false }));
