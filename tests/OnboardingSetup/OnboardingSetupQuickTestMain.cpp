// The Qt Quick Test runner of the setup steps: the real themes (light), the
// symbols and module imports, preferences in a folder of the run's own, and
// `SetupFixture`, which makes tours over fakes with the permission states a
// test sets and reports what they played.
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
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingSetupPlugin)

namespace {

class SetupFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A fresh tour at `step` whose probe answers `state` for every consent
    // and `diskAccess` for the notes library; sounds go to the recorder.
    Q_INVOKABLE QObject* makeModel(const QString& step, const QString& state, const QString& diskAccess)
    {
        m_rig.audio->made.clear();
        for (auto& s : m_rig.probe->states)
            s = vantle::fromRawValue<vantle::PermissionState>(state).value_or(vantle::PermissionState::notDetermined);
        m_rig.probe->state(vantle::Permission::fullDiskAccess)
            = vantle::fromRawValue<vantle::PermissionState>(diskAccess).value_or(vantle::PermissionState::denied);
        m_models.push_back(m_rig.model(vantle::onboarding::stepFromId(step).value_or(vantle::OnboardingStep::calendars), true));
        m_models.back()->setPlaysSound(true);
        QQmlEngine::setObjectOwnership(m_models.back().get(), QQmlEngine::CppOwnership);
        return m_models.back().get();
    }
    Q_INVOKABLE QObject* makeActions(int hotkeys)
    {
        vantle::OnboardingActions::Handlers handlers;
        handlers.assignedHotkeyCount = [hotkeys] { return hotkeys; };
        m_actions.push_back(std::make_unique<vantle::OnboardingActions>(std::move(handlers)));
        QQmlEngine::setObjectOwnership(m_actions.back().get(), QQmlEngine::CppOwnership);
        return m_actions.back().get();
    }
    // Sets one permission's state in the probe and refreshes the center.
    Q_INVOKABLE void setState(const QString& permission, const QString& state)
    {
        m_rig.probe->state(vantle::fromRawValue<vantle::Permission>(permission).value_or(vantle::Permission::calendars))
            = vantle::fromRawValue<vantle::PermissionState>(state).value_or(vantle::PermissionState::unknown);
        m_rig.permissions->refresh();
    }
    // Moves the tour's clock and fires the wakes due.
    Q_INVOKABLE void advance(int ms) { m_rig.wakes->advance(ms); }
    Q_INVOKABLE QStringList playedEffects() const
    {
        QStringList labels;
        for (const QByteArray& label : m_rig.effects())
            labels.append(QString::fromLatin1(label));
        return labels;
    }

private:
    vantle::test::OnboardingRig m_rig;
    std::vector<std::unique_ptr<vantle::OnboardingModel>> m_models;
    std::vector<std::unique_ptr<vantle::OnboardingActions>> m_actions;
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
            m_fixture = std::make_unique<SetupFixture>();
        }
        engine->rootContext()->setContextProperty(QStringLiteral("SetupFixture"), m_fixture.get());
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
    std::unique_ptr<SetupFixture> m_fixture;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(onboardingsetup, Setup)

#include "OnboardingSetupQuickTestMain.moc"

#include "Onboarding/moc_OnboardingFakes.cpp"
