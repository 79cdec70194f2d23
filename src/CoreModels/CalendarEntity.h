#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// Whether a calendar summary describes a calendar of events or a list of reminders.
enum class CalendarEntity {
    event,
    reminder,
};

template<> struct EnumTraits<CalendarEntity> {
    static constexpr const char* name = "CalendarEntity";
    static constexpr std::array cases {
        std::pair { CalendarEntity::event, "event" },
        std::pair { CalendarEntity::reminder, "reminder" },
    };
};

} // namespace vantle
