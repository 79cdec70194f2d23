#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

namespace vantle {

// The state behind the release-notes page: the releases shown (the cached
// document until a refresh brings the current one), whether a refresh runs,
// the text of a failure with nothing to fall back on, and whether the list
// is the offline copy. Main thread only.
class ReleaseNotesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one release-notes model.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged FINAL)
    // Empty when there is none.
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(bool isShowingCachedData READ isShowingCachedData NOTIFY isShowingCachedDataChanged FINAL)

public:
    static inline const QString kNoServiceText = QStringLiteral("This build has no release-notes service.");
    static inline const QString kOtherFailureText = QStringLiteral("Couldn't load release notes.");

    // Reads the cache at once; touches no network.
    explicit ReleaseNotesModel(ReleaseNotesClient client, QObject* parent = nullptr);

    [[nodiscard]] const QList<Release>& releases() const { return m_releases; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }
    [[nodiscard]] QString loadErrorText() const { return m_loadError.value_or(QString()); }
    [[nodiscard]] bool isShowingCachedData() const { return m_isShowingCachedData; }
    [[nodiscard]] const ReleaseNotesClient& client() const { return m_client; }

    // Fetches the current document; falls back to the cache. Never fails.
    // Of overlapping refreshes only the one started last applies, and
    // loading lasts until it ends.
    QCoro::Task<void> refresh();
    // refresh() for the views: runs to its end even when its page goes away.
    Q_INVOKABLE void startRefresh();

signals:
    void releasesChanged();
    void isLoadingChanged();
    void loadErrorChanged();
    void isShowingCachedDataChanged();

private:
    void setReleases(QList<Release> releases);
    void setLoading(bool loading);
    void setLoadError(std::optional<QString> error);
    void setShowingCachedData(bool cached);

    ReleaseNotesClient m_client;
    QList<Release> m_releases;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    bool m_isShowingCachedData = false;
    quint64 m_generation = 0;
};

} // namespace vantle
