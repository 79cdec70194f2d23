/*
 * A closed set of four event states, with the table that rawValue() and fromRawValue() search.
 */
#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

enum class EventStatus {
    none,
    confirmed,
    tentative,
    canceled,
};

template<> struct EnumTraits<EventStatus> {
    static constexpr const char* name = "EventStatus";
    // A case missing here would give an empty raw text and could not be read back.
    static constexpr std::array cases {
        std::pair { EventStatus::none, "none" },
        std::pair { EventStatus::confirmed, "confirmed" },
        std::pair { EventStatus::tentative, "tentative" },
        std::pair { EventStatus::canceled, "canceled" },
    };
};

} // namespace vantle
