#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

class ReleaseNotesModel;

// The release-notes page's state over the model: the change-type filter,
// the search, the releases that get a card and their matching changes, the
// update card, and which of the state cards shows. Everything is worked out
// again at once on every change; nothing is debounced.
class ReleaseNotesPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantle::ReleaseNotesModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // The running version's text ("" when unknown); tests and scenes set it.
    Q_PROPERTY(QString installedVersion READ installedVersion WRITE setInstalledVersion NOTIFY changed FINAL)
    // "all" or a change type's raw value.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions CONSTANT FINAL)
    // "loading", "error", "noService", "empty" or "list".
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)
    // Whether the build names a release-notes service; without one a retry
    // cannot bring anything, so none is offered.
    Q_PROPERTY(bool hasService READ hasService NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsOfflineNotice READ showsOfflineNotice NOTIFY changed FINAL)
    // {version, headline, label} of the release the update card announces; empty when none.
    Q_PROPERTY(QVariantMap update READ updateMap NOTIFY changed FINAL)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed FINAL)
    // "Vantle 2.5.0 is available"; the release's headline ("" for none).
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString updateHeadline READ updateHeadline NOTIFY changed FINAL)
    // One entry per card: {version, displayDate, headline, isCurrent, changes}.
    Q_PROPERTY(QVariantList releaseCards READ releaseCards NOTIFY changed FINAL)

public:
    explicit ReleaseNotesPageModel(QObject* parent = nullptr);

    [[nodiscard]] ReleaseNotesModel* model() const { return m_model; }
    void setModel(ReleaseNotesModel* model);
    [[nodiscard]] const QString& installedVersion() const { return m_installedVersion; }
    void setInstalledVersion(const QString& version);
    [[nodiscard]] const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter);
    [[nodiscard]] const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] static QVariantList filterOptions();

    [[nodiscard]] QString content() const;
    [[nodiscard]] bool hasService() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] bool showsOfflineNotice() const;

    [[nodiscard]] const QList<Release>& releases() const;
    [[nodiscard]] QList<ReleaseChange> matchingChanges(const Release& release) const;
    [[nodiscard]] QList<Release> filteredReleases() const;
    [[nodiscard]] std::optional<Release> updateAvailable() const;
    [[nodiscard]] bool isCurrent(const Release& release) const { return release.version == m_installedVersion; }

    [[nodiscard]] QVariantMap updateMap() const;
    [[nodiscard]] bool hasUpdate() const { return updateAvailable().has_value(); }
    [[nodiscard]] QString updateLabel() const { return updateMap().value(QStringLiteral("label")).toString(); }
    [[nodiscard]] QString updateHeadline() const { return updateMap().value(QStringLiteral("headline")).toString(); }
    [[nodiscard]] QVariantList releaseCards() const;

    Q_INVOKABLE void refresh();

signals:
    void modelChanged();
    void changed();

private:
    // The lower-cased texts of the current releases' changes, made once per
    // change of the list, so a keystroke lowers only the search text.
    void rebuildFolded();
    // The release's changes that pass the filter and the search; `folded`
    // holds their lower-cased texts when they are at hand.
    [[nodiscard]] QList<ReleaseChange> matching(const Release& release, const QList<QString>* folded) const;

    QPointer<ReleaseNotesModel> m_model;
    QString m_installedVersion;
    QString m_filter = QStringLiteral("all");
    QString m_query;
    QList<QList<QString>> m_folded;
};

} // namespace vantle
