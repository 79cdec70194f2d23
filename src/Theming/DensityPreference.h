#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The user's spacing choice (not the density a theme document declares).
enum class DensityPreference { Compact, Standard, Spacious };

template<> struct RawEnumTraits<DensityPreference> {
    static constexpr std::array<const char*, 3> raw { "compact", "standard", "spacious" };
    static constexpr std::array<const char*, 3> display { "Compact", "Standard", "Spacious" };
};

[[nodiscard]] inline QString displayName(DensityPreference density)
{
    return QString::fromLatin1(RawEnumTraits<DensityPreference>::display[static_cast<std::size_t>(density)]);
}

} // namespace vantle
