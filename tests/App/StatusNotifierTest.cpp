#include "AppProcess.h"
#include "CoreModels/NoteDocument.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <memory>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The tray host's side of StatusNotifierItem: a watcher that a host has
// registered with, recording the items that register.
class FakeStatusNotifierWatcher : public QObject
{
    Q_OBJECT

public:
    QStringList items;
};

class FakeWatcherAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)

public:
    explicit FakeWatcherAdaptor(FakeStatusNotifierWatcher* watcher)
        : QDBusAbstractAdaptor(watcher)
        , m_watcher(watcher)
    { }
    [[nodiscard]] bool isHostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }
    [[nodiscard]] QStringList registeredItems() const { return m_watcher->items; }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        // An item may give its path instead of its name: the sender is the service then.
        m_watcher->items << (service.startsWith(QLatin1Char('/')) ? message.service() : service);
    }
    void RegisterStatusNotifierHost(const QString&) { }

signals:
    void StatusNotifierItemRegistered(const QString& service);

private:
    FakeStatusNotifierWatcher* m_watcher;
};

QString dbusSend(const QString& address, const QStringList& arguments)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
        QStringList { QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"), QStringLiteral("--type=method_call") }
            + arguments);
    send.waitForFinished(10000);
    return QString::fromUtf8(send.readAllStandardOutput() + send.readAllStandardError());
}

// The id of the menu entry labelled `label` in dbus-send's print of a
// GetLayout reply: each entry is a struct whose first line is its id.
int menuEntryID(const QString& layout, const QString& label)
{
    const QStringList lines = layout.split(QLatin1Char('\n'));
    int id = -1;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.startsWith(QLatin1String("int32 ")) && lines[index - 1].trimmed().endsWith(QLatin1String("struct {")))
            id = line.mid(6).toInt();
        else if (line.endsWith(QLatin1Char('"') + label + QLatin1Char('"')))
            return id;
    }
    return -1;
}

// Runs xdotool; what it printed.
QString xdotoolOutput(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The binary started from autostart on a private bus where a fake watcher
// stands for the tray host.
struct TrayRig {
    test::PrivateSessionBus bus;
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("vantle-sni-watcher"));
    FakeStatusNotifierWatcher watcher;
    QTemporaryDir root;
    std::unique_ptr<test::AppProcess> app;

    // The item's bus name once it has registered, else empty. `prepare`
    // runs once the process's folders exist, before it starts.
    QString start(const QStringList& arguments = { QStringLiteral("--autostart") }, const std::function<void()>& prepare = {})
    {
        if (bus.address().isEmpty() || !connection.isConnected())
            return {};
        if (!registered) {
            new FakeWatcherAdaptor(&watcher);
            if (!connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher)
                || !connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
                return {};
            registered = true;
        }
        watcher.items.clear();
        app = std::make_unique<test::AppProcess>(root.path(), bus.address(), QStringLiteral("xcb"));
        if (prepare)
            prepare();
        app->start(arguments);
        if (!test::spinUntil([&] { return !watcher.items.isEmpty(); }, 30000))
            return {};
        return watcher.items.constFirst();
    }
    // The id of the menu entry labelled `label`, -1 when there is none.
    int menuEntry(const QString& item, const QString& label)
    {
        const QString layout = dbusSend(bus.address(),
            { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
                QStringLiteral("int32:0"), QStringLiteral("int32:-1"), QStringLiteral("array:string:") });
        return menuEntryID(layout, label);
    }
    // What the tray host sends when the entry is chosen.
    QString choose(const QString& item, int entry)
    {
        return dbusSend(bus.address(),
            { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.Event"),
                QStringLiteral("int32:%1").arg(entry), QStringLiteral("string:clicked"), QStringLiteral("variant:int32:0"),
                QStringLiteral("uint32:0") });
    }
    bool registered = false;
    ~TrayRig()
    {
        app.reset();
        connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("vantle-sni-watcher"));
    }
};

} // namespace

TEST(StatusNotifierItem, RegistersWithTheWatcherAndAnswersActivateAndTheMenuLayout)
{
    TrayRig rig;
    const QString item = rig.start();
    ASSERT_FALSE(item.isEmpty()) << (rig.app ? rig.app->output().toStdString() : "no bus");
    test::PrivateSessionBus& bus = rig.bus;
    test::AppProcess& app = *rig.app;

    const QString title = dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
            QStringLiteral("string:org.kde.StatusNotifierItem"), QStringLiteral("string:ToolTip") });
    EXPECT_TRUE(title.contains(QStringLiteral("Vantle"))) << title.toStdString();

    const QString layout = dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
            QStringLiteral("int32:0"), QStringLiteral("int32:-1"), QStringLiteral("array:string:") });
    for (const char* label : { "Open Vantle", "Quick Add", "Settings…", "Quit Vantle" })
        EXPECT_TRUE(layout.contains(QString::fromUtf8(label))) << label << "\n" << layout.toStdString();

    dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem.Activate"),
            QStringLiteral("int32:0"), QStringLiteral("int32:0") });
    EXPECT_TRUE(app.waitForOutput(QStringLiteral("Main window opened from the tray"))) << app.output().toStdString();
}

