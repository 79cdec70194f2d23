/*
 * Runs small inline QML documents against the real theme module to show that bindings follow the
 * engine. The C++ side changes the mode, density or illustrations setting, and the tests then read
 * the QML object's properties back and compare them with the engine's tokens. The path goes from
 * the engine through the Theme singleton to the bindings, so the singleton must be given its
 * engine before any QML is created. The last test covers parts of the item tree that keep an
 * appearance of their own.
 */
#include "ThemeFixture.h"

#include "Theming/ArtworkCache.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeScope.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

// Pulls the statically linked QML plugin into the test program; without it the import of
// Vantle.Theming would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)

using namespace vantle;

class ThemeQmlTest : public test::ThemeFixture
{
protected:
    void SetUp() override
    {
        // The base step comes first because the engine needs the copied resources and the
        // preferences store that it creates.
        ThemeFixture::SetUp();
        engine = std::make_unique<ThemeEngine>(ThemeLoader(folder()), *defaults, nullptr);
        Theme::instance()->setEngine(engine.get());
        qml.addImportPath(QStringLiteral("qrc:/"));
    }
    // The Theme singleton outlives the test, while the engine dies with the fixture. Clearing the
    // pointer here keeps it from dangling into the next test.
    void TearDown() override { Theme::instance()->setEngine(nullptr); }

    std::unique_ptr<QObject> create(const QByteArray& source)
    {
        QQmlComponent component(&qml);
        // The URL need not exist; it names the inline source in error messages and serves as the
        // base for relative references.
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Inline.qml")));
        std::unique_ptr<QObject> object(component.create());
        // On a QML error this records the engine's message and returns null, so callers assert on
        // the object before they read its properties.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    std::unique_ptr<ThemeEngine> engine;
    QQmlEngine qml;
};

TEST_F(ThemeQmlTest, BindingsFollowTheAppearanceToggle)
{
    auto object = create(R"(
        import QtQuick
        import Vantle.Theming
        QtObject {
            property color surface: Theme.colors.surface
            property color accent: Theme.colors.accent
            property real gap: Theme.metrics.space(3)
            property string appearance: Theme.appearance
            property int expand: Theme.motion.expand.duration
            property color tile: Theme.palette.fill("teal")
            property string brand: Theme.artwork.name("brandMark")
            property font body: Theme.typography.body
        })");
    ASSERT_TRUE(object);
    // A copy, so the light values can still be compared after the engine has moved on to dark.
    const ThemeTokens light = engine->tokens();
    EXPECT_EQ(object->property("appearance").toString(), QStringLiteral("light"));
    EXPECT_EQ(object->property("surface").value<QColor>(), light.colors.surface.toQColor());
    EXPECT_EQ(object->property("gap").toDouble(), light.metrics.space(3));
    EXPECT_EQ(object->property("expand").toInt(), light.motion.expand.durationMilliseconds());
    EXPECT_EQ(object->property("brand").toString(), light.artwork.name(ArtworkSlot::BrandMark));
    EXPECT_EQ(object->property("body").value<QFont>().pixelSize(), light.typography.body.pixelSize());

    // The engine starts in system mode on a light desktop, so a single toggle gives dark.
    engine->toggleLightDark();
    const ThemeTokens dark = engine->tokens();
    EXPECT_EQ(object->property("appearance").toString(), QStringLiteral("dark"));
    EXPECT_EQ(object->property("surface").value<QColor>(), dark.colors.surface.toQColor());
    // Makes sure the two themes differ in this colour; otherwise the check above would pass even
    // if the binding had never updated.
    EXPECT_NE(dark.colors.surface, light.colors.surface);
    EXPECT_EQ(object->property("accent").value<QColor>(), dark.colors.accent.toQColor());
    EXPECT_EQ(object->property("tile").value<QColor>(), dark.palette.fill(PaletteHue::Teal).toQColor());

    // The function-based binding follows a density change too.
    engine->setDensity(DensityPreference::Spacious);
    EXPECT_DOUBLE_EQ(object->property("gap").toDouble(), engine->tokens().metrics.space(3));
    // The comparison is with the dark tokens taken before the density change, so only the density
    // can account for the difference.
    EXPECT_NE(object->property("gap").toDouble(), dark.metrics.space(3));
    // The application palette follows the tokens.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), engine->tokens().colors.background.toQColor());
}

// A chosen row of Qt's file dialog: its text over the light shade blended
// with 15 % of the highlight reads at 4.5:1 or more in light and in dark.
TEST_F(ThemeQmlTest, TheFileDialogsChosenRowReadsInBothAppearances)
{
    const auto object = create("import QtQuick\nimport Vantle.Theming\nQtObject { property color c: Theme.colors.surface }");
    ASSERT_TRUE(object);
    // The first pass sees the light palette; the toggle at the end of the loop prepares the dark
    // one for the second.
    for (int pass = 0; pass < 2; ++pass) {
        const QPalette palette = QGuiApplication::palette();
        const QColor light = palette.color(QPalette::Light);
        const QColor highlight = palette.color(QPalette::Highlight);
        // Mixes one channel as 85 % light shade and 15 % highlight: 1.0 over 0.0 gives 0.85.
        const auto mix = [](double a, double b) { return a * 0.85 + b * 0.15; };
        const QColor row = QColor::fromRgbF(float(mix(light.redF(), highlight.redF())), float(mix(light.greenF(), highlight.greenF())),
            float(mix(light.blueF(), highlight.blueF())));
        // Both colours pass through their hex names, so the contrast is measured on values rounded
        // to 8 bits a channel.
        const ThemeColor text = ThemeColor::fromHex(palette.color(QPalette::HighlightedText).name());
        EXPECT_GE(text.contrastRatio(ThemeColor::fromHex(row.name())), 4.5)
            << "pass " << pass << ": " << palette.color(QPalette::HighlightedText).name().toStdString() << " on "
            << row.name().toStdString();
        engine->toggleLightDark();
    }
}

TEST_F(ThemeQmlTest, QmlCannotWriteTokens)
{
    auto object = create(R"(
        import QtQml
        import Vantle.Theming
        QtObject {
            Component.onCompleted: Theme.colors.surface = "red"
        })");
    // The object must still be created: the forbidden assignment fails when the handler runs, not
    // when the component is compiled.
    ASSERT_TRUE(object);
    EXPECT_EQ(Theme::instance()->colors()->value(QStringLiteral("surface")).value<QColor>(), engine->tokens().colors.surface.toQColor());
}

TEST_F(ThemeQmlTest, ArtworkImageHidesWhenIllustrationsAreOff)
{
    ArtworkCache cache(folder());
    // The QML engine takes ownership of the provider, hence the bare new.
    qml.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider(&cache));
    auto object = create(R"(
        import QtQuick
        import Vantle.Theming
        Item {
            width: 100; height: 50
            property alias hero: hero
            property alias brand: brand
            ArtworkImage { id: hero; slot: "hero"; anchors.fill: parent }
            ArtworkImage { id: brand; slot: "brandMark"; anchors.fill: parent }
        })");
    ASSERT_TRUE(object);
    auto* hero = object->property("hero").value<QQuickItem*>();
    auto* brand = object->property("brand").value<QQuickItem*>();
    ASSERT_TRUE(hero && brand);
    EXPECT_TRUE(hero->isVisible());
    // The setting reaches the items through their bindings. The hero picture counts as an
    // illustration and disappears, while the brand mark stays.
    engine->setShowsIllustrations(false);
    EXPECT_FALSE(hero->isVisible());
    EXPECT_TRUE(brand->isVisible());
}

