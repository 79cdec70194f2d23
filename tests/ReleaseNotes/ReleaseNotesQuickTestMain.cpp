// The Qt Quick Test runner of the release-notes views: every engine gets the
// built-in themes of the source tree and the symbols.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/ServicesHarness.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

// Statically linked QML modules must be imported by name; without these lines the linker may drop
// them and the views' imports would fail.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReleaseNotesPlugin)

namespace {

class ReleaseNotesQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test calls this before it makes any QML engine, so the theme is in place when the
    // first view loads. The fixed locale keeps formatted text the same on every machine.
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
        m_theme = std::make_unique<vantle::ThemeEngine>(
            vantle::ThemeLoader(vantle::test::ServicesHarness::themeFolder()), *m_defaults, nullptr);
        vantle::Theme::instance()->setEngine(m_theme.get());
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
    }
    // The Theme singleton outlives m_theme, so its pointer is cleared before this object is
    // destroyed.
    void cleanupTestCase() { vantle::Theme::instance()->setEngine(nullptr); }

private:
    // Destroyed in reverse order: the theme engine before the defaults it was given, and both
    // before their folder.
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(releasenotes, ReleaseNotesQuickSetup)

#include "ReleaseNotesQuickTestMain.moc"
