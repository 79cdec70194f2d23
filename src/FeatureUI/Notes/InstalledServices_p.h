#pragma once

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"

namespace vantle::notes {

// The service container and navigation the app installs before QML loads,
// which the page and the inspector made from QML work over.
inline AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "Vantle.Notes", "the service container is installed before QML loads");
    return *services;
}

inline NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "Vantle.Notes", "the navigation model is installed before QML loads");
    return *navigation;
}

} // namespace vantle::notes