TEST_F(ThemeQmlTest, ScopeHandsItsSubtreeItsAppearanceWhateverTheWindowShows)
{
    // Fixes the window to light, so a dark result below can only come from the scope.
    engine->setModeText(QStringLiteral("light"));
    auto root = create(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Vantle.Theming
        Item {
            property alias inner: inner
            property alias outside: outside
            property alias late: late
            property alias popup: popup
            property bool innerDark: inner.ThemeScope.theme.isDark
            property color innerText: inner.ThemeScope.theme.colors.sidebarText
            property bool outsideDark: outside.ThemeScope.theme.isDark
            property bool lateDark: late.ThemeScope.theme.isDark
            property bool popupDark: popup.ThemeScope.theme.isDark
            property bool ownMenuDark: ownMenu.ThemeScope.theme.isDark
            Item {
                id: scope
                objectName: "scope"
                ThemeScope.appearance: "dark"
                Item { Item { id: inner } }
                // A button that names the menu it opens: the menu lies below it.
                Item { property alias menu: ownMenu; T.Menu { id: ownMenu } }
            }
            Item { id: outside }
            Item { id: late }
            // Drawn in the overlay, it belongs to the item it is shown from.
            T.Popup { id: popup; parent: inner }
        })");
    ASSERT_TRUE(root);
    EXPECT_FALSE(Theme::instance()->isDark());
    EXPECT_TRUE(root->property("innerDark").toBool());
    // The colour is checked as well as the flag, to show that the scope resolves real dark tokens
    // and does not merely report itself dark.
    EXPECT_EQ(root->property("innerText").value<QColor>(), engine->darkDocument().colors.sidebarText.toQColor());
    EXPECT_FALSE(root->property("outsideDark").toBool());
    // The popup is declared outside the scope but has inner as its parent, and that parent decides
    // its appearance.
    EXPECT_TRUE(root->property("popupDark").toBool());
    EXPECT_TRUE(root->property("ownMenuDark").toBool());

    // Moved into the scope, an item takes its look; the window's toggle
    // leaves the scope dark.
    auto* late = root->property("late").value<QQuickItem*>();
    // Only the visual parent changes here, not the QObject owner, so the scope is found along the
    // visual tree and looked up again after a move.
    late->setParentItem(root->findChild<QQuickItem*>(QStringLiteral("scope")));
    EXPECT_TRUE(root->property("lateDark").toBool());
    // Two toggles take the window from light to dark and back, so the outside item must end light
    // while the scope has stayed dark throughout.
    engine->toggleLightDark();
    engine->toggleLightDark();
    EXPECT_TRUE(root->property("innerDark").toBool());
    EXPECT_FALSE(root->property("outsideDark").toBool());

    // A scope that lets go hands its subtree back to the window.
    auto* scope = ThemeScopeAttached::existing(root->findChild<QQuickItem*>(QStringLiteral("scope")));
    ASSERT_TRUE(scope);
    // Clearing the appearance ends the scope. The item moved in earlier turns light too, because
    // it still sits below that item.
    scope->setAppearance(QString());
    EXPECT_FALSE(root->property("innerDark").toBool());
    EXPECT_FALSE(root->property("lateDark").toBool());
}
