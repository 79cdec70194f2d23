#pragma once

#include "FeatureUI/Clipboard/ClipboardExcludedApps.h"
#include "FeatureUI/Clipboard/ExcludableApp.h"
#include "FeatureUI/Settings/SettingsPreferenceModel.h"
#include "Persistence/ClipboardItem.h"
#include "Platform/DesktopApps/RunningApplications.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

namespace vantle {

class ClipboardHistory;
class DesktopAppCatalog;

// The Clipboard settings page: the applications whose copies the history
// never records ("clipboard.excludedApps"), listed in the order they were
// added, and the ones it offers to add: those clips were copied from (the
// eight with the most clips), those with a window open, and any desktop file
// chosen. Every edit parses the stored text and writes the whole list back.
// The lists are made again whenever the preference or the history changes.
class ClipboardSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    // [{ bundleID, name, iconSource }], in stored order.
    Q_PROPERTY(QVariantList excludedApps READ excludedApps NOTIFY listsChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY listsChanged FINAL)
    // The "Add App" menu's sections, same shape; "Open" holds no app that
    // "Copied From" offers.
    Q_PROPERTY(QVariantList copiedFromApps READ copiedFromApps NOTIFY listsChanged FINAL)
    Q_PROPERTY(QVariantList openApps READ openApps NOTIFY listsChanged FINAL)
    // The menu's entries above "Choose App…" (see addMenuRows below).
    Q_PROPERTY(QVariantList addMenuRows READ addMenuRows NOTIFY listsChanged FINAL)
    Q_PROPERTY(QString footer READ footer CONSTANT FINAL)

public:
    struct Sources {
        // The clips, newest first (none: no history).
        std::function<QList<ClipboardItem>()> clips;
        std::function<QList<RunningApplication>()> running;
        std::shared_ptr<const DesktopAppCatalog> catalog;
        // This application's own id, never offered.
        QString ownID;
        // Where installed desktop files live, for ids of chosen files.
        QStringList applicationFolders;
        QString locale;
        bool underWayland = false;
    };

    static constexpr int kCopiedFromLimit = 8;

    explicit ClipboardSettingsModel(QObject* parent = nullptr);
    ClipboardSettingsModel(UserDefaults& defaults, Sources sources, QObject* parent = nullptr);

    [[nodiscard]] QVariantList excludedApps() const { return m_excluded; }
    [[nodiscard]] bool isEmpty() const { return m_excluded.isEmpty(); }
    [[nodiscard]] QVariantList copiedFromApps() const { return m_copiedFrom; }
    [[nodiscard]] QVariantList openApps() const { return m_open; }
    [[nodiscard]] QVariantList addMenuRows() const { return addMenuRows(m_copiedFrom, m_open); }
    [[nodiscard]] QString footer() const;
    // Tells the page when the history it reads changes.
    void followHistory(ClipboardHistory* history);

    Q_INVOKABLE void add(const QString& bundleID);
    Q_INVOKABLE void remove(const QString& bundleID);
    Q_INVOKABLE void removeAll();
    // "Choose App…": the desktop file at `file`, added when it names an
    // application; false (and nothing written) otherwise.
    Q_INVOKABLE bool chooseFile(const QUrl& file);
    // Makes the lists again (the page came on screen).
    Q_INVOKABLE void refresh();

    // The pure parts, as the page uses them.
    [[nodiscard]] static QList<ExcludableApp> copiedFromApps(
        const QList<ClipboardItem>& clips, const ClipboardExcludedApps& excluded, const QString& ownID);
    [[nodiscard]] static QList<ExcludableApp> openApps(const QList<RunningApplication>& running, const ClipboardExcludedApps& excluded,
        const QString& ownID, const QList<ExcludableApp>& copiedFrom);
    // The "Add App" menu's sections of these apps, "Copied From" then
    // "Open", each as { kind: "heading", text }, its apps as { kind: "app",
    // app, section: "copied" | "open" } and { kind: "separator" }; a
    // section without apps has no entries at all.
    [[nodiscard]] static QVariantList addMenuRows(const QVariantList& copiedFrom, const QVariantList& open);
    // The installed name, else the name a clip of that id recorded, else the id.
    [[nodiscard]] static QString displayName(
        const QString& bundleID, const DesktopAppCatalog* catalog, const QList<ClipboardItem>& clips, const QString& locale = {});

signals:
    void listsChanged();

private:
    [[nodiscard]] ClipboardExcludedApps stored() const;
    void store(const ClipboardExcludedApps& apps);
    [[nodiscard]] static QVariantList rows(const QList<ExcludableApp>& apps);

    Sources m_sources;
    QPointer<ClipboardHistory> m_history;
    QMetaObject::Connection m_historyConnection;
    QVariantList m_excluded;
    QVariantList m_copiedFrom;
    QVariantList m_open;
};

} // namespace vantle
