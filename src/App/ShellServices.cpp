/*
 * Wires the update model, telemetry and remote switches together and shows the outcome of update
 * checks. Construction makes no reporting client: startReporting creates both clients once a
 * configuration is found and hands them to the services that use them. Each finished check arrives
 * at present through a signal, which picks silence, a notification, a log line or a dialog.
 */
#include "App/ShellServices.h"

#include "App/RemoteFeatureSwitches.h"
#include "App/ReportingSetup.h"
#include "FeatureUI/Services/LinkPolicy.h"
#include "FeatureUI/Services/Telemetry.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "Platform/Logging.h"
#include "Platform/Notifications/DesktopNotifications.h"
#include "Platform/Paths.h"
#include "Platform/Reporting/CrashHandler.h"
#include "Platform/Reporting/HttpRemoteConfigClient.h"
#include "Platform/Reporting/HttpReportingClient.h"
#include "Platform/Updates/FeedUpdater.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vantle {

VANTLE_DEFINE_LOG(lcShellServices, "Updates")

namespace {

// Without a feed the model still gets a backend, the NullUpdater, so its users need no null check.
std::unique_ptr<UpdaterBackend> makeUpdater(UserDefaults& defaults)
{
    const std::optional<QUrl> feed = FeedUpdater::findFeed(ReportingConfig::packagerFolders());
    if (!feed)
        return std::make_unique<NullUpdater>();
    FeedUpdater::Config config;
    config.feed = *feed;
    config.publicKey = FeedUpdater::buildPublicKey();
    config.currentVersion = QCoreApplication::applicationVersion();
    // The AppImage runtime sets this variable; in any other kind of install it is normally unset
    // and the path stays empty.
    config.appImage = qEnvironmentVariable("APPIMAGE");
    return std::make_unique<FeedUpdater>(config, defaults);
}

} // namespace

ShellServices::ShellServices(UserDefaults& defaults, FeatureSwitches& switches, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_updates(std::make_unique<UpdatesModel>(makeUpdater(defaults)))
    , m_telemetry(std::make_unique<Telemetry>(defaults))
    , m_remoteSwitches(std::make_unique<RemoteFeatureSwitches>(switches, defaults))
{
    // Done during construction, so the stored switches are in force before startReporting is
    // called and also when reporting is not configured.
    RemoteFeatureSwitches::restoreLastKnown(switches, defaults);
    connect(m_updates.get(), &UpdatesModel::checkFinished, this, &ShellServices::present);
}

// Defined here rather than in the header because the unique_ptr members point to types that are
// only forward-declared there, and deleting them needs the complete types.
ShellServices::~ShellServices() = default;

// Tries only once. The flag is set before the configuration is read, so a failed first call is not
// repeated: later calls return false because m_client is still null, and return true after a
// success.
bool ShellServices::startReporting()
{
    if (m_reportingStarted)
        return m_client != nullptr;
    m_reportingStarted = true;
    const std::optional<ReportingConfig> config = ReportingSetup::configure(m_defaults);
    if (!config)
        return false;
    // Both clients are kept as members because telemetry and the switches are handed references to
    // them, not ownership.
    m_client = std::make_unique<HttpReportingClient>(
        *config, Paths::crashReportsDir(), QDir(Paths::appStateDir()).filePath(QStringLiteral("analytics-id")));
    m_remoteConfig = std::make_unique<HttpRemoteConfigClient>(
        config->endpoint, QDir(Paths::appCacheDir()).filePath(QStringLiteral("remote-config.json")), Clock::system());
    m_telemetry->start(*m_client);
    m_remoteSwitches->start(*m_remoteConfig);
    return true;
}

void ShellServices::startUpdates()
{
    // The cast gives null for a NullUpdater, so without a feed there is no schedule to start.
    if (auto* feed = qobject_cast<FeedUpdater*>(&m_updates->updater()))
        feed->start();
}

void ShellServices::present(const UpdateCheckResult& result)
{
    using Status = UpdateCheckResult::Status;
    // A scheduled check stays silent unless it found a release: a failed one, for example, returns
    // here without a notification or a dialog.
    if (!result.userInitiated) {
        if (result.status != Status::available)
            return;
        const QString summary = QStringLiteral("Vantle %1 is available").arg(result.version);
        const QString body = result.installed ? QStringLiteral("It is installed and runs from the next start.")
                                              : QStringLiteral("Download it from %1").arg(result.releasePage.toString(QUrl::FullyEncoded));
        DesktopNotifications::notify(QDBusConnection::sessionBus(), summary, body);
        return;
    }
    // These Qt platforms put nothing on a screen, so nobody could close a dialog; the numeric
    // status is logged instead.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qCInfo(lcShellServices, "Update check finished (%d)", int(result.status));
        return;
    }
    auto* box = new QMessageBox();
    // The box has no parent to delete it, so closing it is what frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Software Update"));
    box->setTextFormat(Qt::PlainText);
    // Stays null unless a release is available, which is how the click handler knows that there is
    // no page button to compare with.
    QPushButton* page = nullptr;
    switch (result.status) {
    case Status::upToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(QStringLiteral("You're up to date."));
        box->setInformativeText(QStringLiteral("Vantle %1 is the newest version.").arg(QCoreApplication::applicationVersion()));
        break;
    case Status::available:
        box->setIcon(QMessageBox::Information);
        box->setText(QStringLiteral("Vantle %1 is available.").arg(result.version));
        // Only an AppImage replaces itself; a package install (or any other)
        // is told where the new package is.
        box->setInformativeText(result.installed ? QStringLiteral("It is installed and runs from the next start.")
                                                 : QStringLiteral("You have %1. Download the new version from %2")
                                                       .arg(QCoreApplication::applicationVersion(), result.releasePage.toDisplayString()));
        page = box->addButton(QStringLiteral("Open Release Page"), QMessageBox::AcceptRole);
        break;
    case Status::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(QStringLiteral("The update check failed."));
        box->setInformativeText(result.error);
        break;
    }
    box->addButton(QMessageBox::Close);
    // Copied because the handler runs on a later click, when the result passed by reference may no
    // longer exist.
    const QUrl releasePage = result.releasePage;
    // The Close button also arrives here and matches nothing, so it only closes the box. The box
    // is the connection's context, so the handler goes away with it.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [page, releasePage](QAbstractButton* button) {
        if (page && button == page)
            LinkPolicy::instance()->open(QVariant::fromValue(releasePage));
    });
    // Returns at once, unlike exec(), so no nested event loop holds up the code that emitted the
    // finished check.
    box->open();
}

} // namespace vantle

#include "moc_ShellServices.cpp"
