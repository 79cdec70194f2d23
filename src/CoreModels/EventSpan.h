#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// Which occurrences of a repeating event a change or deletion touches.
enum class EventSpan {
    thisEvent,
    futureEvents,
};

template<> struct EnumTraits<EventSpan> {
    static constexpr const char* name = "EventSpan";
    static constexpr std::array cases {
        std::pair { EventSpan::thisEvent, "thisEvent" },
        std::pair { EventSpan::futureEvents, "futureEvents" },
    };
};

} // namespace vantle
