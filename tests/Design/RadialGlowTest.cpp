#include "FeatureUI/Design/RadialGlow.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The software renderer's glow is stretched ahead, once: it must pick, for
// every pixel, the texel the renderer's own nearest stretch of the small
// texture picks, or the glow would move by a pixel at some sizes.
TEST(RadialGlow, TheStretchedImagePicksTheTexelsTheRasterEngineStretchPicks)
{
    const struct {
        QSize texels;
        QSize pixels;
    } cases[] = {
        { { 175, 175 }, { 700, 700 } }, // the window's corner glow, four points a texel
        { { 163, 175 }, { 650, 700 } }, // a size that is no whole number of texels
        { { 6, 2 }, { 24, 8 } }, // four pixels a texel, in a row that is no whole number of four texels
        { { 5, 3 }, { 17, 11 } },
        { { 1, 1 }, { 3, 2 } },
        { { 4, 4 }, { 4, 4 } },
    };
    for (const auto& c : cases) {
        QImage texels(c.texels, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < texels.height(); ++y) {
            for (int x = 0; x < texels.width(); ++x)
                texels.setPixel(x, y, qRgba(x % 256, y % 256, (x * 7 + y * 13) % 256, 255));
        }
        QImage drawn(c.pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(c.pixels)), texels);
        }
        EXPECT_EQ(RadialGlow::stretched(texels, c.pixels), drawn)
            << c.texels.width() << "×" << c.texels.height() << " to " << c.pixels.width() << "×" << c.pixels.height();
    }
}

} // namespace
