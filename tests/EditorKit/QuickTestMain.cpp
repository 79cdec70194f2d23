// The Qt Quick Test runner of the editor kit's views: every engine gets the
// built-in themes, the symbol provider and the module imports before a test
// file loads, and `testDesktop` to switch reduced motion (and with it the
// theme's micro-animations) from a test.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/UserDefaults.h"
#include "Theming/SystemAppearanceSource.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)

namespace {

class TestDesktop final : public vantle::SystemAppearanceSource
{
    Q_OBJECT

public:
    [[nodiscard]] bool prefersDark() const override { return false; }
    [[nodiscard]] vantle::AccessibilityOverrides accessibility() const override { return { m_reduceMotion, false, false }; }
    Q_INVOKABLE void setReduceMotion(bool reduce)
    {
        m_reduceMotion = reduce;
        emit changed();
    }

private:
    bool m_reduceMotion = false;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        if (!m_theme) {
            m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
            m_theme = std::make_unique<vantle::ThemeEngine>(vantle::ThemeLoader(vantle::ThemeResources::folder()), *m_defaults, &m_desktop);
            vantle::Theme::instance()->setEngine(m_theme.get());
        }
        m_desktop.setReduceMotion(false);
        engine->rootContext()->setContextProperty(QStringLiteral("testDesktop"), &m_desktop);
    }
    void cleanupTestCase() { vantle::Theme::instance()->setEngine(nullptr); }

private:
    QTemporaryDir m_folder;
    TestDesktop m_desktop;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(editorkit, Setup)

#include "QuickTestMain.moc"
