// The Qt Quick Test runner of the intro steps: the real themes (light), the
// symbols and module imports, preferences in a folder of the run's own, and
// `IntroFixture`, which makes a tour's model and actions over fakes and
// reports the opened notch and the stored preferences.
#include "FeatureUI/Design/AmbientMotion.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Onboarding/OnboardingActions.h"
#include "Onboarding/OnboardingFakes.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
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
#include <vector>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingIntroPlugin)

namespace {

class IntroFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A fresh tour at the notch step, and the application's actions for it
    // (`canOpenNotch` false: no notch window).
    Q_INVOKABLE QObject* makeModel()
    {
        m_models.push_back(m_rig.model(vantle::OnboardingStep::notch));
        m_models.back()->setPlaysSound(false);
        // Owned here: an object handed to QML without a parent is the engine's to collect.
        QQmlEngine::setObjectOwnership(m_models.back().get(), QQmlEngine::CppOwnership);
        return m_models.back().get();
    }
    // A tour that plays its sounds into the recording audio; what it played
    // so far is forgotten.
    Q_INVOKABLE QObject* makeSoundingModel()
    {
        m_rig.audio->made.clear();
        m_models.push_back(m_rig.model(vantle::OnboardingStep::welcome));
        m_models.back()->setPlaysSound(true);
        QQmlEngine::setObjectOwnership(m_models.back().get(), QQmlEngine::CppOwnership);
        return m_models.back().get();
    }
    // The effects started so far, by label ("pick 5"), in the order they started.
    Q_INVOKABLE QStringList playedEffects() const
    {
        QStringList labels;
        for (const QByteArray& label : m_rig.effects())
            labels.append(QString::fromLatin1(label));
        return labels;
    }
    Q_INVOKABLE QObject* makeActions(bool canOpenNotch, bool trayAvailable = true)
    {
        vantle::OnboardingActions::Handlers handlers;
        handlers.openNotch = [this] { ++m_openNotchCalls; };
        handlers.canOpenNotch = [canOpenNotch] { return canOpenNotch; };
        handlers.trayAvailable = [trayAvailable] { return trayAvailable; };
        handlers.shortcutText = [](const QString& id) {
            return id == QLatin1String("newEvent") ? QStringLiteral("Ctrl+N")
                : id == QLatin1String("undo")      ? QStringLiteral("Ctrl+Z")
                                                   : QString();
        };
        m_actions.push_back(std::make_unique<vantle::OnboardingActions>(std::move(handlers)));
        QQmlEngine::setObjectOwnership(m_actions.back().get(), QQmlEngine::CppOwnership);
        return m_actions.back().get();
    }
    Q_INVOKABLE int openNotchCalls() const { return m_openNotchCalls; }
    // What the standard preferences hold under `key` ("absent" when nothing).
    Q_INVOKABLE QString stored(const QString& key) const
    {
        const vantle::UserDefaults& defaults = vantle::UserDefaults::standard();
        return defaults.contains(key) ? QString::fromStdString(defaults.value(key).dump()) : QStringLiteral("absent");
    }
    Q_INVOKABLE void store(const QString& key, bool value) { vantle::UserDefaults::standard().setBool(key, value); }

private:
    vantle::test::OnboardingRig m_rig;
    std::vector<std::unique_ptr<vantle::OnboardingModel>> m_models;
    std::vector<std::unique_ptr<vantle::OnboardingActions>> m_actions;
    int m_openNotchCalls = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The tests watch the tour's motion, whatever renderer draws them here.
        vantle::AmbientMotion::setRendererForTesting(vantle::AmbientMotion::Renderer::Hardware);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Before anything opens the standard preferences.
        qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        engine->addImageProvider(QStringLiteral("artwork"), new vantle::ArtworkImageProvider);
        if (!m_theme) {
            m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("theme.json")));
            m_theme = std::make_unique<vantle::ThemeEngine>(vantle::ThemeLoader(vantle::ThemeResources::folder()), *m_defaults, nullptr);
            m_theme->setModeText(QStringLiteral("light"));
            vantle::Theme::instance()->setEngine(m_theme.get());
            m_fixture = std::make_unique<IntroFixture>();
        }
        engine->rootContext()->setContextProperty(QStringLiteral("IntroFixture"), m_fixture.get());
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
    std::unique_ptr<IntroFixture> m_fixture;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(onboardingintro, Setup)

#include "OnboardingIntroQuickTestMain.moc"

#include "Onboarding/moc_OnboardingFakes.cpp"
