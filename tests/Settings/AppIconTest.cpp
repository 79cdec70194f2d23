/*
 * Checks the choice of application icon from its stored name to the drawn pixels. A choice name
 * and an accent give a palette, a render function turns the palette into an image, and an apply
 * function receives that image, or nothing for the installed icon. The fixture replaces the last
 * two with counters, which makes caching and repeated applies visible. The drawing tests skip the
 * model and probe pixels of the real painter.
 */
#include "FeatureUI/Settings/AppIcon.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class AppIcons : public ::testing::Test
{
protected:
    // The callbacks capture the fixture, so the model must not outlive it; the tests hold it in a
    // local variable. The palette and theme come from the harness.
    std::unique_ptr<AppIconModel> makeModel()
    {
        return std::make_unique<AppIconModel>(
            *harness.theme, *harness.defaults,
            [this](const VantleIconPalette& palette) {
                ++renders;
                QImage image(4, 4, QImage::Format_ARGB32);
                // The whole image takes the roof colour, so one pixel of lastApplied is enough to
                // tell which palette was rendered.
                image.fill(palette.roof);
                return image;
            },
            [this](const std::optional<QImage>& image) {
                ++applies;
                lastApplied = image;
            });
    }
    // An absent key reads as an empty string here.
    QString stored() const
    {
        const DefaultsValue<QString> value = harness.defaults->stringValue(QStringLiteral("appearance.appIcon"));
        return value.found() ? *value.value : QString();
    }

    test::ServicesHarness harness;
    int renders = 0;
    int applies = 0;
    std::optional<QImage> lastApplied;
};

} // namespace

TEST(AppIconChoices, RawValuesAreExact)
{
    EXPECT_EQ(AppIconChoice::all().size(), 12);
    EXPECT_EQ(AppIconChoice::fromRawValue(QStringLiteral("kleinBlue")), QStringLiteral("kleinBlue"));
    // Names are matched exactly, including case, and a display title is not accepted in place of a
    // raw name.
    EXPECT_FALSE(AppIconChoice::fromRawValue(QStringLiteral("Automatic")));
    EXPECT_FALSE(AppIconChoice::fromRawValue(QStringLiteral("Klein Blue")));
    EXPECT_EQ(AppIconChoice::title(QStringLiteral("nightLights")), QStringLiteral("Night Lights"));
}

TEST(AppIconChoices, PalettesTakeTheAccentOnlyWhereTheyShould)
{
    const QColor accent(200, 100, 50);
    for (const QString& choice : AppIconChoice::all()) {
        const VantleIconPalette palette = AppIconChoice::palette(choice, accent, false);
        const bool readsAccent = choice == QLatin1String("accent") || choice == QLatin1String("accentTile");
        // Each palette is built with two different accents. The results must differ for the two
        // accent choices and be equal for the others, or an accent change would cause needless
        // renders.
        EXPECT_EQ(palette == AppIconChoice::palette(choice, QColor(Qt::green), false), !readsAccent) << qPrintable(choice);
        EXPECT_TRUE(palette.top.isValid() && palette.bottom.isValid() && palette.body.isValid() && palette.roof.isValid());
    }
    EXPECT_EQ(AppIconChoice::palette(QStringLiteral("accent"), accent, false).roof, accent);
    const VantleIconPalette tile = AppIconChoice::palette(QStringLiteral("accentTile"), accent, false);
    EXPECT_EQ(tile.top, accent);
    // The lower colour is the accent at 65 percent: 200 gives 130, 100 gives 65, and 50 gives
    // 32.5, where rounding may go either way, hence the tolerance on blue.
    EXPECT_EQ(tile.bottom.red(), 130);
    EXPECT_EQ(tile.bottom.green(), 65);
    EXPECT_NEAR(tile.bottom.blue(), 33, 1);
    EXPECT_EQ(
        AppIconChoice::palette(QStringLiteral("automatic"), accent, true), AppIconChoice::palette(QStringLiteral("dark"), accent, true));
    EXPECT_EQ(
        AppIconChoice::palette(QStringLiteral("automatic"), accent, false), AppIconChoice::palette(QStringLiteral("light"), accent, false));
    EXPECT_EQ(AppIconChoice::palette(QStringLiteral("nightLights"), accent, false).windows, QColor(QStringLiteral("#FFD166")));
    // Windows are optional in a palette. Without a colour they are cut out of the body, as the
    // drawing test below shows.
    EXPECT_FALSE(AppIconChoice::palette(QStringLiteral("midnight"), accent, false).windows);
}

