/*
 * Checks the stateless functions that draw the liquid: the two blobs of the neck at a given
 * progress, progress from elapsed time, the image in which near blobs merge, and the pointer's
 * place on the card. The drawing tests have no reference picture; they count the opaque shapes in
 * the result or find their centroid with the two helpers below. Positions are in points, while
 * images are in pixels, scaled by the pixel ratio.
 */
#include "FeatureUI/Celebrations/MetaballCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <queue>

using namespace vantle;

namespace {

// The separate opaque shapes of an image (4-connected).
int shapes(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> seen(std::size_t(w * h), false);
    // Partly clear pixels count as background, so a soft bridge would not join two shapes.
    const auto opaque = [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 255; };
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[std::size_t(y * w + x)] || !opaque(x, y))
                continue;
            ++count;
            std::queue<QPoint> open;
            open.push({ x, y });
            seen[std::size_t(y * w + x)] = true;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                for (const QPoint d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint q = p + d;
                    // The bounds come first: only then are the index into seen and the pixel read
                    // valid.
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[std::size_t(q.y() * w + q.x())] || !opaque(q.x(), q.y()))
                        continue;
                    // Marked when queued and not when taken out, so a pixel reached from two
                    // neighbours is queued once.
                    seen[std::size_t(q.y() * w + q.x())] = true;
                    open.push(q);
                }
            }
        }
    return count;
}

// The centroid of the opaque pixels, in points.
QPointF centroid(const QImage& image)
{
    QPointF sum;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++n;
            }
    // With no opaque pixel the result is (−1, −1), a place outside the image, instead of a
    // division by zero. At a ratio of 2, pixel position (40, 60) becomes point (20, 30).
    return n ? sum / n / image.devicePixelRatio() : QPointF(-1, -1);
}

} // namespace

TEST(LiquidNeckBlobs, ValuesAlongTheNeck)
{
    // Progress is held to 0…1, and NaN counts as the end. At 0.55, halfway from 0.35 to 0.75, the
    // bulb is (24 + 15) / 2 = 19.5 and the drop's radius (4 + 17) / 2 = 10.5, but the drop has
    // covered only a quarter of its 46 points, 11.5, so its fall starts slowly. At 0.875 it is
    // midway between 46 and 60, at 53.
    struct Case {
        double p;
        double bulbX, dropY, dropR;
    };
    // Bulb height is always 0.72 of its width; the notch centre is the origin.
    const Case cases[] = {
        { -0.2, 15, 0, 4 },
        { 0, 15, 0, 4 },
        { 0.35, 24, 0, 4 },
        { 0.55, 19.5, 11.5, 10.5 },
        { 0.75, 15, 46, 17 },
        { 0.875, 13, 53, 17 },
        { 1, 15, 60, 17 },
        { 1.7, 15, 60, 17 },
        { std::nan(""), 15, 60, 17 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const auto [bulb, drop] = liquidNeckBlobs(c.p, QPointF(0, 0));
        EXPECT_NEAR(bulb.radiusX, c.bulbX, 1e-9);
        EXPECT_NEAR(bulb.radiusY, 0.72 * c.bulbX, 1e-9);
        EXPECT_EQ(bulb.center, QPointF(0, 0));
        EXPECT_NEAR(drop.center.x(), 0, 1e-12);
        EXPECT_NEAR(drop.center.y(), c.dropY, 1e-9);
        EXPECT_NEAR(drop.radiusX, c.dropR, 1e-9);
        EXPECT_EQ(drop.radiusX, drop.radiusY);
    }
    // The drop never grows past 17 or moves past 60, and follows the notch.
    for (double p = 0; p <= 1; p += 0.01) {
        const auto blobs = liquidNeckBlobs(p, QPointF(400, 32));
        EXPECT_LE(blobs[1].radiusX, 17);
        EXPECT_LE(blobs[1].center.y() - 32, 60 + 1e-9);
        EXPECT_EQ(blobs[0].center, QPointF(400, 32));
    }
}

TEST(MetaballCanvas, ProgressOnTheClock)
{
    EXPECT_EQ(canvasProgress(0.5, 0), 1) << "no duration draws the end from the first frame";
    EXPECT_EQ(canvasProgress(-0.3, 0.62), 0) << "a start in the future draws progress 0";
    EXPECT_DOUBLE_EQ(canvasProgress(0.31, 0.62), 0.5);
    EXPECT_EQ(canvasProgress(5, 0.62), 1);
    EXPECT_EQ(canvasProgress(0.1, std::nan("")), 1);
}

TEST(MetaballCanvas, NearBlobsMergeFarOnesStaySeparate)
{
    const QRectF region(100, 50, 180, 120);
    for (const double ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE(ratio);
        // Two circles of radius 10 placed evenly about the region's centre at x = 190. At 10 apart
        // they overlap; at 60 their edges are 40 apart, too far to merge.
        const auto pair = [&](double apart) {
            return renderMetaballs(region, { { QPointF(190 - apart / 2, 110), 10, 10 }, { QPointF(190 + apart / 2, 110), 10, 10 } }, ratio);
        };
        const QImage near = pair(10);
        EXPECT_EQ(near.size(), QSize(int(180 * ratio), int(120 * ratio)));
        EXPECT_EQ(shapes(near), 1);
        EXPECT_EQ(shapes(pair(60)), 2);
        // Only opaque black or clear: the threshold leaves no soft edge.
        for (int y = 0; y < near.height(); y += 7)
            for (int x = 0; x < near.width(); x += 7) {
                const QRgb p = near.pixel(x, y);
                ASSERT_TRUE(p == 0 || p == qRgba(0, 0, 0, 255));
            }
    }
}

TEST(MetaballCanvas, BlobsAreDrawnRelativeToTheRegion)
{
    const QRectF region(300, 40, 180, 120);
    const QImage image = renderMetaballs(region, { { QPointF(320, 70), 12, 8 } }, 2);
    const QPointF c = centroid(image);
    // 320 − 300 = 20 and 70 − 40 = 30; the tolerance of half a point is one pixel at this ratio.
    EXPECT_NEAR(c.x(), 20, 0.5);
    EXPECT_NEAR(c.y(), 30, 0.5);
    EXPECT_EQ(shapes(renderMetaballs(region, {}, 2)), 0);
}

TEST(HoverSheenAndProbe, EdgesAndNoPointer)
{
    const QPointF card(500, 300);
    const QSizeF size(340, 200);
    // Card spans x 330…670 and y 200…400.
    EXPECT_EQ(hoverSheenCenter(QPointF(670, 300), card, size), QPointF(340, 100)) << "the right edge still shows";
    EXPECT_EQ(hoverSheenCenter(QPointF(330, 200), card, size), QPointF(0, 0));
    EXPECT_FALSE(hoverSheenCenter(QPointF(670.01, 300), card, size));
    EXPECT_FALSE(hoverSheenCenter(std::nullopt, card, size));

    // The same card as a rectangle. Here the left and top edges belong to it and the right and
    // bottom do not, whereas the sheen accepts the edge at 670.
    const QRectF frame(330, 200, 340, 200);
    EXPECT_TRUE(hoverProbeContains(QPointF(330, 200), frame));
    EXPECT_FALSE(hoverProbeContains(QPointF(670, 300), frame)) << "the right edge is outside";
    EXPECT_FALSE(hoverProbeContains(QPointF(500, 400), frame)) << "and so is the bottom";
    EXPECT_FALSE(hoverProbeContains(std::nullopt, frame));
}
