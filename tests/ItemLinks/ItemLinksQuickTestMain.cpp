// The Qt Quick Test runner of the item-link views, over the mock services.
#include "support/MockServicesQuickSetup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)

QUICK_TEST_MAIN_WITH_SETUP(itemlinks, vantle::test::MockServicesQuickSetup)

#include "moc_MockServicesQuickSetup.cpp"
