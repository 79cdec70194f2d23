/*
 * Shows the main window scene in a real window over a test's own services. The services go in as
 * process-wide singletons first, then `open` builds the view, and destruction runs the other way
 * round, so the scene never outlives what it reads.
 */
#include "MainWindowSceneWindow.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace vantle::test {

InstalledServices::InstalledServices(ServicesHarness& harness, NavigationModel& navigation)
{
    Theme::instance()->setEngine(harness.theme.get());
    ServicesSingleton::install(harness.services.get());
    NavigationSingleton::install(&navigation);
}

InstalledServices::~InstalledServices()
{
    // Cleared so that no singleton keeps pointing at a harness that is about to go.
    NavigationSingleton::install(nullptr);
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}

MainWindowSceneWindow::MainWindowSceneWindow(ServicesHarness& harness, NavigationModel& navigation)
    : m_services(harness, navigation)
{ }

MainWindowSceneWindow::~MainWindowSceneWindow()
{
    // Reset here because the singletons are cleared only after this body, when `m_services` is
    // destroyed; the posted work still finds them.
    m_view.reset();
    deliverPostedWork();
}

void MainWindowSceneWindow::open(Options options)
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(*m_view->engine());
    // Added before the source loads, so the scene's first image requests find it; the engine owns
    // the provider.
    if (options.artwork)
        m_view->engine()->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setGeometry(60, 40, 1200, 800);
    m_view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
    ASSERT_EQ(m_view->status(), QQuickView::Ready);
    m_view->show();
    if (options.activate)
        m_view->requestActivate();
    // Without `activate`, being exposed is enough.
    ASSERT_TRUE(spinUntil([&] { return m_view->isExposed() && (!options.activate || m_view->isActive()); }, 10000));
}

} // namespace vantle::test
