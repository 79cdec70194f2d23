// The Qt Quick Test runner of the command palette, over the mock services.
#include "support/MockServicesQuickSetup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CommandPalettePlugin)

QUICK_TEST_MAIN_WITH_SETUP(command_palette, vantle::test::MockServicesQuickSetup)

#include "moc_MockServicesQuickSetup.cpp"
