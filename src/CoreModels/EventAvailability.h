#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// How an event shows on the user's free/busy time.
enum class EventAvailability {
    busy,
    free,
    tentative,
    unavailable,
    notSupported, // the calendar keeps no availability
};

template<> struct EnumTraits<EventAvailability> {
    static constexpr const char* name = "EventAvailability";
    static constexpr std::array cases {
        std::pair { EventAvailability::busy, "busy" },
        std::pair { EventAvailability::free, "free" },
        std::pair { EventAvailability::tentative, "tentative" },
        std::pair { EventAvailability::unavailable, "unavailable" },
        std::pair { EventAvailability::notSupported, "notSupported" },
    };
};

} // namespace vantle
