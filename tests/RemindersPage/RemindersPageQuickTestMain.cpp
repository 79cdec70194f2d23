// The Qt Quick Test runner of the reminders page's views: every engine gets
// the theme, the symbol provider, the module imports and a fixture that
// makes loaded frames over a small mock store.
#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

// These references keep the statically linked QML modules in the executable. Without them the
// linker may drop a module nobody calls from C++, and a test's QML import of it fails at run time.
// The macros declare symbols at global scope, so they stand before the namespace opens.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)

namespace vantle {
namespace {

// Makes frames over two accounts ("Home": Errands, Tasks; "Work": Projects)
// with the tags "errand" and "Work", or without tags.
class RemindersPageFixture : public QObject
{
    Q_OBJECT

public:
    // `denied`: reminders access is denied and nothing is loaded yet.
    Q_INVOKABLE vantle::RemindersFrameModel* makeFrame(bool withTags, bool denied = false)
    {
        const auto list = [](const QString& id, const QString& title, const QString& account) {
            CalendarSummary summary;
            summary.id = id;
            summary.title = title;
            summary.colorHex = QStringLiteral("#22C55E");
            summary.source = { account, account };
            summary.allowsContentModifications = true;
            return summary;
        };
        const auto reminder = [&](const QString& id, const QString& listID, QStringList tags) {
            Reminder made;
            made.id = { id, std::nullopt };
            made.title = id;
            made.listID = listID;
            if (withTags)
                made.tags = std::move(tags);
            return made;
        };
        auto provider = std::make_shared<MockRemindersProvider>(denied ? ProviderAuthorization::denied : ProviderAuthorization::fullAccess,
            QList<CalendarSummary> {
                list("errands", "Errands", "Home"), list("tasks", "Tasks", "Home"), list("projects", "Projects", "Work") },
            QList<Reminder> { reminder("a", "errands", { "errand" }), reminder("b", "projects", { "Work" }) }, QStringLiteral("tasks"),
            m_clock);
        // The name is numbered before the new entry is added, so the first frame uses d0.json and
        // the second d1.json, and preferences stored by one frame do not reach the next. The
        // vector holds pointers because model and frame are handed references, which growth of a
        // vector of plain objects would leave dangling.
        m_defaults.push_back(std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("d%1.json").arg(m_defaults.size()))));
        auto model = std::make_unique<RemindersModel>(
            provider, m_settings, *m_defaults.back(), CalendarHelper::current(), RemindersModel::Seams { m_clock, false, nullptr });
        // A denied frame is handed out before any load, so a view meets the state that precedes
        // the first answer.
        if (!denied)
            test::await(model->reload());
        auto* frame = new RemindersFrameModel(std::move(model), m_navigation, *m_defaults.back(),
            [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; });
        // The frame has no parent, so the engine's garbage collector is told to delete it. It is
        // handed references to the fixture's navigation and preferences, so the fixture has to
        // outlive it.
        QQmlEngine::setObjectOwnership(frame, QQmlEngine::JavaScriptOwnership);
        return frame;
    }

    // Tears the reminder off as a leftward drag would, so its row is a ghost.
    Q_INVOKABLE void carry(vantle::RemindersPageModel* page, const QString& id)
    {
        // The lookup gives only a calendar item id; an id that is not loaded yields no reminder
        // and nothing is carried.
        const std::optional<Reminder> reminder = page->frame()->model()->reminder({ id, std::nullopt });
        if (reminder && page->tearOff())
            page->tearOff()->carryToList(*reminder, { 100, 100 }, { -100, 0 }, {});
    }

private:
    // Declared first and so destroyed last, after the preferences objects whose files lie in it.
    QTemporaryDir m_folder;
    std::shared_ptr<FixedClock> m_clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC));
    std::shared_ptr<AppDatabase> m_database = AppDatabase::inMemory();
    // Built from the database's writer, so it must stay declared after the database.
    std::shared_ptr<SettingsStore> m_settings = std::make_shared<SettingsStore>(m_database->writer());
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
    NavigationModel m_navigation;
};

// Qt Quick Test calls these slots by name, so renaming one silently turns it off. The object is
// created by the main macro and holds the one fixture that QML sees as a singleton.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    // A fixed locale keeps date and number texts the same on machines with other regional
    // settings.
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        qmlRegisterSingletonInstance("Vantle.Tests.RemindersPage", 1, 0, "Fixture", &m_fixture);
    }

private:
    RemindersPageFixture m_fixture;
};

} // namespace
} // namespace vantle

// The macro supplies main() and so needs the qualified class name outside the namespace. The moc
// file is included below it because the Q_OBJECT classes are defined in this source file.
QUICK_TEST_MAIN_WITH_SETUP(reminderspage, vantle::Setup)

#include "RemindersPageQuickTestMain.moc"
