#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// The kinds of item the application can point at.
enum class ItemKind {
    event,
    reminder,
    note,
    reminderList,
};

template<> struct EnumTraits<ItemKind> {
    static constexpr const char* name = "ItemKind";
    static constexpr std::array cases {
        std::pair { ItemKind::event, "event" },
        std::pair { ItemKind::reminder, "reminder" },
        std::pair { ItemKind::note, "note" },
        std::pair { ItemKind::reminderList, "reminderList" },
    };
};

} // namespace vantle
