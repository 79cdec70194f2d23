#pragma once

namespace vantle {

class AppServices;
class NavigationModel;

// What the item-link views' models take when QML makes them: the installed
// container and navigation model (both are installed before QML loads).
namespace ItemLinksContext {
[[nodiscard]] AppServices& services();
[[nodiscard]] NavigationModel& navigation();
} // namespace ItemLinksContext

} // namespace vantle
