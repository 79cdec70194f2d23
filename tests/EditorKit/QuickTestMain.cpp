// The Qt Quick Test runner of the editor kit's views: every engine gets the
// built-in themes, the symbol provider and the module imports before a test
// file loads, `testDesktop` to switch reduced motion (and with it the
// theme's micro-animations) from a test, and a three-entry emoji list in the
// data folder the palette reads.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/UserDefaults.h"
#include "Theming/SystemAppearanceSource.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// A statically linked QML plugin registers its types only if something references it, so each
// module the tests import needs its macro here.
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
        // Store the flag before emitting, so a listener that calls accessibility() from changed()
        // reads the new value. The signal goes out even when the value stays the same.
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
    // Qt Quick Test finds this slot by its name and runs it once, after the application object
    // exists and before the first QML engine, so the locale and environment are in place before
    // QML code runs.
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString data = m_folder.filePath(QStringLiteral("data"));
        QDir().mkpath(data + QStringLiteral("/unicode/emoji"));
        QFile list(data + QStringLiteral("/unicode/emoji/emoji-test.txt"));
        if (list.open(QIODevice::WriteOnly))
            list.write("# group: Smileys & Emotion\n"
                       "1F600 ; fully-qualified # \xF0\x9F\x98\x80 E1.0 grinning face\n"
                       "1F603 ; fully-qualified # \xF0\x9F\x98\x83 E0.6 grinning face with big eyes\n"
                       "1F44B ; fully-qualified # \xF0\x9F\x91\x8B E0.6 waving hand\n");
        // The list file is flushed and closed when it leaves scope at the end of this slot, before
        // an engine can read it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    }
    // Runs once for each engine, before its test file loads. The import path, image provider and
    // context property belong to one engine and are set every time; the theme objects are shared.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        if (!m_theme) {
            m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
            m_theme = std::make_unique<vantle::ThemeEngine>(vantle::ThemeLoader(vantle::ThemeResources::folder()), *m_defaults, &m_desktop);
            vantle::Theme::instance()->setEngine(m_theme.get());
        }
        // Undoes a reduced-motion setting left by an earlier test file, since m_desktop outlives
        // the single engine.
        m_desktop.setReduceMotion(false);
        engine->rootContext()->setContextProperty(QStringLiteral("testDesktop"), &m_desktop);
    }
    // Detaches the theme singleton while m_theme is still alive, so it isn't left with a pointer
    // to a destroyed engine.
    void cleanupTestCase() { vantle::Theme::instance()->setEngine(nullptr); }

private:
    // Members are destroyed in reverse order: the theme engine goes before the defaults and
    // desktop it was built from, and the folder last.
    QTemporaryDir m_folder;
    TestDesktop m_desktop;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(editorkit, Setup)

#include "QuickTestMain.moc"
