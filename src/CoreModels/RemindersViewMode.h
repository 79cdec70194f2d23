#pragma once

#include "CoreModels/EnumTraits.h"

#include <QString>

namespace vantle {

// Whether the reminders screen's main column shows its reminders as a list or
// on the reminders calendar. Remembered under "reminders.viewMode" by its raw
// value; a stored text that is no raw value reads as `list`.
enum class RemindersViewMode {
    list,
    calendar,
};

template<> struct EnumTraits<RemindersViewMode> {
    static constexpr const char* name = "RemindersViewMode";
    static constexpr std::array cases {
        std::pair { RemindersViewMode::list, "list" },
        std::pair { RemindersViewMode::calendar, "calendar" },
    };
};

// Whether the reminders calendar shows one week or one month. Remembered under
// "reminders.calendarRange" by its raw value; an unknown text reads as `month`.
enum class RemindersCalendarRange {
    week,
    month,
};

template<> struct EnumTraits<RemindersCalendarRange> {
    static constexpr const char* name = "RemindersCalendarRange";
    static constexpr std::array cases {
        std::pair { RemindersCalendarRange::week, "week" },
        std::pair { RemindersCalendarRange::month, "month" },
    };
};

namespace RemindersViewModes {

// The stored text read as a mode: the case whose raw value it is, else `list`.
[[nodiscard]] RemindersViewMode fromStored(QStringView stored);
[[nodiscard]] QString symbolName(RemindersViewMode mode);
[[nodiscard]] QString title(RemindersViewMode mode);
[[nodiscard]] QString accessibilityLabel(RemindersViewMode mode);

} // namespace RemindersViewModes

namespace RemindersCalendarRanges {

// The stored text read as a range: the case whose raw value it is, else `month`.
[[nodiscard]] RemindersCalendarRange fromStored(QStringView stored);
[[nodiscard]] QString title(RemindersCalendarRange range);

} // namespace RemindersCalendarRanges

} // namespace vantle
