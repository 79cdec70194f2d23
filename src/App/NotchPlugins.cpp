// The notch window's QML modules, linked statically into the application.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Vantle_NotchKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotchPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_App_NotchPlugin)
