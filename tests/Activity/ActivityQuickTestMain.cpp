// The Qt Quick Test runner of the activity pages, over the mock services.
#include "support/MockServicesQuickSetup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ActivityPlugin)

QUICK_TEST_MAIN_WITH_SETUP(activity, vantle::test::MockServicesQuickSetup)

#include "moc_MockServicesQuickSetup.cpp"
