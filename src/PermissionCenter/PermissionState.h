#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

enum class PermissionState {
    notDetermined, // the user has not been asked
    granted,
    denied,
    restricted, // blocked by policy
    unknown, // not probed yet, or the probe cannot decide
};

template<> struct EnumTraits<PermissionState> {
    static constexpr const char* name = "PermissionState";
    static constexpr std::array cases {
        std::pair { PermissionState::notDetermined, "notDetermined" },
        std::pair { PermissionState::granted, "granted" },
        std::pair { PermissionState::denied, "denied" },
        std::pair { PermissionState::restricted, "restricted" },
        std::pair { PermissionState::unknown, "unknown" },
    };
};

} // namespace vantle
