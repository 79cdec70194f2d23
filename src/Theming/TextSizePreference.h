/*
 * Defines the text size choices with their stored text, label and scale factor. Each table is
 * indexed by the enumerator's value, so a new or moved enumerator needs the same change in all of
 * them.
 */
#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

enum class TextSizePreference { Small, Standard, Large, ExtraLarge };

template<> struct RawEnumTraits<TextSizePreference> {
    static constexpr std::array<const char*, 4> raw { "small", "standard", "large", "extraLarge" };
    static constexpr std::array<const char*, 4> display { "Small", "Standard", "Large", "Extra Large" };
};

[[nodiscard]] inline QString displayName(TextSizePreference size)
{
    return QString::fromLatin1(RawEnumTraits<TextSizePreference>::display[static_cast<std::size_t>(size)]);
}

// The factor by which text sizes grow or shrink.
[[nodiscard]] constexpr double multiplier(TextSizePreference size)
{
    // Large, enumerator 2, gives 1.12, so a 10-point text becomes 11.2.
    constexpr std::array<double, 4> factors { 0.9, 1.0, 1.12, 1.25 };
    return factors[static_cast<std::size_t>(size)];
}

} // namespace vantle
