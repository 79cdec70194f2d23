// The Qt Quick Test runner of the controls style: the engines load
// Vantle.Style as the application does, over the real light and dark themes.
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)

namespace {

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        m_defaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
        m_theme = std::make_unique<vantle::ThemeEngine>(vantle::ThemeLoader(vantle::ThemeResources::folder()), *m_defaults, nullptr);
        m_theme->setModeText(QStringLiteral("light"));
        vantle::Theme::instance()->setEngine(m_theme.get());
        // The tips count into a preferences file of their own for the whole run.
        if (!m_tipDefaults) {
            m_tipDefaults = std::make_unique<vantle::UserDefaults>(m_folder.filePath(QStringLiteral("tips.json")));
            vantle::MultiSelectTips::shared().configure(*m_tipDefaults);
        }
    }
    void cleanupTestCase() { vantle::Theme::instance()->setEngine(nullptr); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<vantle::UserDefaults> m_defaults;
    std::unique_ptr<vantle::ThemeEngine> m_theme;
    std::unique_ptr<vantle::UserDefaults> m_tipDefaults;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(style, Setup)

#include "StyleQuickTestMain.moc"
