/*
 * Exercises the theme engine, which combines stored preferences, the desktop's appearance and the
 * light and dark documents into one set of tokens. Each test fills the preferences store first if
 * it needs stored values, because the engine is expected to show them as soon as it is built. It
 * then calls setters or lets a fake desktop report a change, and checks the getters, the signal
 * counts and what was written to the store. The fixture gives each test its own store and its own
 * copy of the theme files.
 */
#include "ThemeFixture.h"

#include "Theming/SystemAppearanceSource.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"

#include <QFile>
#include <QSignalSpy>

using namespace vantle;
using Appearance = ThemeDocument::Appearance;

namespace {

// Stands in for the desktop. Setting the fields alone tells the engine nothing; a test must call
// change() afterwards to send the signal. No Q_OBJECT is needed, since the signal belongs to the
// base class.
class FakeDesktop : public SystemAppearanceSource
{
public:
    bool dark = false;
    AccessibilityOverrides flags;
    [[nodiscard]] bool prefersDark() const override { return dark; }
    [[nodiscard]] AccessibilityOverrides accessibility() const override { return flags; }
    void change() { emit changed(); }
};

} // namespace

class ThemeEngineTest : public test::ThemeFixture
{
protected:
    std::unique_ptr<ThemeEngine> makeEngine(SystemAppearanceSource* system = nullptr)
    {
        // The loader lives only for this call, so the engine cannot lean on it later. The
        // preferences store belongs to the fixture and outlives an engine held in a test body.
        // With a null system source the engine takes the desktop to be light.
        const ThemeLoader loader(folder());
        return std::make_unique<ThemeEngine>(loader, *defaults, system);
    }
};

TEST_F(ThemeEngineTest, FirstLaunchUsesDefaultsAndWritesNothing)
{
    auto engine = makeEngine();
    EXPECT_EQ(engine->mode(), AppearanceMode::System);
    EXPECT_EQ(engine->preferences(), AppearancePreferences {});
    EXPECT_EQ(engine->systemAppearance(), Appearance::Light);
    EXPECT_EQ(engine->accessibility(), AccessibilityOverrides::none());
    EXPECT_EQ(engine->tokens().appearance, Appearance::Light);
    // Reading defaults must not store them: there are no keys, and the file itself has not been
    // created.
    EXPECT_TRUE(defaults->keys().isEmpty());
    EXPECT_FALSE(QFile::exists(defaults->filePath()));
}

TEST_F(ThemeEngineTest, UnusableStoredValuesFallBackAndAreNotWrittenBack)
{
    // Each value is unusable in its own way: wrong letter case, an unknown name, or the wrong
    // type, such as the text "false" or the integer 0 where a boolean is expected. None is
    // converted; each preference falls back to its default.
    defaults->setString(QStringLiteral("appearance.mode"), QStringLiteral("Dark"));
    defaults->setString(QStringLiteral("appearance.accent"), QStringLiteral("purple"));
    defaults->setString(QStringLiteral("appearance.showsQuotes"), QStringLiteral("false"));
    defaults->setInteger(QStringLiteral("appearance.showsIllustrations"), 0);
    defaults->setBool(QStringLiteral("appearance.textSize"), true);
    defaults->setString(QStringLiteral("appearance.density"), QStringLiteral("regular"));
    defaults->setString(QStringLiteral("appearance.sidebarArtworkOpacity"), QStringLiteral("0.5"));
    auto engine = makeEngine();
    EXPECT_EQ(engine->mode(), AppearanceMode::System);
    EXPECT_EQ(engine->preferences(), AppearancePreferences {});

    QSignalSpy accent(engine.get(), &ThemeEngine::accentChanged);
    QSignalSpy tokens(engine.get(), &ThemeEngine::tokensChanged);
    // Indigo is the fallback already in force, so the setter returns without a signal or a write,
    // and the unusable stored text stays as it was.
    engine->setAccent(AccentPaletteID::Indigo); // unchanged: nothing happens
    EXPECT_EQ(accent.count(), 0);
    EXPECT_EQ(tokens.count(), 0);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance.accent")).value, QStringLiteral("purple"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance.showsQuotes")).value, QStringLiteral("false"));
}

