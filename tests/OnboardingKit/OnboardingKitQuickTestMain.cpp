// The Qt Quick Test runner of the onboarding kit: every engine gets the real
// themes (light), the symbol provider and the module imports, and `KitTheme`
// to switch reduce motion the way the desktop's setting does.
#include "FeatureUI/Design/AmbientMotion.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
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

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)

namespace {

class KitTheme : public QObject
{
    Q_OBJECT

public:
    explicit KitTheme(vantle::ThemeEngine* engine)
        : m_engine(engine)
    { }

    Q_INVOKABLE void setReduceMotion(bool reduce) { apply(reduce, false); }
    // Reduce transparency: the theme's panels turn solid.
    Q_INVOKABLE void setSolid(bool solid) { apply(false, solid); }

private:
    void apply(bool reduceMotion, bool reduceTransparency)
    {
        vantle::AccessibilityOverrides overrides;
        overrides.reduceMotion = reduceMotion;
        overrides.reduceTransparency = reduceTransparency;
        m_engine->applyAccessibilityOverridesForTesting(overrides);
    }

    vantle::ThemeEngine* m_engine;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The tests watch the tour's motion, whatever renderer draws them here.
        vantle::AmbientMotion::setRendererForTesting(vantle::AmbientMotion::Renderer::Hardware);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        engine->addImageProvider(QStringLiteral("artwork"), new vantle::ArtworkImageProvider);
        if (!m_theme) {
            m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
            m_theme = std::make_unique<vantle::ThemeEngine>(vantle::ThemeLoader(vantle::ThemeResources::folder()), *m_defaults, nullptr);
            m_theme->setModeText(QStringLiteral("light"));
            vantle::Theme::instance()->setEngine(m_theme.get());
            m_kitTheme = std::make_unique<KitTheme>(m_theme.get());
        }
        engine->rootContext()->setContextProperty(QStringLiteral("KitTheme"), m_kitTheme.get());
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
    std::unique_ptr<KitTheme> m_kitTheme;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(onboardingkit, Setup)

#include "OnboardingKitQuickTestMain.moc"
