#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// The access state of a system store as the providers report it.
enum class ProviderAuthorization {
    notDetermined,
    denied,
    restricted,
    fullAccess,
    writeOnly,
};

template<> struct EnumTraits<ProviderAuthorization> {
    static constexpr const char* name = "ProviderAuthorization";
    static constexpr std::array cases {
        std::pair { ProviderAuthorization::notDetermined, "notDetermined" },
        std::pair { ProviderAuthorization::denied, "denied" },
        std::pair { ProviderAuthorization::restricted, "restricted" },
        std::pair { ProviderAuthorization::fullAccess, "fullAccess" },
        std::pair { ProviderAuthorization::writeOnly, "writeOnly" },
    };
};

} // namespace vantle
