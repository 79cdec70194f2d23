#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// Which notes the notch's notes tab lists; the raw value is the stored choice.
enum class NotchNotesList { recent, pinned };

template<> struct RawEnumTraits<NotchNotesList> {
    static constexpr std::array<const char*, 2> raw { "recent", "pinned" };
};

} // namespace vantle
