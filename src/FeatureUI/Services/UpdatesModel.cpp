/*
 * Stands between the interface and an UpdaterBackend and caches three of its flags. The setters
 * work outwards: cache, signal, then backend. Whether a check can start comes inwards through a
 * queued connection and is announced only when it differs from the cache, which checkForUpdates()
 * then consults.
 */
#include "FeatureUI/Services/UpdatesModel.h"

#include <QPointer>

namespace vantle {

// A null updater becomes a NullUpdater, so the other methods use m_updater unchecked.
UpdatesModel::UpdatesModel(std::unique_ptr<UpdaterBackend> updater, QObject* parent)
    : QObject(parent)
    , m_updater(updater ? std::move(updater) : std::make_unique<NullUpdater>())
{
    m_automaticallyChecks = m_updater->automaticallyChecks();
    m_automaticallyDownloads = m_updater->automaticallyDownloads();
    m_canCheckForUpdates = m_updater->canCheckForUpdates();
    // Lands after the updater's current work, as the interface expects.
    connect(
        m_updater.get(), &UpdaterBackend::canCheckForUpdatesChanged, this,
        [this] {
            // Read when the queued call runs: a flag that flipped and flipped back by then emits
            // nothing.
            const bool can = m_updater->canCheckForUpdates();
            if (can == m_canCheckForUpdates)
                return;
            m_canCheckForUpdates = can;
            emit canCheckForUpdatesChanged();
        },
        Qt::QueuedConnection);
    connect(m_updater.get(), &UpdaterBackend::checkFinished, this, &UpdatesModel::checkFinished);
}

UpdatesModel::~UpdatesModel() = default;

void UpdatesModel::setAutomaticallyChecks(bool on)
{
    if (on == m_automaticallyChecks)
        return;
    m_automaticallyChecks = on;
    emit automaticallyChecksChanged();
    m_updater->setAutomaticallyChecks(on);
}

void UpdatesModel::setAutomaticallyDownloads(bool on)
{
    if (on == m_automaticallyDownloads)
        return;
    m_automaticallyDownloads = on;
    emit automaticallyDownloadsChanged();
    m_updater->setAutomaticallyDownloads(on);
}

void UpdatesModel::checkForUpdates()
{
    if (m_canCheckForUpdates)
        m_updater->checkForUpdates();
}

void UpdatesModel::setOnUpdateCheck(std::function<void()> hook)
{
    m_updater->setMayPerformCheck(std::move(hook));
}

} // namespace vantle

#include "moc_UpdatesModel.cpp"
