/*
 * Gives the item-link models references to the shared container and navigation model by way of
 * their singletons; a singleton or pointer still null at the call trips the debug assert, so both
 * must be installed first.
 */
#include "FeatureUI/ItemLinks/ItemLinksContext.h"

#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"

namespace vantle::ItemLinksContext {

AppServices& services()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "ItemLinks", "the service container is installed before QML loads");
    return *services;
}

NavigationModel& navigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "ItemLinks", "the navigation model is installed before QML loads");
    return *navigation;
}

} // namespace vantle::ItemLinksContext
