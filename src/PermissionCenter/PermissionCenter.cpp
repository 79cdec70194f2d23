/*
 * Holds the last known state of each permission and signals when one changes. After construction
 * every write goes through store(), reached from refresh(), which callers or the m_monitor timer
 * run, and from the coroutines request() and revoke(). The center may be destroyed while those
 * wait, so they keep their own share of the probe and check a QPointer before touching it again.
 * Desktop actions go through the functions in m_desktop, while folders are found and created
 * through Paths.
 */
#include "PermissionCenter/PermissionCenter.h"

#include "PermissionCenter/PermissionProbing.h"
#include "Platform/ApplicationQuit.h"
#include "Platform/Paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

#include <optional>

namespace vantle {

namespace {

// Waits until the process given as $1 has gone, then starts the program given
// as $0. Both arrive as arguments, never as part of the command text.
const QString kRelaunchScript = QStringLiteral(R"(while kill -0 "$1" 2>/dev/null; do sleep 0.2; done; exec "$0")");

// The arguments are handed over as separate entries, with no shell in between, so they need no
// quoting.
struct SettingsTool {
    const char* program;
    QStringList arguments;
};

// Sound settings of the common desktops, tried in this order.
const SettingsTool kSoundSettingsTools[] = {
    { "gnome-control-center", { QStringLiteral("sound") } },
    { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
    { "pavucontrol", {} },
    { "pavucontrol-qt", {} },
};

// Holds the probe only by reference, so the caller must keep it alive until this task ends;
// request() does so with its shared pointer.
QCoro::Task<PermissionState> askProbe(PermissionProbing& probe, Permission permission)
{
    // Each request is awaited as a named task: a task temporary inside a
    // co_return expression is not safe with this compiler.
    std::optional<QCoro::Task<PermissionState>> request;
    switch (permission) {
    case Permission::calendars:
        request.emplace(probe.requestCalendars());
        break;
    case Permission::reminders:
        request.emplace(probe.requestReminders());
        break;
    case Permission::contacts:
        request.emplace(probe.requestContacts());
        break;
    case Permission::notesAutomation:
        request.emplace(probe.requestNotesAutomation());
        break;
    case Permission::microphone:
        request.emplace(probe.requestMicrophone());
        break;
    // There is nothing to ask for here, so `request` stays empty and the plain check at the end
    // answers.
    case Permission::fullDiskAccess:
        break;
    }
    if (request) {
        const PermissionState state = co_await std::move(*request);
        co_return state;
    }
    co_return probe.fullDiskAccessStatus();
}

} // namespace

PermissionCenter::Desktop PermissionCenter::Desktop::system()
{
    Desktop desktop;
    desktop.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    desktop.findExecutable = [](const QString& program) { return QStandardPaths::findExecutable(program); };
    desktop.startDetached
        = [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); };
    desktop.quit = [] { ApplicationQuit::request(); };
    // Path and process id are read once, here. Qt needs the application object for the path, so it
    // must exist before a center is built with this desktop.
    desktop.applicationPath = QCoreApplication::applicationFilePath();
    desktop.processId = QCoreApplication::applicationPid();
    return desktop;
}

PermissionCenter::PermissionCenter(std::shared_ptr<PermissionProbing> probe, QObject* parent)
    : PermissionCenter(std::move(probe), Desktop::system(), parent)
{ }

PermissionCenter::PermissionCenter(std::shared_ptr<PermissionProbing> probe, Desktop desktop, QObject* parent)
    : QObject(parent)
    , m_probe(std::move(probe))
    , m_desktop(std::move(desktop))
{
    // The array has no initial values of its own, and store() compares against the old one.
    // Starting from unknown, the first refresh signals only the permissions whose answer is
    // something else.
    std::fill(std::begin(m_states), std::end(m_states), PermissionState::unknown);
    connect(&m_monitor, &QTimer::timeout, this, &PermissionCenter::refresh);
}

PermissionCenter::~PermissionCenter() = default;

PermissionState PermissionCenter::status(Permission permission) const
{
    // The enum value is the array index, and the getters in the header use the same positions as
    // plain numbers: contacts is 2 in both. Reordering Permission means changing the getters, and
    // adding to it means enlarging the array.
    return m_states[static_cast<int>(permission)];
}

void PermissionCenter::store(Permission permission, PermissionState state)
{
    PermissionState& slot = m_states[static_cast<int>(permission)];
    // Keeps repeated timer refreshes silent while nothing changes.
    if (slot == state)
        return;
    // Written before any signal, so a slot that reads the property or status() gets the new value.
    slot = state;
    switch (permission) {
    case Permission::calendars:
        emit calendarsChanged();
        break;
    case Permission::reminders:
        emit remindersChanged();
        break;
    case Permission::contacts:
        emit contactsChanged();
        break;
    case Permission::notesAutomation:
        emit notesAutomationChanged();
        break;
    case Permission::fullDiskAccess:
        emit fullDiskAccessChanged();
        break;
    case Permission::microphone:
        emit microphoneChanged();
        break;
    }
    emit statusChanged(permission);
}

void PermissionCenter::refresh()
{
    store(Permission::calendars, m_probe->calendarsStatus());
    store(Permission::reminders, m_probe->remindersStatus());
    store(Permission::contacts, m_probe->contactsStatus());
    store(Permission::microphone, m_probe->microphoneStatus());
    store(Permission::fullDiskAccess, m_probe->fullDiskAccessStatus());
    // Passes in the state held now, because the probe may be unable to tell and then hands it
    // back.
    store(Permission::notesAutomation, m_probe->notesAutomationStatus(notesAutomation()));
}

QCoro::Task<> PermissionCenter::request(Permission permission)
{
    // Finishes without waiting, so the new state is stored before the caller gets control back.
    if (permission == Permission::fullDiskAccess) {
        store(permission, m_probe->fullDiskAccessStatus());
        co_return;
    }
    QPointer<PermissionCenter> self(this);
    const auto probe = m_probe; // the center may go away while the probe works
    // If the probe suspends, refresh() may run in the meantime and write the same state. The
    // answer to the request is stored later and replaces it.
    const PermissionState state = co_await askProbe(*probe, permission);
    if (self)
        self->store(permission, state);
}

QCoro::Task<bool> PermissionCenter::revoke(Permission permission)
{
    QPointer<PermissionCenter> self(this);
    const auto probe = m_probe;
    const bool revoked = co_await probe->revoke(permission);
    // The caller still gets the probe's answer when the center is gone; only the update of the
    // states is skipped.
    if (!self)
        co_return revoked;
    // The automation check keeps the previous state whenever it cannot tell,
    // so after a reset it must start from "not asked", not from what it held.
    if (revoked && permission == Permission::notesAutomation)
        self->store(Permission::notesAutomation, PermissionState::notDetermined);
    // Runs after a false answer too, since that need not mean nothing changed: LivePermissionProbe
    // returns false when a decision was forgotten but could not be saved.
    self->refresh();
    co_return revoked;
}

void PermissionCenter::openSystemSettings(Permission permission)
{
    QString folder;
    switch (permission) {
    case Permission::calendars:
    case Permission::reminders:
        folder = Paths::calendarsRoot();
        break;
    case Permission::contacts:
        folder = Paths::contactsRoot();
        break;
    case Permission::notesAutomation:
    case Permission::fullDiskAccess:
        folder = Paths::notesLibraryDir();
        break;
    case Permission::microphone:
        // The first installed tool wins, and the search ends there whether or not it starts. With
        // both systemsettings and pavucontrol installed, systemsettings is used. This case returns
        // by itself because it has no folder to open.
        for (const SettingsTool& tool : kSoundSettingsTools) {
            const QString path = m_desktop.findExecutable(QString::fromLatin1(tool.program));
            if (!path.isEmpty()) {
                m_desktop.startDetached(path, tool.arguments);
                return;
            }
        }
        return;
    }
    // A folder that does not exist yet cannot be shown; it is where the data
    // would go, so making it (private to the user) is harmless.
    Paths::ensureDirectory(folder, 0700);
    // fromLocalFile() keeps characters such as # or % in the path from being read as URL syntax.
    m_desktop.openUrl(QUrl::fromLocalFile(folder));
}

void PermissionCenter::relaunchApp()
{
    // After -c and the script, sh assigns the next argument to $0 and the one after to $1, so the
    // path must come before the process id. For process 4321 the helper runs kill -0 4321, which
    // tests for existence without sending a signal, every 0.2 seconds until it fails, then
    // replaces itself with the application.
    const QStringList arguments { QStringLiteral("-c"), kRelaunchScript, m_desktop.applicationPath, QString::number(m_desktop.processId) };
    // Quits only once the helper is running, since nothing else would bring the application back.
    if (m_desktop.startDetached(QStringLiteral("/bin/sh"), arguments))
        m_desktop.quit();
}

void PermissionCenter::startMonitoring(std::chrono::milliseconds interval)
{
    // The timer starts only after the first refresh, so isMonitoring() is false for slots called
    // during it, and a stopMonitoring() from such a slot is undone by the start that follows. With
    // an interval of 2000 ms the states are read at 0, 2000 and 4000 ms.
    m_monitor.stop();
    refresh();
    m_monitor.start(interval);
}

// The states keep their last values, and a request still waiting stores its answer as usual.
void PermissionCenter::stopMonitoring()
{
    m_monitor.stop();
}

std::optional<std::chrono::milliseconds> PermissionCenter::monitoringInterval() const
{
    // A stopped QTimer still remembers its interval, so activity has to be checked first.
    if (!m_monitor.isActive())
        return std::nullopt;
    return m_monitor.intervalAsDuration();
}

} // namespace vantle

#include "moc_PermissionCenter.cpp"
