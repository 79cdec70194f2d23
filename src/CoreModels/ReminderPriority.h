#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// Ordered by raw value: none < low < medium < high. JSON: the raw integer 0 to 3.
enum class ReminderPriority {
    none = 0,
    low = 1,
    medium = 2,
    high = 3,
};

template<> struct EnumTraits<ReminderPriority> {
    static constexpr const char* name = "ReminderPriority";
    static constexpr std::array cases {
        std::pair { ReminderPriority::none, 0 },
        std::pair { ReminderPriority::low, 1 },
        std::pair { ReminderPriority::medium, 2 },
        std::pair { ReminderPriority::high, 3 },
    };
};

// The number the event store uses: none 0, low 9, medium 5, high 1.
[[nodiscard]] constexpr int eventKitPriority(ReminderPriority priority)
{
    switch (priority) {
    case ReminderPriority::none:
        return 0;
    case ReminderPriority::low:
        return 9;
    case ReminderPriority::medium:
        return 5;
    case ReminderPriority::high:
        return 1;
    }
    return 0;
}

// 1 to 4 high, 5 medium, 6 to 9 low, anything else none.
[[nodiscard]] constexpr ReminderPriority reminderPriorityFromEventKit(qint64 number)
{
    if (number >= 1 && number <= 4)
        return ReminderPriority::high;
    if (number == 5)
        return ReminderPriority::medium;
    if (number >= 6 && number <= 9)
        return ReminderPriority::low;
    return ReminderPriority::none;
}

} // namespace vantle
