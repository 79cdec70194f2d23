#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// What a quick-add line becomes.
enum class QuickAddKind { event, reminder, note };

template<> struct RawEnumTraits<QuickAddKind> {
    static constexpr std::array<const char*, 3> raw { "event", "reminder", "note" };
};

} // namespace vantle
