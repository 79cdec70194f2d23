/*
 * Connects a QML page to two stored preferences, a reporting host and the services container. The
 * preference setters only write to the user defaults; preferencesChanged() follows from the
 * defaults' own signal, and the rebuild flag is likewise relayed from the container. Clearing the
 * log takes askClear() to open the dialog and confirmClear() to start a coroutine detached from
 * the page. componentComplete() fills in the container and the host if they are still unset.
 */
#include "FeatureUI/Permissions/PrivacyPageModel.h"

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/ActivityLogStore.h"
#include "Platform/DefaultsKey.h"
#include "Platform/Reporting/ReportingConfig.h"
#include "Platform/UserDefaults.h"

#include <QCoroTask>

namespace vantle {

PrivacyPageModel::PrivacyPageModel(QObject* parent)
    : QObject(parent)
{
    // Null still connects to the standard defaults, so changes are relayed from the start.
    setDefaults(nullptr);
}

PrivacyPageModel::~PrivacyPageModel() = default;

void PrivacyPageModel::componentComplete()
{
    if (!m_services)
        setServices(ServicesSingleton::instance()->services());
    // Tests whether a host was set, not whether it has text: an empty host given earlier is kept.
    if (!m_reportingHost)
        setReportingHost(packagedReportingHost());
}

void PrivacyPageModel::setServices(AppServices* services)
{
    if (m_services == services)
        return;
    // Without this the page would go on relaying the old container's signal after a switch.
    disconnect(m_servicesConnection);
    m_services = services;
    if (services)
        m_servicesConnection = connect(services, &AppServices::searchIndexRebuildingChanged, this, &PrivacyPageModel::isRebuildingChanged);
    emit isRebuildingChanged();
}

void PrivacyPageModel::setDefaults(UserDefaults* defaults)
{
    disconnect(m_defaultsConnection);
    // A plain pointer, neither owned nor cleared, so the object has to live as long as it is set
    // here.
    m_defaults = defaults;
    // Has to follow the assignment, since defaults() picks the object from m_defaults; the
    // parameter hides that method, hence this->.
    m_defaultsConnection = connect(&this->defaults(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == PreferenceKey::sendsCrashReports.name || key == PreferenceKey::sharesUsageStatistics.name)
            emit preferencesChanged();
    });
    emit preferencesChanged();
}

UserDefaults& PrivacyPageModel::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

bool PrivacyPageModel::sendsCrashReports() const
{
    return readDefault(defaults(), PreferenceKey::sendsCrashReports);
}

void PrivacyPageModel::setSendsCrashReports(bool on)
{
    if (on != sendsCrashReports())
        writeDefault(defaults(), PreferenceKey::sendsCrashReports, on);
}

bool PrivacyPageModel::sharesUsageStatistics() const
{
    return readDefault(defaults(), PreferenceKey::sharesUsageStatistics);
}

void PrivacyPageModel::setSharesUsageStatistics(bool on)
{
    if (on != sharesUsageStatistics())
        writeDefault(defaults(), PreferenceKey::sharesUsageStatistics, on);
}

void PrivacyPageModel::setReportingHost(const QString& host)
{
    // An unset host equals no string, so the first call stores and announces even an empty one.
    if (m_reportingHost == host)
        return;
    m_reportingHost = host;
    emit reportingHostChanged();
}

QString PrivacyPageModel::reportingFooter() const
{
    const QString host = reportingHost();
    if (host.isEmpty())
        return QStringLiteral("This build has no reporting service, so nothing is sent; your choices are kept.");
    return QStringLiteral("Both go to ") + host
        + QStringLiteral(" and never include your events, reminders, notes or anything you type. A change to crash reports "
                         "applies the next time Vantle starts.");
}

QString PrivacyPageModel::packagedReportingHost()
{
    const std::optional<ReportingConfig> config = ReportingConfig::find(ReportingConfig::packagerFolders());
    return config ? config->endpoint.host() : QString();
}

bool PrivacyPageModel::isRebuilding() const
{
    return m_services && m_services->searchIndexRebuilding();
}

void PrivacyPageModel::setShowClearConfirmation(bool show)
{
    if (m_showClearConfirmation == show)
        return;
    m_showClearConfirmation = show;
    emit showClearConfirmationChanged();
}

void PrivacyPageModel::askClear()
{
    setShowClearConfirmation(true);
}

void PrivacyPageModel::cancelClear()
{
    setShowClearConfirmation(false);
}

void PrivacyPageModel::confirmClear()
{
    setShowClearConfirmation(false);
    if (!m_services || !m_services->activityLog())
        return;
    // The clear outlives the page: it holds the container, not the page.
    [](QPointer<AppServices> services, std::shared_ptr<ActivityLogStore> log) -> QCoro::Task<void> {
        // The inputs are parameters because those are copied into the coroutine's frame, while
        // captures would go with the temporary lambda. The shared pointer keeps the store alive
        // until the clear ends.
        bool failed = false;
        try {
            QCoro::Task<void> clearing = log->clearAll();
            co_await std::move(clearing);
        } catch (...) {
            failed = true;
        }
        // The container may be gone after the wait; the QPointer is then null and the failure
        // stays unshown.
        if (failed && services)
            services->showError(QStringLiteral("Couldn't clear the activity log."));
    }(m_services, m_services->activityLog());
}

void PrivacyPageModel::rebuild()
{
    if (m_services)
        m_services->startSearchIndexRebuild();
}

} // namespace vantle

#include "moc_PrivacyPageModel.cpp"
