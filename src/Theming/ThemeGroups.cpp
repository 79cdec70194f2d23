/*
 * Stores new theme tokens in the groups that QML reads, and turns names and structs into values
 * QML can use. Each setter copies a complete token struct into its group and then emits changed().
 * That order matters, because directly connected handlers and bindings call the getters during the
 * emit. None of the setters compares old with new, so equal tokens notify as well.
 */
#include "Theming/ThemeGroups.h"

#include <QMetaProperty>

namespace vantle {

QVariant ThemeGroup::value(const QString& key) const
{
    // Only the group's own tokens: objectName is no token.
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfProperty(key.toUtf8().constData());
    // ThemeGroup declares no property itself, so its count is the one it inherits from QObject: 1,
    // for index 0. A group's own tokens start at index 1. An unknown name gives -1 and leaves
    // through the same test.
    if (index < ThemeGroup::staticMetaObject.propertyCount())
        return {};
    return meta->property(index).read(this);
}

void ThemeColorsGroup::setColors(const ResolvedColors& colors)
{
    m_c = colors;
    emit changed();
}

void ThemePaletteGroup::setPalette(const ResolvedPalette& palette)
{
    m_palette = palette;
    emit changed();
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

void ThemeTypographyGroup::setTypography(const ResolvedTypography& typography)
{
    m_t = typography;
    emit changed();
}

void ThemeMetricsGroup::setMetrics(const ThemeDocument::Metrics& metrics)
{
    m_m = metrics;
    emit changed();
}

QVariantList ThemeMetricsGroup::spacing() const
{
    QVariantList spacing;
    for (double s : m_m.spacing)
        spacing << s;
    return spacing;
}

void ThemeLayoutGroup::setLayout(const ThemeDocument::Layout& layout)
{
    m_l = layout;
    emit changed();
}

void ThemeMaterialsGroup::setMaterials(const ResolvedMaterials& materials)
{
    m_m = materials;
    emit changed();
}

void ThemeMotionGroup::setMotion(const ResolvedMotion& motion)
{
    m_m = motion;
    emit changed();
}

QVariantMap ThemeMotionGroup::animation(const ResolvedAnimation& a)
{
    // The same keys are present whatever the kind. easingType is the enumerator's number, so
    // changing the enum's values changes what QML receives.
    return { { QStringLiteral("duration"), a.durationMilliseconds() }, { QStringLiteral("easingType"), static_cast<int>(a.easing) },
        { QStringLiteral("overshoot"), a.overshoot }, { QStringLiteral("spring"), a.kind == ResolvedAnimation::Kind::Spring },
        { QStringLiteral("response"), a.response }, { QStringLiteral("dampingFraction"), a.dampingFraction } };
}

void ThemeNotchGroup::setNotch(const ThemeDocument::Notch& notch)
{
    m_n = notch;
    emit changed();
}

void ThemeSoundsGroup::setSounds(const ThemeDocument::Sounds& sounds)
{
    m_s = sounds;
    emit changed();
}

void ThemeIconsGroup::setIcons(const ThemeDocument::Icons& icons)
{
    m_i = icons;
    emit changed();
}

void ThemeArtworkGroup::setArtwork(const ResolvedArtwork& artwork)
{
    m_artwork = artwork;
    emit changed();
}

QString ThemeArtworkGroup::name(const QString& slot) const
{
    // An unknown slot name and a known slot without an image both end in an empty string, so the
    // caller cannot tell them apart.
    const auto s = fromRawValue<ArtworkSlot>(slot);
    return s ? slotName(*s) : QString();
}

} // namespace vantle

#include "moc_ThemeGroups.cpp"
// ThemeGroup.h has no source of its own.
#include "moc_ThemeGroup.cpp"
