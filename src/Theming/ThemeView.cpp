/*
 * Creates the token groups once and, on each publish, copies a new token set into the view and
 * pushes its sections to them.
 */
#include "Theming/ThemeView.h"

namespace vantle {

ThemeView::ThemeView(QObject* parent)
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
{ }

void ThemeView::publish(const ThemeTokens& tokens)
{
    // Stored before the groups are set, so a handler that reacts to a group's signal and reads
    // tokens() already sees the new set. Group pointers stay the same; only their contents change.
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
    emit tokensChanged();
}

} // namespace vantle

#include "moc_ThemeView.cpp"
