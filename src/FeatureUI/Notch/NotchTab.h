#pragma once

#include "Theming/RawEnum.h"

namespace vantle {

// The notch panel's tabs, in their canonical order (also the default list of
// visible tabs).
enum class NotchTab { Calendar, Reminders, Notes, Clipboard, Focus };

template<> struct RawEnumTraits<NotchTab> {
    static constexpr std::array<const char*, 5> raw { "calendar", "reminders", "notes", "clipboard", "focus" };
};

// The panel's size steps.
enum class NotchPanelSize { Compact, Standard, Large };

template<> struct RawEnumTraits<NotchPanelSize> {
    static constexpr std::array<const char*, 3> raw { "compact", "standard", "large" };
};

} // namespace vantle