TEST_F(AppIcons, RendersOncePerPaletteAndFollowsTheAccent)
{
    // Written past the model, before it exists, to see how it reads a value it does not know: it
    // falls back to automatic and leaves the stored text alone.
    harness.defaults->setString(QStringLiteral("appearance.appIcon"), QStringLiteral("Klein Blue"));
    auto model = makeModel();
    EXPECT_EQ(model->choice(), QStringLiteral("automatic")) << "a title is no stored name";

    model->setChoice(QStringLiteral("automatic"));
    EXPECT_EQ(applies, 0) << "the same choice: nothing";
    EXPECT_EQ(stored(), QStringLiteral("Klein Blue")) << "nor written";

    model->setChoice(QStringLiteral("forest"));
    model->apply();
    EXPECT_EQ(renders, 1) << "forest twice renders once";
    EXPECT_EQ(applies, 2);
    EXPECT_EQ(stored(), QStringLiteral("forest"));

    model->setChoice(QStringLiteral("light"));
    model->setChoice(QStringLiteral("automatic"));
    EXPECT_FALSE(lastApplied) << "automatic sets the installed icon";
    model->setChoice(QStringLiteral("light"));
    // Forest was the first render and light the second. Choosing automatic dropped the kept image,
    // so light has to be drawn again as the third.
    EXPECT_EQ(renders, 3) << "automatic cleared the cache";

    // From start() on: an accent change renders accent anew, forest not;
    // one apply per change.
    model->setChoice(QStringLiteral("forest"));
    model->start();
    // The counts are taken after start(), so whatever it does itself is not counted as part of the
    // accent change.
    const int rendersBefore = renders;
    const int appliesBefore = applies;
    harness.theme->setAccentText(QStringLiteral("teal"));
    test::deliverPostedWork();
    // Forest's palette ignores the accent, so the image is reused, yet it is still applied once.
    EXPECT_EQ(renders, rendersBefore);
    EXPECT_EQ(applies, appliesBefore + 1);
    model->setChoice(QStringLiteral("accent"));
    const int accentRenders = renders;
    harness.theme->setAccentText(QStringLiteral("rose"));
    test::deliverPostedWork();
    EXPECT_EQ(renders, accentRenders + 1);
    // The swatch is converted to RGB first because QColor's equality also compares the colour
    // spec, and pixelColor() returns an RGB colour.
    EXPECT_EQ(lastApplied->pixelColor(0, 0), harness.theme->accentSwatch(QStringLiteral("rose")).toRgb());
}

TEST(AppIconDrawing, TheTileAndTheWindowsSitWhereTheyShould)
{
    // For example, the point 39.5, 65 lands on pixel 425, 635: 100 + 325.48 and 100 + 535.6, both
    // cut to whole numbers.
    const auto probe = [](const QString& choice, QPointF unit) {
        const QImage image = VantleIconPainter::render(AppIconChoice::palette(choice, QColor(Qt::red), false), 1024);
        // Units of a hundredth of the 824-point tile, which starts at 100.
        return image.pixelColor(int(100 + unit.x() * 8.24), int(100 + unit.y() * 8.24));
    };
    const QImage forest = VantleIconPainter::render(AppIconChoice::palette(QStringLiteral("forest"), {}, false), 1024);
    EXPECT_EQ(forest.pixelColor(512, 105).alpha(), 255) << "inside the tile's top edge";
    // The corner's centre lies 185.4 in from both edges. This pixel is 5 in from each, about 255
    // away from that centre, so the rounding cuts it off.
    EXPECT_LT(forest.pixelColor(105, 105).alpha(), 80) << "outside its rounded corner (radius 185.4)";
    EXPECT_EQ(forest.pixelColor(40, 512).alpha(), 0) << "the margin";
    EXPECT_EQ(probe(QStringLiteral("nightLights"), { 39.5, 65 }), QColor(QStringLiteral("#FFD166")));
    // Midnight's windows are holes: the tile's gradient shows, not the body.
    const QColor hole = probe(QStringLiteral("midnight"), { 39.5, 65 });
    EXPECT_NE(hole, QColor(QStringLiteral("#F3EEE4")));
    EXPECT_LT(hole.lightness(), 60);
    EXPECT_EQ(probe(QStringLiteral("midnight"), { 33, 65 }), QColor(QStringLiteral("#F3EEE4"))) << "the wall beside it";
}