TEST_F(ThemeEngineTest, StoredValuesAreReadAsStored)
{
    defaults->setString(QStringLiteral("appearance.mode"), QStringLiteral("dark"));
    defaults->setString(QStringLiteral("appearance.accent"), QStringLiteral("rose"));
    defaults->setBool(QStringLiteral("appearance.showsQuotes"), false);
    defaults->setString(QStringLiteral("appearance.textSize"), QStringLiteral("extraLarge"));
    defaults->setString(QStringLiteral("appearance.density"), QStringLiteral("spacious"));
    // An opacity above 1 is read back as 1.5, with no clamping on the way in.
    defaults->setDouble(QStringLiteral("appearance.sidebarArtworkOpacity"), 1.5);
    auto engine = makeEngine();
    EXPECT_EQ(engine->mode(), AppearanceMode::Dark);
    EXPECT_EQ(engine->accent(), AccentPaletteID::Rose);
    EXPECT_FALSE(engine->showsQuotes());
    EXPECT_EQ(engine->textSize(), TextSizePreference::ExtraLarge);
    EXPECT_EQ(engine->density(), DensityPreference::Spacious);
    EXPECT_EQ(engine->sidebarArtworkOpacity(), 1.5);
    EXPECT_EQ(engine->tokens().appearance, Appearance::Dark);
    // The accent comes from the document of the resolved appearance, here dark, and not from the
    // light one.
    EXPECT_EQ(engine->tokens().colors.accent, engine->darkDocument().accents.rose.accent);
}

