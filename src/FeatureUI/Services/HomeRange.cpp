/*
 * Maps each home page period to its heading and to the calendar step that moves it.
 */
#include "FeatureUI/Services/HomeRange.h"

namespace vantle::HomeRangeInfo {

QString title(HomeRange range)
{
    switch (range) {
    case HomeRange::day:
        return QStringLiteral("Today");
    case HomeRange::week:
        return QStringLiteral("This Week");
    case HomeRange::month:
        return QStringLiteral("This Month");
    }
    // Reached only by a value outside the enumerators, which gets an empty title; component()
    // falls back to a day.
    return {};
}

Component component(HomeRange range)
{
    switch (range) {
    case HomeRange::day:
        return Component::day;
    case HomeRange::week:
        return Component::weekOfYear;
    case HomeRange::month:
        return Component::month;
    }
    return Component::day;
}

} // namespace vantle::HomeRangeInfo
