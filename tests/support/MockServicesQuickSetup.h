#pragma once

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace vantle::test {

// The Qt Quick Test setup of a feature whose views read the installed
// services: every engine gets the theme, the symbols, a service container
// over the mocks (lists "Tasks" and "Errands") and a navigation model
// before a test file loads.
class MockServicesQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_xdg = std::make_unique<vantle::test::TemporaryXdg>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        // The theme's artwork, as the app's engine serves it.
        engine->addImageProvider(QStringLiteral("artwork"), new vantle::ArtworkImageProvider);
        static_cast<void>(vantle::Theme::instance());
        if (m_harness)
            return;
        m_harness = std::make_unique<vantle::test::ServicesHarness>();
        m_navigation = std::make_unique<vantle::NavigationModel>([clock = m_harness->clock] { return clock->now(); });
        vantle::ServicesSingleton::install(m_harness->services.get());
        vantle::NavigationSingleton::install(m_navigation.get());
    }
    void cleanupTestCase()
    {
        vantle::test::deliverPostedWork();
        vantle::ServicesSingleton::install(nullptr);
        vantle::NavigationSingleton::install(nullptr);
    }

public:
    // Made with the first engine.
    [[nodiscard]] vantle::test::ServicesHarness& harness() const { return *m_harness; }

protected:
    std::unique_ptr<vantle::test::TemporaryXdg> m_xdg;
    std::unique_ptr<vantle::test::ServicesHarness> m_harness;
    std::unique_ptr<vantle::NavigationModel> m_navigation;
};

} // namespace vantle::test
