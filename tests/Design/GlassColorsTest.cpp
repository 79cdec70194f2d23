#include "FeatureUI/Design/GlassColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Sets the application's palette for one test and puts the old one back.
class PaletteScope
{
public:
    explicit PaletteScope(const QPalette& palette)
        : m_saved(QGuiApplication::palette())
    {
        QGuiApplication::setPalette(palette);
    }
    ~PaletteScope() { QGuiApplication::setPalette(m_saved); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette m_saved;
};

} // namespace

// The glass follows the palette's active group: a changed palette is
// announced, and the fill and hairline are worked out from its new colours.
TEST(GlassColors, FollowsTheActivePaletteAndAnnouncesItsChange)
{
    GlassColors colors;
    QSignalSpy changed(&colors, &GlassColors::paletteChanged);

    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Window, QColor(200, 100, 50));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(10, 20, 30));
    const PaletteScope scope(palette);

    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(GlassColors::window(), QColor(200, 100, 50));
    EXPECT_EQ(GlassColors::windowText(), QColor(10, 20, 30));
    EXPECT_EQ(GlassColors::fill(), QColor::fromRgbF(200 / 255.0F, 100 / 255.0F, 50 / 255.0F, 0.72F));
}

// 8 % of the foreground over the 72 % fill: black over white is 0.6624 /
// 0.7424 white at 74.24 %; a foreground equal to the window gives the window;
// channels stay inside [0, 1].
TEST(GlassColors, HairlineIsTheForegroundBlendedOverTheFill)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor grey = GlassColors::hairline(black, white);
    EXPECT_NEAR(grey.redF(), 0.6624 / 0.7424, 1e-4);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_NEAR(grey.alphaF(), 0.7424, 1e-4);

    const QColor teal(0, 128, 128);
    const QColor same = GlassColors::hairline(teal, teal);
    EXPECT_EQ(same.rgb(), teal.rgb());

    const QColor over = GlassColors::hairline(QColor::fromRgbF(1, 1, 1), white);
    EXPECT_EQ(over.rgb(), white.rgb());
}
