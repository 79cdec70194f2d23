#pragma once

#include "Theming/AccentPaletteID.h"
#include "Theming/DensityPreference.h"
#include "Theming/TextSizePreference.h"

#include <QHashFunctions>

namespace vantle {

// The user's appearance choices that token resolution needs (the mode only
// picks the document and is kept apart). The defaults are the fallbacks of the
// engine's stored preferences.
struct AppearancePreferences {
    static constexpr double defaultSidebarArtworkOpacity = 0.7;

    AccentPaletteID accent = AccentPaletteID::Indigo;
    bool showsIllustrations = true;
    bool showsQuotes = true;
    TextSizePreference textSize = TextSizePreference::Standard;
    DensityPreference density = DensityPreference::Standard;
    double sidebarArtworkOpacity = defaultSidebarArtworkOpacity;

    bool operator==(const AppearancePreferences&) const = default;
};

[[nodiscard]] inline size_t qHash(const AppearancePreferences& p, size_t seed = 0) noexcept
{
    return qHashMulti(seed, p.accent, p.showsIllustrations, p.showsQuotes, p.textSize, p.density, p.sidebarArtworkOpacity);
}

} // namespace vantle
