// The Qt Quick Test runner of the notes page: every engine gets the theme,
// the symbols and a probe that makes page models over a fake provider in
// each state the page shows.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Notes/NotesPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "NotesFakes.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotesPlugin)

namespace {

using namespace vantle;
using namespace vantle::test;

class NotesProbe : public QObject
{
    Q_OBJECT

public:
    ~NotesProbe() override
    {
        // The "loading" reads end while their pages are still there: a read
        // held to the end would keep its reader's frame, and the provider.
        for (const auto& provider : m_providers) {
            provider->holdNotes = 0;
            provider->gate.open();
        }
        deliverPostedWork();
    }

    // A page over a provider in the state named: "loading" (the first read
    // is held until the probe goes), "empty", "notes" (a pinned and locked note with tags, a
    // note with six hashtags, a plain one); `canPin` switches native writes.
    Q_INVOKABLE vantle::NotesPageModel* page(const QString& state, bool canPin)
    {
        auto provider = std::make_shared<GatedNotesProvider>();
        provider->folderList = { folderOf("work", "Work"), folderOf("home", "Home") };
        provider->holdNotes = state == QLatin1String("loading") ? 1 : 0;
        if (state == QLatin1String("notes")) {
            NoteSummary locked = noteOf("locked", "Diary", QStringLiteral("home"));
            locked.isPinned = true;
            locked.isLocked = true;
            locked.hashtags = { "secret" };
            locked.modificationDate = utc(2026, 12, 16, 8);
            NoteSummary tagged = noteOf("tagged", "Tagged", QStringLiteral("work"));
            tagged.hashtags = { "one", "two", "three", "four", "five", "six" };
            tagged.modificationDate = utc(2026, 12, 15, 8);
            NoteSummary plain = noteOf("plain", "Plain", QStringLiteral("work"));
            provider->noteList = { locked, tagged, plain };
        }
        NotesModel::Seams seams;
        seams.now = [] { return utc(2026, 12, 16, 9); };
        seams.wakes = std::make_shared<SteppedWakes>();
        seams.nativeWrites = [canPin] { return canPin; };
        m_providers.push_back(provider);
        m_pages.push_back(std::make_unique<NotesPageModel>(*m_harness.services, m_navigation, seams, provider));
        QQmlEngine::setObjectOwnership(m_pages.back().get(), QQmlEngine::CppOwnership);
        return m_pages.back().get();
    }
    Q_INVOKABLE void clearSelection() { m_navigation.setSelection(std::nullopt); }

private:
    ServicesHarness m_harness;
    NavigationModel m_navigation;
    std::vector<std::shared_ptr<GatedNotesProvider>> m_providers;
    std::vector<std::unique_ptr<NotesPageModel>> m_pages;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_xdg = std::make_unique<TemporaryXdg>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        if (!m_probe)
            m_probe = std::make_unique<NotesProbe>();
        static_cast<void>(Theme::instance());
        qmlRegisterSingletonInstance("Vantle.NotesTest", 1, 0, "Probe", m_probe.get());
    }
    void cleanupTestCase()
    {
        deliverPostedWork();
        m_probe.reset();
    }

private:
    std::unique_ptr<TemporaryXdg> m_xdg;
    std::unique_ptr<NotesProbe> m_probe;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(notes, Setup)

#include "NotesQuickTestMain.moc"

#include "moc_NotesFakes.cpp"
