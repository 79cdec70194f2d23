#include "Theming/Theme.h"

#include "Theming/ThemeEngine.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

#include <optional>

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
    // Qt's own dialogs mark a chosen row with the light shade tinted by 15 %
    // of the highlight, not with the highlight itself: the row's text is the
    // theme's text colour, which reads on that tint in light and dark.
    palette.setColor(QPalette::HighlightedText, solid(c.textPrimary));
    palette.setColor(QPalette::Link, solid(c.accent));
    palette.setColor(QPalette::Mid, solid(c.separator));
    // The shades Qt's own dialogs draw their title bar, path bar and
    // borders with, under WindowText: from the theme too, or a dark look
    // gets light bars under its light text.
    palette.setColor(QPalette::Light, solid(c.surface));
    palette.setColor(QPalette::Midlight, solid(c.surfaceMuted));
    palette.setColor(QPalette::Dark, solid(c.separator));
    palette.setColor(QPalette::ToolTipBase, solid(c.surfaceElevated));
    palette.setColor(QPalette::ToolTipText, solid(c.textPrimary));
    palette.setColor(QPalette::Disabled, QPalette::Text, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, solid(c.textTertiary));
    QGuiApplication::setPalette(palette);
}

} // namespace

Theme::Theme(QObject* parent)
    : ThemeView(parent)
{
    publishAll();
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
    if (engine)
        m_connection = connect(engine, &ThemeEngine::tokensChanged, this, &Theme::publishAll);
    publishAll();
    emit engineChanged();
}

ThemeView* Theme::preview(const QString& appearance)
{
    return appearanceView(appearance == QLatin1String("dark") ? ThemeDocument::Appearance::Dark : ThemeDocument::Appearance::Light);
}

ThemeView* Theme::appearanceView(ThemeDocument::Appearance appearance)
{
    ThemeView*& view = appearance == ThemeDocument::Appearance::Dark ? m_darkView : m_lightView;
    if (!view) {
        view = new ThemeView(this);
        QJSEngine::setObjectOwnership(view, QJSEngine::CppOwnership);
        view->publish(resolved(appearance));
    }
    return view;
}

ThemeTokens Theme::resolved(std::optional<ThemeDocument::Appearance> appearance) const
{
    if (!m_engine)
        return ThemeTokens::resolve(ThemeDocument::builtInLight(), AppearancePreferences {}, AccessibilityOverrides::none());
    return appearance ? m_engine->previewTokens(*appearance) : m_engine->tokens();
}

void Theme::publishAll()
{
    // The scoped sets first: a window's bindings that re-read on the window's
    // change then already find the new scoped tokens.
    if (m_lightView)
        m_lightView->publish(resolved(ThemeDocument::Appearance::Light));
    if (m_darkView)
        m_darkView->publish(resolved(ThemeDocument::Appearance::Dark));
    const ThemeTokens window = resolved(std::nullopt);
    applyPalette(window.colors);
    publish(window);
}

} // namespace vantle

#include "moc_Theme.cpp"
