// The Qt Quick Test runner of the clip views: the theme, the symbol provider
// and a history over an in-memory database holding one clip of each kind,
// shown through the Clipboard singleton.
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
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
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

// The modules are linked statically. Naming their plugins here keeps the linker from dropping
// them, without which the QML imports would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPlugin)

namespace {

using namespace vantle;

// Members are built in the order declared: the preferences file needs the folder, the store needs
// the database, and the history, which is given most of the others, comes last and is destroyed
// first. It gets no preview source.
struct ClipQuickRig {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    FakeClipboardSource source;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::utc(2026, 3, 1, 9));
    ClipboardHistory history { store, source, defaults, nullptr, std::make_shared<FixedActiveApplication>(), clock };

    // Writes to the store only; the history lists the clips after a reload. The caller supplies
    // the hash, as no capture step derives one here.
    void add(ClipboardKind kind, const QString& text, const QString& hash, int minutesAgo, bool pinned = false)
    {
        ClipboardCapture capture;
        capture.kind = kind;
        capture.text = text;
        capture.contentHash = hash;
        capture.sourceAppName = QStringLiteral("Editor");
        capture.sourceBundleID = QStringLiteral("org.example.Editor");
        // The clock stands at 9:00, so a clip from 50 minutes ago is recorded at 8:10.
        const qint64 id = test::await(store->record(std::move(capture), clock->now().addSecs(-60 * minutesAgo)));
        if (pinned)
            test::await(store->setPinned(true, id));
    }
};

// Qt Quick Test finds these slots by name and calls them, the first once the application exists
// and the second once there is an engine.
class ClipboardQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    // A fixed locale keeps formatted dates and numbers the same on every machine.
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        // Static, so that a second engine would share this rig, and the clips are added just once.
        static ClipQuickRig rig;
        static const bool filled = [] {
            rig.add(ClipboardKind::text, QStringLiteral("Call the framer about the print"), QStringLiteral("qt1"), 50);
            rig.add(ClipboardKind::link, QStringLiteral("https://example.org/page"), QStringLiteral("ql1"), 40, true);
            rig.add(ClipboardKind::image, QString(), QStringLiteral("qi1"), 30);
            rig.add(ClipboardKind::file, QStringLiteral("/tmp/one.txt\n/tmp/two.txt"), QStringLiteral("qf1"), 20);
            // 38 characters repeated 30 times give 1140, a text too long to show on one line.
            rig.add(ClipboardKind::text, QStringLiteral("A long clip text that runs on and on. ").repeated(30), QStringLiteral("qt2"), 10);
            test::await(rig.history.reload());
            return true;
        }();
        Q_UNUSED(filled);
        // Outside the static part because image providers belong to one engine and must be
        // installed on each.
        ClipboardServices::instance()->setHistory(&rig.history);
        ClipboardServices::installImageProviders(*engine, &rig.history, std::make_shared<DesktopAppCatalog>(QStringList()));
    }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(clipboard, ClipboardQuickSetup)

#include "ClipboardQuickTestMain.moc"
