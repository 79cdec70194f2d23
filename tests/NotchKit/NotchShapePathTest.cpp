#include "NotchKit/NotchShapePath.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct ShapeRow {
    const char* name;
    QRectF rect;
    double width, height, bottom, ear;
    QRectF bounds; // bounding rectangle of the outline
    double bottomRadius; // effective lower radius (distance of the lower corner curve)
};

// The outline's first line runs down the body's left edge and stops where
// the lower left corner begins, at maxY(B) - r: that gives the effective
// radius (degenerate curves leave no elements, so indices would not do).
double effectiveBottomRadius(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isLineTo())
            return path.boundingRect().bottom() - path.elementAt(i).y;
    }
    return -1;
}

} // namespace

TEST(NotchShapePath, OutlineForTableOfRectangles)
{
    const QList<ShapeRow> rows {
        // Square upper corners: the top edge is the body's width.
        { "no ears", QRectF(0, 0, 300, 100), 200, 40, 10, 0, QRectF(50, 0, 200, 40), 10 },
        { "full ears", QRectF(0, 0, 300, 100), 200, 40, 10, 12, QRectF(38, 0, 224, 40), 10 },
        { "no side room", QRectF(0, 0, 200, 100), 240, 40, 10, 12, QRectF(0, 0, 200, 40), 10 },
        { "ear limited by side room", QRectF(0, 0, 210, 100), 200, 40, 10, 12, QRectF(0, 0, 210, 40), 10 },
        // The ear meets the lower corner: no left edge is left to measure the radius on.
        { "ear limited by height", QRectF(0, 0, 300, 100), 200, 20, 15, 12, QRectF(45, 0, 210, 20), -1 },
        { "radius limited by half width", QRectF(0, 0, 300, 100), 20, 40, 30, 0, QRectF(140, 0, 20, 40), 10 },
        { "negative radius", QRectF(0, 0, 300, 100), 200, 40, -5, 0, QRectF(50, 0, 200, 40), 0 },
        { "cut to the rectangle", QRectF(0, 0, 300, 30), 200, 40, 10, 0, QRectF(50, 0, 200, 30), 10 },
    };
    for (const ShapeRow& row : rows) {
        const QPainterPath path = notchShapePath(row.rect, row.width, row.height, row.bottom, row.ear);
        EXPECT_EQ(path.boundingRect(), row.bounds) << row.name;
        if (row.bottomRadius >= 0) {
            EXPECT_NEAR(effectiveBottomRadius(path), row.bottomRadius, 1e-9) << row.name;
        }
        EXPECT_EQ(path.elementAt(0).y, row.rect.top()) << row.name;
    }
}

TEST(NotchShapePath, ZeroHeightFillsNothing)
{
    for (const QRectF rect : { QRectF(0, 0, 300, 100), QRectF(0, 0, 300, 0) }) {
        const double height = rect.height() == 0 ? 40 : 0;
        const QPainterPath path = notchShapePath(rect, 200, height, 10, 12);
        for (int i = 0; i < path.elementCount(); ++i)
            EXPECT_EQ(path.elementAt(i).y, 0);
        EXPECT_FALSE(path.contains(QPointF(150, 0.5)));
    }
    // A real body is filled in its middle and not beside it.
    const QPainterPath body = notchShapePath(QRectF(0, 0, 300, 100), 200, 40, 10, 12);
    EXPECT_TRUE(body.contains(QPointF(150, 20)));
    EXPECT_FALSE(body.contains(QPointF(150, 60)));
    EXPECT_FALSE(body.contains(QPointF(20, 20)));
}
