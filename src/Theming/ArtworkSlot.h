#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The places that show theme artwork.
enum class ArtworkSlot { Sidebar, Hero, Scenery, BrandMark };

template<> struct RawEnumTraits<ArtworkSlot> {
    static constexpr std::array<const char*, 4> raw { "sidebar", "hero", "scenery", "brandMark" };
};

} // namespace vantle
