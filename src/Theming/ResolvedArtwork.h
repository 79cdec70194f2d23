#pragma once

#include "Theming/ArtworkSlot.h"
#include "Theming/ThemeDocument.h"

#include <QHash>

#include <optional>

namespace vantle {

// The artwork names of the current theme, switched by the illustrations
// preference; the brand mark is shown whatever that preference says.
struct ResolvedArtwork {
    bool isEnabled = true;
    double sidebarOpacity = 0.7;
    QHash<ArtworkSlot, QString> names;

    [[nodiscard]] static ResolvedArtwork resolve(const ThemeDocument::Artwork& artwork, bool isEnabled, double sidebarOpacity);
    [[nodiscard]] std::optional<QString> name(ArtworkSlot slot) const;

    bool operator==(const ResolvedArtwork&) const = default;
};

} // namespace vantle
