#include "Theming/ThemeArtworkGroup.h"
#include "Theming/ThemeMetricsGroup.h"
#include "Theming/ThemePaletteGroup.h"

namespace vantle {

void ThemeMetricsGroup::setMetrics(const ThemeDocument::Metrics& metrics)
{
    m_metrics = metrics;
    QVariantList spacing;
    for (double s : metrics.spacing)
        spacing << s;
    insert(QVariantHash { { QStringLiteral("density"), rawValue(metrics.density) }, { QStringLiteral("spacing"), spacing },
        { QStringLiteral("cornerRadiusSmall"), metrics.cornerRadius.small },
        { QStringLiteral("cornerRadiusMedium"), metrics.cornerRadius.medium },
        { QStringLiteral("cornerRadiusLarge"), metrics.cornerRadius.large },
        { QStringLiteral("cornerRadiusXLarge"), metrics.cornerRadius.xlarge }, { QStringLiteral("rowHeight"), metrics.rowHeight },
        { QStringLiteral("iconSize"), metrics.iconSize }, { QStringLiteral("borderWidth"), metrics.borderWidth } });
}

void ThemePaletteGroup::setPalette(const ResolvedPalette& palette)
{
    m_palette = palette;
    QVariantHash values { { QStringLiteral("fillOpacity"), palette.fillOpacity } };
    for (const PaletteHue hue : allCases<PaletteHue>())
        values.insert(rawValue(hue), palette[hue].toQColor());
    insert(values);
}

QColor ThemePaletteGroup::color(const QString& hue) const
{
    const auto h = fromRawValue<PaletteHue>(hue);
    return m_palette[h.value_or(PaletteHue::Gray)].toQColor();
}

QColor ThemePaletteGroup::fill(const QString& hue) const
{
    const auto h = fromRawValue<PaletteHue>(hue);
    return m_palette.fill(h.value_or(PaletteHue::Gray)).toQColor();
}

QColor ThemePaletteGroup::foreground(const QString& hue) const
{
    const auto h = fromRawValue<PaletteHue>(hue);
    return m_palette.foreground(h.value_or(PaletteHue::Gray)).toQColor();
}

void ThemeArtworkGroup::setArtwork(const ResolvedArtwork& artwork)
{
    m_artwork = artwork;
    QVariantHash values { { QStringLiteral("isEnabled"), artwork.isEnabled },
        { QStringLiteral("sidebarOpacity"), artwork.sidebarOpacity } };
    for (const ArtworkSlot slot : allCases<ArtworkSlot>())
        values.insert(rawValue(slot), artwork.name(slot).value_or(QString()));
    insert(values);
}

QString ThemeArtworkGroup::name(const QString& slot) const
{
    const auto s = fromRawValue<ArtworkSlot>(slot);
    return s ? m_artwork.name(*s).value_or(QString()) : QString();
}

} // namespace vantle
