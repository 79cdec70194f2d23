/*
 * Files a theme's artwork names by slot and answers lookups. The names are stored even when
 * artwork is disabled, because the switch is applied at lookup.
 */
#include "Theming/ResolvedArtwork.h"

namespace vantle {

ResolvedArtwork ResolvedArtwork::resolve(const ThemeDocument::Artwork& artwork, bool isEnabled, double sidebarOpacity)
{
    ResolvedArtwork resolved;
    resolved.isEnabled = isEnabled;
    resolved.sidebarOpacity = sidebarOpacity;
    resolved.names = { { ArtworkSlot::Sidebar, artwork.sidebar }, { ArtworkSlot::Hero, artwork.hero },
        { ArtworkSlot::Scenery, artwork.scenery }, { ArtworkSlot::BrandMark, artwork.brandMark } };
    return resolved;
}

std::optional<QString> ResolvedArtwork::name(ArtworkSlot slot) const
{
    // Checked before the table, so a disabled slot gives nothing even though its name is stored.
    if (slot != ArtworkSlot::BrandMark && !isEnabled)
        return std::nullopt;
    const auto it = names.constFind(slot);
    if (it == names.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace vantle
