#pragma once

#include "FeatureUI/Clipboard/ClipboardHistory.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class DesktopAppCatalog;
class MinuteClock;

// What the clip views read in QML as `Clipboard`: the run's history (set by
// whoever builds it) and the texts a clip is shown with.
class ClipboardServices : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Clipboard)
    QML_SINGLETON

    Q_PROPERTY(vantle::ClipboardHistory* history READ history NOTIFY historyChanged FINAL)
    // The history clock's now, moved on at every minute: the clip views'
    // relative times are worked out from it and refresh with it.
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged FINAL)

public:
    static ClipboardServices* instance();
    static ClipboardServices* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] ClipboardHistory* history() const { return m_history; }
    void setHistory(ClipboardHistory* history);
    [[nodiscard]] QDateTime now() const;
    // image://clipthumb, image://fileicon and image://appicon on `engine`.
    static void installImageProviders(QQmlEngine& engine, ClipboardHistory* history, std::shared_ptr<const DesktopAppCatalog> catalog);

    // The model row of the clip at `index` of the history's items.
    Q_INVOKABLE QVariantMap row(int index) const;
    // The id of the clip at `index` (0 when there is none).
    Q_INVOKABLE double summaryRowID(int index) const;
    Q_INVOKABLE QString summary(qint64 id) const;
    Q_INVOKABLE QStringList paths(qint64 id) const;
    // The host of a link, or its whole text when it has none.
    Q_INVOKABLE QString linkTitle(qint64 id) const;
    // The line under a clip (its row's sourceAppName, copiedAt, editedAt),
    // with the times relative to `now` (the views pass `now` above).
    Q_INVOKABLE QString sourceLine(
        const QString& sourceAppName, const QDateTime& copiedAt, const QVariant& editedAt, const QDateTime& now) const;
    Q_INVOKABLE QString fileName(const QString& path) const;
    Q_INVOKABLE QString fileIconSource(const QString& path) const;
    // image://appicon/<id> for an installed application with an icon, else empty.
    Q_INVOKABLE QString appIconSource(const QString& id) const;

signals:
    void historyChanged();
    void nowChanged();

private:
    explicit ClipboardServices(QObject* parent = nullptr);
    ~ClipboardServices() override;

    QPointer<ClipboardHistory> m_history;
    std::unique_ptr<MinuteClock> m_minutes;
    std::shared_ptr<const DesktopAppCatalog> m_catalog;
};

} // namespace vantle
