#include "Theming/Theme.h"

#include "Theming/ThemeEngine.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

namespace vantle {

namespace {

// System controls and window chrome follow the theme, not the desktop.
void applyPalette(const ResolvedColors& c)
{
    if (!qGuiApp)
        return;
    const ThemeColor& b = c.background;
    const auto solid = [&b](const ThemeColor& colour) { return colour.composited(b).toQColor(); };
    QPalette palette;
    palette.setColor(QPalette::Window, solid(c.background));
    palette.setColor(QPalette::WindowText, solid(c.textPrimary));
    palette.setColor(QPalette::Base, solid(c.surfaceElevated));
    palette.setColor(QPalette::AlternateBase, solid(c.surfaceMuted));
    palette.setColor(QPalette::Text, solid(c.textPrimary));
    palette.setColor(QPalette::PlaceholderText, solid(c.textTertiary));
    palette.setColor(QPalette::Button, solid(c.surfaceElevated));
    palette.setColor(QPalette::ButtonText, solid(c.textPrimary));
    palette.setColor(QPalette::Highlight, solid(c.accent));
    palette.setColor(QPalette::HighlightedText, solid(c.accentText));
    palette.setColor(QPalette::Link, solid(c.accent));
    palette.setColor(QPalette::Mid, solid(c.separator));
    palette.setColor(QPalette::ToolTipBase, solid(c.surfaceElevated));
    palette.setColor(QPalette::ToolTipText, solid(c.textPrimary));
    palette.setColor(QPalette::Disabled, QPalette::Text, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, solid(c.textTertiary));
    QGuiApplication::setPalette(palette);
}

} // namespace

Theme::Theme(QObject* parent)
    : QObject(parent)
    , m_colors(new ThemeColorsGroup(this))
    , m_palette(new ThemePaletteGroup(this))
    , m_typography(new ThemeTypographyGroup(this))
    , m_metrics(new ThemeMetricsGroup(this))
    , m_layout(new ThemeLayoutGroup(this))
    , m_materials(new ThemeMaterialsGroup(this))
    , m_motion(new ThemeMotionGroup(this))
    , m_notch(new ThemeNotchGroup(this))
    , m_sounds(new ThemeSoundsGroup(this))
    , m_icons(new ThemeIconsGroup(this))
    , m_artwork(new ThemeArtworkGroup(this))
{
    publish(ThemeTokens::resolve(ThemeDocument::builtInLight(), AppearancePreferences {}, AccessibilityOverrides::none()));
}

Theme* Theme::instance()
{
    static Theme* theme = new Theme(qApp);
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    Theme* theme = instance();
    // Every QML engine shares the one object; none of them may delete it.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setEngine(ThemeEngine* engine)
{
    if (engine == m_engine)
        return;
    disconnect(m_connection);
    m_engine = engine;
    if (engine) {
        m_connection = connect(engine, &ThemeEngine::tokensChanged, this, [this] {
            if (m_engine)
                publish(m_engine->tokens());
        });
        publish(engine->tokens());
    } else {
        publish(ThemeTokens::resolve(ThemeDocument::builtInLight(), AppearancePreferences {}, AccessibilityOverrides::none()));
    }
    emit engineChanged();
}

void Theme::publish(const ThemeTokens& tokens)
{
    m_tokens = tokens;
    m_colors->setColors(tokens.colors);
    m_palette->setPalette(tokens.palette);
    m_typography->setTypography(tokens.typography);
    m_metrics->setMetrics(tokens.metrics);
    m_layout->setLayout(tokens.layout);
    m_materials->setMaterials(tokens.materials);
    m_motion->setMotion(tokens.motion);
    m_notch->setNotch(tokens.notch);
    m_sounds->setSounds(tokens.sounds);
    m_icons->setIcons(tokens.icons);
    m_artwork->setArtwork(tokens.artwork);
    applyPalette(tokens.colors);
    emit tokensChanged();
}

} // namespace vantle

#include "moc_Theme.cpp"
