#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The ten categorical hues of a theme's palette, in palette order.
enum class PaletteHue { Purple, Indigo, Blue, Teal, Green, Yellow, Orange, Red, Pink, Gray };

template<> struct RawEnumTraits<PaletteHue> {
    static constexpr std::array<const char*, 10> raw { "purple", "indigo", "blue", "teal", "green", "yellow", "orange", "red", "pink",
        "gray" };
};

} // namespace vantle
