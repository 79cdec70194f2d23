/*
 * Holds the page's state and updates it from the client. It starts with the cached releases;
 * refresh() then applies a fetched list, falls back to the cache, or sets an error text. The
 * setters emit only on a real change.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"

#include "Platform/CapturedTask.h"

#include <QPointer>

namespace vantle {

// m_client has to be declared before m_releases, as members are initialised in that order and the
// second reads from the first.
ReleaseNotesModel::ReleaseNotesModel(ReleaseNotesClient client, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_releases(m_client.cachedReleases())
{ }

QCoro::Task<void> ReleaseNotesModel::refresh()
{
    // Remembered across the wait: if refresh 2 starts while 1 is waiting, 1 finds the counter at 2
    // and leaves without touching the state, and 2 ends the loading.
    const quint64 generation = ++m_generation;
    setLoading(true);
    // The model can be destroyed during the wait, so self is tested before a member is used again.
    QPointer<ReleaseNotesModel> self(this);
    QCoro::Task<ReleaseNotesClient::Fetched> fetch = m_client.fetchReleases();
    Captured<ReleaseNotesClient::Fetched> fetched = co_await captured(std::move(fetch));
    // A newer refresh started meanwhile: its answer is the one to show.
    if (!self || generation != self->m_generation)
        co_return;
    if (fetched && !fetched->error) {
        setReleases(std::move(fetched->releases));
        setLoadError(std::nullopt);
        setShowingCachedData(false);
    } else {
        QList<Release> cached = m_client.cachedReleases();
        if (!cached.isEmpty()) {
            setReleases(std::move(cached));
            setShowingCachedData(true);
            setLoadError(std::nullopt);
        } else {
            // The list already held is not cleared here, so releases from an earlier refresh stay
            // beside the error.
            QString text = kOtherFailureText;
            if (fetched && !m_client.endpoint())
                text = kNoServiceText;
            else if (fetched)
                text = fetched->error->errorDescription();
            setLoadError(text);
            setShowingCachedData(false);
        }
    }
    // Comes last, so listeners to this signal already see the refresh's result.
    setLoading(false);
}

void ReleaseNotesModel::startRefresh()
{
    // The task runs on by itself once its handle goes.
    QCoro::Task<void> running = refresh();
    Q_UNUSED(running)
}

void ReleaseNotesModel::setReleases(QList<Release> releases)
{
    if (releases == m_releases)
        return;
    m_releases = std::move(releases);
    emit releasesChanged();
}

void ReleaseNotesModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ReleaseNotesModel::setLoadError(std::optional<QString> error)
{
    if (error == m_loadError)
        return;
    m_loadError = std::move(error);
    emit loadErrorChanged();
}

void ReleaseNotesModel::setShowingCachedData(bool cached)
{
    if (cached == m_isShowingCachedData)
        return;
    m_isShowingCachedData = cached;
    emit isShowingCachedDataChanged();
}

} // namespace vantle

#include "moc_ReleaseNotesModel.cpp"
