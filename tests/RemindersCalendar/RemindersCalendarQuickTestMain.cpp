// The Qt Quick Test runner of the reminders calendar components: every engine gets the
// theme, the symbol provider and the module imports before a test file loads.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

namespace {

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        static_cast<void>(vantle::Theme::instance());
    }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(reminderscalendar, Setup)

#include "RemindersCalendarQuickTestMain.moc"
