#pragma once

// The services a bench of the main window's shell runs over: the tests'
// services harness and a navigation model, installed as the singletons the
// shell reads. Needs the tests' include path and vantle_test_services.

#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"

namespace vantle::bench {

struct ShellServices {
    test::ServicesHarness harness;
    NavigationModel navigation;
    ShellServices()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
    }
};

} // namespace vantle::bench
