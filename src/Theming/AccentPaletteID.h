#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The user's accent choice; its raw value is also the key of its palette in a
// theme document's "accents" section. Declaration order is the order pickers offer.
enum class AccentPaletteID { Indigo, Blue, Violet, Teal, Rose, Orange };

template<> struct RawEnumTraits<AccentPaletteID> {
    static constexpr std::array<const char*, 6> raw { "indigo", "blue", "violet", "teal", "rose", "orange" };
    static constexpr std::array<const char*, 6> display { "Indigo", "Blue", "Violet", "Teal", "Rose", "Orange" };
};

[[nodiscard]] inline QString displayName(AccentPaletteID id)
{
    return QString::fromLatin1(RawEnumTraits<AccentPaletteID>::display[static_cast<std::size_t>(id)]);
}

} // namespace vantle