// The tray host sends "clicked" for the menu's "Settings…", as it does when
// the entry is chosen: the window opens on Settings.
TEST(StatusNotifierItem, TheMenusSettingsOpensSettingsInTheWindow)
{
    TrayRig rig;
    const QString item = rig.start();
    ASSERT_FALSE(item.isEmpty()) << (rig.app ? rig.app->output().toStdString() : "no bus");
    const QString layout = dbusSend(rig.bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
            QStringLiteral("int32:0"), QStringLiteral("int32:-1"), QStringLiteral("array:string:") });
    const int settings = menuEntryID(layout, QStringLiteral("Settings…"));
    ASSERT_GT(settings, 0) << layout.toStdString();
    // Started from autostart, the window has not drawn yet.
    EXPECT_FALSE(rig.app->output().contains(QStringLiteral("First frame")));

    const QString sent = dbusSend(rig.bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.Event"),
            QStringLiteral("int32:%1").arg(settings), QStringLiteral("string:clicked"), QStringLiteral("variant:int32:0"),
            QStringLiteral("uint32:0") });
    EXPECT_FALSE(sent.contains(QStringLiteral("Error"))) << sent.toStdString();
    EXPECT_TRUE(rig.app->waitForOutput(QStringLiteral("First frame"))) << rig.app->output().toStdString();
    // The window's section is stored as it changes.
    QFile preferences(rig.root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json")));
    EXPECT_TRUE(test::spinUntil(
        [&] {
            if (!preferences.open(QIODevice::ReadOnly))
                return false;
            const QJsonObject stored = QJsonDocument::fromJson(preferences.readAll()).object();
            preferences.close();
            return stored.value(QStringLiteral("scene.main.nav.section")).toString() == QLatin1String("settings");
        },
        10000))
        << rig.app->output().toStdString();
}

// Typed into a note, then the tray's "Quit Vantle": the editor writes what
// it holds before the process ends, and the next start finds it; a SIGTERM
// leaves the same way.
TEST(StatusNotifierItem, QuittingFromTheTrayKeepsTextTypedIntoANote)
{
    TrayRig rig;
    QString noteID;
    const QString library = rig.root.filePath(QStringLiteral("XDG_DATA_HOME/Vantle/Notes/NoteStore.sqlite"));
    // The window opens restored onto the notes page with the note selected.
    const auto prepare = [&] {
        QDir().mkpath(QFileInfo(library).path());
        if (noteID.isEmpty()) {
            LocalNotesStore store(library);
            noteID = store.createNote(std::nullopt, NoteDocument::fromPlainText(QStringLiteral("Groceries\nbread")));
        }
        UserDefaults preferences(rig.root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json")));
        preferences.setString(QStringLiteral("scene.main.nav.section"), QStringLiteral("notes"));
        NotesObjectID id;
        id.appleScriptID = noteID;
        preferences.setString(QStringLiteral("scene.main.nav.selection"), storedText(ItemSelection::note(id)));
    };
    // Clicks into the note's text and types `text` at its end.
    const auto typeIntoTheNote = [&](const QString& text) {
        ASSERT_TRUE(rig.app->waitForOutput(QStringLiteral("First frame"))) << rig.app->output().toStdString();
        // The note loads into the editor; then a click past the end of its
        // last line, in the editor's column.
        test::spinFor(1500);
        ASSERT_TRUE(rig.app->clickInMainWindow(0.55, 0.39));
        test::spinFor(300);
        xdotoolOutput({ QStringLiteral("key"), QStringLiteral("ctrl+End") });
        xdotoolOutput({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text });
        test::spinFor(200);
    };

    const QString item = rig.start({}, prepare);
    ASSERT_FALSE(item.isEmpty()) << (rig.app ? rig.app->output().toStdString() : "no bus");
    typeIntoTheNote(QStringLiteral(" and butter"));
    const int quit = rig.menuEntry(item, QStringLiteral("Quit Vantle"));
    ASSERT_GT(quit, 0);
    // Chosen before the editor's own pause for a save has passed.
    rig.choose(item, quit);
    EXPECT_EQ(rig.app->waitForExit(), 0) << rig.app->output().toStdString();
    EXPECT_TRUE(LocalNotesStore(library).noteText(noteID).contains(QStringLiteral("and butter")))
        << LocalNotesStore(library).noteText(noteID).toStdString();

    // Started again, the note holds the text; a SIGTERM keeps the next edit too.
    ASSERT_FALSE(rig.start({}, prepare).isEmpty()) << rig.app->output().toStdString();
    typeIntoTheNote(QStringLiteral(" and milk"));
    rig.app->terminate();
    EXPECT_EQ(rig.app->waitForExit(), 0) << rig.app->output().toStdString();
    const QString stored = LocalNotesStore(library).noteText(noteID);
    EXPECT_TRUE(stored.contains(QStringLiteral("and butter and milk"))) << stored.toStdString();
}

#include "StatusNotifierTest.moc"
