// The Qt Quick Test runner of the tour's views: every engine gets the real
// themes (light), the symbol provider and `Tour`, which makes tours over
// the fakes and steps their time.
#include "FeatureUI/Design/AmbientMotion.h"
#include "OnboardingFakes.h"

#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Onboarding/OnboardingActions.h"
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

// Statically linked QML plugins have to be named in the program to be linked in and registered;
// without its line, a module's import would fail when a view loads.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingPlugin)

namespace {

using namespace vantle;

// The tests' handle on the C++ side: one rig and one model at a time, replaced by start(), and one
// actions object kept throughout. start() has to come first, since advance(), holdRequests() and
// releaseRequests() use the rig it makes.
class Tour : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int finishes MEMBER m_finishes NOTIFY changed)
    Q_PROPERTY(int skips MEMBER m_skips NOTIFY changed)

public:
    // A fresh tour at `stepId` (a replay when `replay`); the one before ends.
    Q_INVOKABLE QObject* start(const QString& stepId, bool replay)
    {
        // The old model goes while the rig it was made from still exists; assigning the new rig
        // destroys the old one.
        m_model.reset();
        m_rig = std::make_unique<test::OnboardingRig>();
        // An unknown step ID falls back to welcome.
        m_model = m_rig->model(onboarding::stepFromId(stepId).value_or(OnboardingStep::welcome), replay);
        // The actions object outlives each tour and counts into these members, so a new tour has
        // to zero them.
        m_finishes = m_skips = 0;
        emit changed();
        // An object without a parent returned from an invokable would otherwise belong to the QML
        // engine, whose garbage collector could delete what the unique_ptr owns.
        QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
        return m_model.get();
    }
    Q_INVOKABLE QObject* actions()
    {
        if (!m_actions) {
            OnboardingActions::Handlers handlers;
            handlers.finish = [this] {
                ++m_finishes;
                emit changed();
            };
            handlers.skip = [this] {
                ++m_skips;
                emit changed();
            };
            // Opening the notch does nothing here and the hotkey count is fixed at 0; only finish
            // and skip are recorded.
            handlers.openNotch = [] {};
            handlers.assignedHotkeyCount = [] { return 0; };
            m_actions = std::make_unique<OnboardingActions>(handlers);
            QQmlEngine::setObjectOwnership(m_actions.get(), QQmlEngine::CppOwnership);
        }
        return m_actions.get();
    }
    // Steps the tour's wakes on by `ms`.
    Q_INVOKABLE void advance(int ms) { m_rig->wakes->advance(ms); }
    // Requests wait until released.
    Q_INVOKABLE void holdRequests(bool hold) { m_rig->probe->hold = hold; }
    Q_INVOKABLE void releaseRequests() { m_rig->probe->release(); }

signals:
    void changed();

private:
    // Declared before the model so that it is destroyed after it.
    std::unique_ptr<test::OnboardingRig> m_rig;
    std::unique_ptr<OnboardingModel> m_model;
    std::unique_ptr<OnboardingActions> m_actions;
    int m_finishes = 0;
    int m_skips = 0;
};

// Qt Quick Test calls these slots by name: applicationAvailable() once before any engine,
// qmlEngineAvailable() for each engine, and cleanupTestCase() at the end.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Fixes the language and number formats, so results do not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The tests watch the tour's motion, whatever renderer draws them here.
        vantle::AmbientMotion::setRendererForTesting(vantle::AmbientMotion::Renderer::Hardware);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        // Theme is one shared instance, so its engine is built for the first QML engine and reused
        // by later ones. The preferences live in a temporary folder, apart from the user's own.
        if (!m_theme) {
            m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
            m_theme = std::make_unique<ThemeEngine>(ThemeLoader(ThemeResources::folder()), *m_defaults, nullptr);
            m_theme->setModeText(QStringLiteral("light"));
            Theme::instance()->setEngine(m_theme.get());
        }
        engine->rootContext()->setContextProperty(QStringLiteral("Tour"), &m_tour);
    }
    // Unhooks the theme engine before m_theme is destroyed, so the shared Theme keeps no dangling
    // pointer.
    void cleanupTestCase() { Theme::instance()->setEngine(nullptr); }

private:
    // Members are destroyed from the bottom up: the theme engine goes before the defaults it was
    // given, and the folder holding their file goes last.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<ThemeEngine> m_theme;
    Tour m_tour;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(onboarding, Setup)

#include "OnboardingQuickTestMain.moc"

#include "moc_OnboardingFakes.cpp"
