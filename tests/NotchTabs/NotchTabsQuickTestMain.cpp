// The Qt Quick Test runner of the notch controls and tabs: the theme, the
// symbol provider and the module imports before a test file loads.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotchPlugin)

namespace {

class NotchTabsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        engine->addImageProvider(QStringLiteral("artwork"), new vantle::ArtworkImageProvider);
        static_cast<void>(vantle::Theme::instance());
    }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(notchtabs, NotchTabsQuickSetup)

#include "NotchTabsQuickTestMain.moc"
