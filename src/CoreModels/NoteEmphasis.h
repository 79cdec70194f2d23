#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// Highlight colours, numbered as the notes library's stored bodies number them.
// There is no case for 0.
enum class NoteEmphasis {
    purple = 1,
    pink = 2,
    orange = 3,
    mint = 4,
    blue = 5,
};

template<> struct EnumTraits<NoteEmphasis> {
    static constexpr const char* name = "NoteEmphasis";
    static constexpr std::array cases {
        std::pair { NoteEmphasis::purple, 1 },
        std::pair { NoteEmphasis::pink, 2 },
        std::pair { NoteEmphasis::orange, 3 },
        std::pair { NoteEmphasis::mint, 4 },
        std::pair { NoteEmphasis::blue, 5 },
    };
};

} // namespace vantle
