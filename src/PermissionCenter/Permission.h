#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// The privacy permissions the app needs, in the order every list shows them.
enum class Permission {
    calendars,
    reminders,
    contacts,
    notesAutomation,
    fullDiskAccess,
    microphone,
};

template<> struct EnumTraits<Permission> {
    static constexpr const char* name = "Permission";
    static constexpr std::array cases {
        std::pair { Permission::calendars, "calendars" },
        std::pair { Permission::reminders, "reminders" },
        std::pair { Permission::contacts, "contacts" },
        std::pair { Permission::notesAutomation, "notesAutomation" },
        std::pair { Permission::fullDiskAccess, "fullDiskAccess" },
        std::pair { Permission::microphone, "microphone" },
    };
};

} // namespace vantle
