#pragma once

#include "CoreModels/EnumTraits.h"

#include <QString>

#include <array>
#include <optional>

namespace vantle {

// The period the home page shows; stored under "home.range".
enum class HomeRange { day, week, month };

template<> struct EnumTraits<HomeRange> {
    static constexpr const char* name = "HomeRange";
    static constexpr std::array cases {
        std::pair { HomeRange::day, "day" },
        std::pair { HomeRange::week, "week" },
        std::pair { HomeRange::month, "month" },
    };
};

namespace HomeRangeInfo {

// The calendar step from one period to the next.
enum class Component { day, weekOfYear, month };

[[nodiscard]] inline std::optional<HomeRange> fromRawValue(QStringView raw)
{
    return vantle::fromRawValue<HomeRange>(raw);
}
[[nodiscard]] QString title(HomeRange range);
[[nodiscard]] Component component(HomeRange range);

} // namespace HomeRangeInfo

} // namespace vantle
