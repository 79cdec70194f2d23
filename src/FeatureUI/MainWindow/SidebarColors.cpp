#include "FeatureUI/MainWindow/SidebarColors.h"

#include "Theming/Theme.h"

namespace vantle {

SidebarColors::SidebarColors(QObject* parent)
    : QObject(parent)
{
    connect(Theme::instance(), &Theme::tokensChanged, this, &SidebarColors::refresh);
    connect(Theme::instance(), &Theme::engineChanged, this, &SidebarColors::refresh);
    refresh();
}

void SidebarColors::refresh()
{
    const Theme& theme = *Theme::instance();
    // Without an engine only the built-in light theme exists; its sidebar
    // colours are the nearest dark surface there is.
    const ThemeTokens tokens = theme.engine() ? theme.engine()->previewTokens(ThemeDocument::Appearance::Dark) : theme.tokens();
    const QColor base = theme.engine() ? tokens.colors.surfaceElevated.toQColor() : tokens.colors.sidebarBottom.toQColor();
    const QColor text = theme.engine() ? tokens.colors.textPrimary.toQColor() : tokens.colors.sidebarText.toQColor();
    if (base == m_toolTipBase && text == m_toolTipText)
        return;
    m_toolTipBase = base;
    m_toolTipText = text;
    emit colorsChanged();
}

} // namespace vantle

#include "moc_SidebarColors.cpp"
