// The Qt Quick Test runner of the home rows: every engine gets the built-in
// themes of the source tree (so a test can switch to dark), the symbols, and
// a probe that records the links a join button hands to the link policy.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/LinkPolicy.h"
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

// Statically linked QML modules have to be named here, or the linker may leave them out and their
// imports fail at run time.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_HomePlugin)

namespace {

class HomeProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList opened MEMBER m_opened NOTIFY openedChanged FINAL)

public:
    HomeProbe()
    {
        vantle::LinkPolicy::instance()->setOpener([this](const QUrl& url) {
            m_opened.append(url.toString());
            emit openedChanged();
            return true;
        });
    }
    // The opener holds a pointer to this probe, and the link policy outlives it. Without this
    // reset a later link would write into a destroyed object.
    ~HomeProbe() override { vantle::LinkPolicy::instance()->setOpener({}); }

    Q_INVOKABLE void clear()
    {
        m_opened.clear();
        emit openedChanged();
    }

signals:
    void openedChanged();

private:
    QStringList m_opened;
};

class HomeQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
        m_theme = std::make_unique<vantle::ThemeEngine>(
            vantle::ThemeLoader(vantle::test::ServicesHarness::themeFolder()), *m_defaults, nullptr);
        vantle::Theme::instance()->setEngine(m_theme.get());
    }
    // Qt Quick Test makes a new engine for each test file, so the import path and the image
    // provider are set every time. The probe is registered for the whole process and must be made
    // only once; its recorded links therefore last from file to file until clear() is called.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        if (!m_probe) {
            m_probe = std::make_unique<HomeProbe>();
            qmlRegisterSingletonInstance("Vantle.HomeTest", 1, 0, "Probe", m_probe.get());
        }
    }
    void cleanupTestCase()
    {
        m_probe.reset();
        // The theme singleton was given a bare pointer, so it lets go of the engine before m_theme
        // destroys it.
        vantle::Theme::instance()->setEngine(nullptr);
    }

private:
    // Members are destroyed from the last to the first: the theme engine goes before the defaults
    // it was built on, and the folder with their file goes last.
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
    std::unique_ptr<HomeProbe> m_probe;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(home, HomeQuickSetup)

#include "HomeQuickTestMain.moc"
