// The Qt Quick Test runner of the clipboard page: the theme, the symbol
// provider and a history over an in-memory database (a few clips from two
// apps, two of them pinned). `ClipboardPageRig.page()` makes a page model over
// that history and a preferences file of the run's own.
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

// These QML modules are linked in statically, and naming a plugin here pulls it into the program;
// without that, importing its module fails at run time. The macros stand at file scope because the
// plugin symbols they refer to are not in a namespace.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPagePlugin)

namespace {

using namespace vantle;

// Members are built in the order written: the directory before the preferences file inside it, the
// database before its store, and the history last, since it takes the others.
struct PageQuickRig {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    FakeClipboardSource source;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::utc(2026, 3, 1, 9));
    ClipboardHistory history { store, source, defaults, nullptr, std::make_shared<FixedActiveApplication>(), clock };

    // Stores a clip dated minutesAgo before the fixed clock: with 50 and a clock at 09:00 it is
    // dated 08:10. The history learns of it at its next reload.
    void add(ClipboardKind kind, const QString& text, const QString& app, int minutesAgo, bool pinned = false)
    {
        ClipboardCapture capture;
        capture.kind = kind;
        capture.text = text;
        // The app is part of the hash, so the same text from two apps counts as different content.
        capture.contentHash = text + app;
        capture.sourceAppName = app;
        capture.sourceBundleID = QStringLiteral("org.example.") + app;
        const qint64 id = test::await(store->record(std::move(capture), clock->now().addSecs(-60 * minutesAgo)));
        if (pinned)
            test::await(store->setPinned(true, id));
    }
};

class ClipboardPageRig : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardPageRig(PageQuickRig& rig)
        : m_rig(rig)
    { }
    // A page over the rig's history; the caller's to destroy.
    Q_INVOKABLE vantle::ClipboardPageModel* page()
    {
        // Toasts from this page are dropped.
        auto* model = new ClipboardPageModel(&m_rig.history, m_rig.defaults, [](const QString&, int) {});
        // JavaScript ownership lets a test call destroy() on the page, and lets the collector free
        // one that is no longer referenced.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
        return model;
    }

private:
    PageQuickRig& m_rig;
};

// Qt Quick Test calls these slots by name: the first once the application exists, the second for
// the engine of each QML test file.
class ClipboardPageQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        // Static, because this slot runs once per test file: the files share one history, the
        // clips are added a single time, and changes made by one file are still there in the next.
        static PageQuickRig rig;
        static const bool filled = [] {
            rig.add(ClipboardKind::text, QStringLiteral("Call the framer about the print"), QStringLiteral("Editor"), 50, true);
            rig.add(ClipboardKind::link, QStringLiteral("https://example.org/page"), QStringLiteral("Browser"), 40, true);
            rig.add(ClipboardKind::link, QStringLiteral("https://docs.example.com/guide"), QStringLiteral("Browser"), 35);
            rig.add(ClipboardKind::text, QStringLiteral("Meet at the harbour at six"), QStringLiteral("Editor"), 10);
            test::await(rig.history.reload());
            return true;
        }();
        Q_UNUSED(filled);
        ClipboardServices::instance()->setHistory(&rig.history);
        ClipboardServices::installImageProviders(*engine, &rig.history, std::make_shared<DesktopAppCatalog>(QStringList()));
        // Built after the rig it refers to, and so destroyed before it.
        static ClipboardPageRig pages(rig);
        engine->rootContext()->setContextProperty(QStringLiteral("ClipboardPageRig"), &pages);
    }
};

} // namespace

// Defines main. The moc include below is needed because the Q_OBJECT classes are declared in this
// source file.
QUICK_TEST_MAIN_WITH_SETUP(clipboardpage, ClipboardPageQuickSetup)

#include "ClipboardPageQuickTestMain.moc"
