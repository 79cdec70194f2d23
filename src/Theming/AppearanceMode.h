#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The user's appearance choice: follow the system, or force light or dark.
enum class AppearanceMode { System, Light, Dark };

template<> struct RawEnumTraits<AppearanceMode> {
    static constexpr std::array<const char*, 3> raw { "system", "light", "dark" };
    static constexpr std::array<const char*, 3> display { "System", "Light", "Dark" };
};

[[nodiscard]] inline QString displayName(AppearanceMode mode)
{
    return QString::fromLatin1(RawEnumTraits<AppearanceMode>::display[static_cast<std::size_t>(mode)]);
}

} // namespace vantle