TEST_F(ThemeEngineTest, PreferenceWritesNotifyPersistAndResolve)
{
    auto engine = makeEngine();
    QSignalSpy tokens(engine.get(), &ThemeEngine::tokensChanged);
    QSignalSpy density(engine.get(), &ThemeEngine::densityChanged);
    // One real change gives one signal for the preference, one for the tokens and one stored
    // value. Setting the same density again adds nothing, so the tokens count stays at 1.
    engine->setDensity(DensityPreference::Compact);
    EXPECT_EQ(density.count(), 1);
    EXPECT_EQ(tokens.count(), 1);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance.density")).value, QStringLiteral("compact"));
    EXPECT_EQ(engine->tokens().metrics, engine->lightDocument().metrics.scaled(DensityPreference::Compact));
    engine->setDensity(DensityPreference::Compact);
    EXPECT_EQ(tokens.count(), 1);

    engine->setShowsIllustrations(false);
    EXPECT_EQ(defaults->boolValue(QStringLiteral("appearance.showsIllustrations")).value, false);
    engine->setSidebarArtworkOpacity(0.25);
    EXPECT_EQ(defaults->doubleValue(QStringLiteral("appearance.sidebarArtworkOpacity")).value, 0.25);
    EXPECT_EQ(engine->tokens().artwork.sidebarOpacity, 0.25);
    QSignalSpy opacity(engine.get(), &ThemeEngine::sidebarArtworkOpacityChanged);
    // NaN is unequal to itself, so a plain "has it changed" comparison would let it through and
    // store it. The engine has to turn it away explicitly and keep 0.25.
    engine->setSidebarArtworkOpacity(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(opacity.count(), 0);
    EXPECT_EQ(engine->sidebarArtworkOpacity(), 0.25);

    engine->setModeText(QStringLiteral("Dark")); // not a raw value: ignored
    EXPECT_EQ(engine->mode(), AppearanceMode::System);
    engine->setTextSizeText(QStringLiteral("large"));
    EXPECT_EQ(engine->textSize(), TextSizePreference::Large);
}

TEST_F(ThemeEngineTest, ToggleAlwaysLeavesSystemMode)
{
    auto engine = makeEngine();
    // In system mode the toggle starts from what is on screen. The desktop is dark here, so the
    // first toggle gives light and the second dark; neither goes back to following the desktop.
    engine->applySystemAppearanceForTesting(Appearance::Dark);
    engine->toggleLightDark();
    EXPECT_EQ(engine->mode(), AppearanceMode::Light);
    engine->toggleLightDark();
    EXPECT_EQ(engine->mode(), AppearanceMode::Dark);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance.mode")).value, QStringLiteral("dark"));

    auto other = makeEngine();
    // With the stored mode removed, the next engine starts in system mode again, which lets the
    // toggle be tried from a light desktop as well.
    defaults->remove(QStringLiteral("appearance.mode"));
    auto fresh = makeEngine();
    fresh->toggleLightDark(); // light system
    EXPECT_EQ(fresh->mode(), AppearanceMode::Dark);
}

TEST_F(ThemeEngineTest, FollowsTheDesktopAndRecomputesOnEveryRefresh)
{
    FakeDesktop desktop;
    desktop.dark = true;
    auto engine = makeEngine(&desktop);
    EXPECT_EQ(engine->systemAppearance(), Appearance::Dark);
    EXPECT_EQ(engine->tokens().appearance, Appearance::Dark);

    // A fixed light mode separates the two effects of a desktop change: the system appearance is
    // still tracked and announced, while the tokens stay light.
    engine->setMode(AppearanceMode::Light);
    QSignalSpy tokens(engine.get(), &ThemeEngine::tokensChanged);
    QSignalSpy system(engine.get(), &ThemeEngine::systemAppearanceChanged);
    QSignalSpy accessibility(engine.get(), &ThemeEngine::accessibilityChanged);
    desktop.dark = false;
    desktop.change();
    EXPECT_EQ(system.count(), 1);
    EXPECT_EQ(tokens.count(), 1);
    EXPECT_EQ(engine->tokens().appearance, Appearance::Light);

    desktop.flags.increaseContrast = true;
    desktop.change();
    EXPECT_EQ(accessibility.count(), 1);
    EXPECT_TRUE(engine->accessibility().increaseContrast);
    desktop.change(); // nothing differs: tokens are still recomputed
    EXPECT_EQ(accessibility.count(), 1);
    // There were three change() calls, hence three recomputations, although the last one altered
    // neither the appearance nor the accessibility flags.
    EXPECT_EQ(tokens.count(), 3);
}

TEST_F(ThemeEngineTest, PreviewChangesNothing)
{
    auto engine = makeEngine();
    engine->setAccent(AccentPaletteID::Teal);
    QSignalSpy tokens(engine.get(), &ThemeEngine::tokensChanged);
    // A preview resolves the other appearance with the current preferences, so it carries the teal
    // accent from the dark document. The engine's own tokens stay light and no signal is sent.
    const ThemeTokens preview = engine->previewTokens(Appearance::Dark);
    EXPECT_EQ(preview.appearance, Appearance::Dark);
    EXPECT_EQ(preview.colors.accent, engine->darkDocument().accents.teal.accent);
    EXPECT_EQ(engine->tokens().appearance, Appearance::Light);
    EXPECT_EQ(tokens.count(), 0);
    // Looking up an accent that is not selected still uses the appearance now in force.
    EXPECT_EQ(engine->accentColor(AccentPaletteID::Orange), engine->lightDocument().accents.orange.accent);
}

TEST_F(ThemeEngineTest, ABrokenDocumentStopsConstruction)
{
    auto json = document(QStringLiteral("light"));
    // The document stays well formed but contradicts its file name. With the other file removed
    // too, the error text tells which of the two problems was met first.
    json["appearance"] = "dark";
    writeDocument(QStringLiteral("light"), json);
    QFile::remove(path(QStringLiteral("Themes/dark.json")));
    // The engine does not fall back to some default theme: the loader's error leaves its
    // constructor, so no engine exists afterwards.
    try {
        (void)makeEngine();
        ADD_FAILURE();
    } catch (const ThemeLoaderError& e) {
        // Light is loaded first, so the missing dark document is never reached.
        EXPECT_EQ(e.text(), QStringLiteral("Themes/light.json declares appearance 'dark'"));
    }
}
