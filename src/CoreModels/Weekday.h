#pragma once

#include "CoreModels/EnumTraits.h"

#include <compare>

namespace vantle {

// Days of the week, numbered as the system calendar numbers them (1 is
// Sunday, 7 is Saturday). Ordered by that number, so Sunday is the smallest.
enum class Weekday {
    sunday = 1,
    monday = 2,
    tuesday = 3,
    wednesday = 4,
    thursday = 5,
    friday = 6,
    saturday = 7,
};

template<> struct EnumTraits<Weekday> {
    static constexpr const char* name = "Weekday";
    static constexpr std::array cases {
        std::pair { Weekday::sunday, 1 },
        std::pair { Weekday::monday, 2 },
        std::pair { Weekday::tuesday, 3 },
        std::pair { Weekday::wednesday, 4 },
        std::pair { Weekday::thursday, 5 },
        std::pair { Weekday::friday, 6 },
        std::pair { Weekday::saturday, 7 },
    };
};

} // namespace vantle
