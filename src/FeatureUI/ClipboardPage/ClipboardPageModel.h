#pragma once

#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/ClipboardPage/ClipboardSources.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "Persistence/ClipboardItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class ClipboardHistory;
class UserDefaults;

// The kind filter of the clipboard page and its layouts, by raw value.
namespace ClipboardFilter {

enum class Kind { all, pinned, text, links, images, files };

[[nodiscard]] std::optional<Kind> fromRaw(const QString& raw);
[[nodiscard]] QString raw(Kind kind);
// Whether the kind rule admits the clip.
[[nodiscard]] bool admits(Kind kind, const ClipboardItem& clip);
// The clips the page admits: the kind rule (pinned clips in their pinned
// order), the app, the website (only under links) and the search text
// (trimmed of blanks, case-insensitive, accents significant), in order.
[[nodiscard]] QList<ClipboardItem> clips(const QList<ClipboardItem>& items, Kind kind, const std::optional<QString>& appID,
    const std::optional<QString>& websiteID, const QString& query);

} // namespace ClipboardFilter

// The clipboard page's state and everything derived from it. The derived
// values are recomputed when the history's clips or a state field change,
// never on read; QML only binds to them.
class ClipboardPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::ClipboardHistory* history READ history CONSTANT FINAL)
    Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString appFilter READ appFilter WRITE setAppFilter NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString websiteFilter READ websiteFilter WRITE setWebsiteFilter NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool appSidebarExpanded READ appSidebarExpanded WRITE setAppSidebarExpanded NOTIFY appSidebarExpandedChanged FINAL)

    Q_PROPERTY(QString appSidebarSearch READ appSidebarSearch WRITE setAppSidebarSearch NOTIFY stateChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* displayedClips READ displayedClips CONSTANT FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY derivedChanged FINAL)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY derivedChanged FINAL)
    Q_PROPERTY(double newestID READ newestID NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariantList appSources READ appSources NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariantList websiteSources READ websiteSources NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariantList sidebarSources READ sidebarSources NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariantList sidebarMatches READ sidebarMatches NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool sidebarSearching READ sidebarSearching NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariant selectedApp READ selectedApp NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QVariant selectedWebsite READ selectedWebsite NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool canReorderPinned READ canReorderPinned NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString pinnedHint READ pinnedHint NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool tipShown READ tipShown NOTIFY derivedChanged FINAL)

    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString selectionAccessibleLabel READ selectionAccessibleLabel NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool canCopyTogether READ canCopyTogether NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString copyTogetherHelp READ copyTogetherHelp NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool selectionAllPinned READ selectionAllPinned NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString bulkDeleteTitle READ bulkDeleteTitle NOTIFY derivedChanged FINAL)

    Q_PROPERTY(double pendingDeleteID READ pendingDeleteID NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(QString pendingDeleteMessage READ pendingDeleteMessage NOTIFY pendingDeleteChanged FINAL)

public:
    using ToastSink = std::function<void(const QString& message, int durationMs)>;

    // Over the installed services' history, the standard user defaults and toasts.
    explicit ClipboardPageModel(QObject* parent = nullptr);
    ClipboardPageModel(ClipboardHistory* history, UserDefaults& defaults, ToastSink toast, QObject* parent = nullptr);
    ~ClipboardPageModel() override;

    [[nodiscard]] ClipboardHistory* history() const { return m_history; }
    [[nodiscard]] QString layout() const;
    void setLayout(const QString& raw);
    [[nodiscard]] QString filter() const { return ClipboardFilter::raw(m_filter); }
    // An unknown raw value changes nothing; any kind but links drops the website.
    void setFilter(const QString& raw);
    [[nodiscard]] const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    // "" stands for no source.
    [[nodiscard]] QString appFilter() const { return m_appFilter.value_or(QString()); }
    void setAppFilter(const QString& id);
    [[nodiscard]] QString websiteFilter() const { return m_websiteFilter.value_or(QString()); }
    void setWebsiteFilter(const QString& id);
    [[nodiscard]] bool appSidebarExpanded() const { return m_appSidebarExpanded; }
    void setAppSidebarExpanded(bool expanded);

    [[nodiscard]] const QString& appSidebarSearch() const { return m_appSidebarSearch; }
    void setAppSidebarSearch(const QString& search);
    // The apps of the clips of the current kind, each with its rail title
    // ("Mail (1234)"); the matches of the sidebar's search among them (by
    // title, caseless); whether that search, trimmed, holds anything.
    [[nodiscard]] const QList<ClipSource>& sidebarApps() const { return m_sidebarApps; }
    [[nodiscard]] QVariantList sidebarSources() const;
    [[nodiscard]] QVariantList sidebarMatches() const;
    [[nodiscard]] bool sidebarSearching() const { return !ClipText::trimmedHorizontally(m_appSidebarSearch).isEmpty(); }
    [[nodiscard]] static QString railTitle(const ClipSource& source);
    [[nodiscard]] KeyedListModel* displayedClips() const { return m_displayed.get(); }
    [[nodiscard]] const QList<ClipboardItem>& displayedItems() const { return m_displayedItems; }
    [[nodiscard]] bool hasLoaded() const;
    [[nodiscard]] int totalCount() const;
    // The id of the history's newest clip; 0 for none.
    [[nodiscard]] double newestID() const { return items().isEmpty() ? 0 : double(items().first().id); }
    [[nodiscard]] QVariantMap counts() const { return m_counts; }
    [[nodiscard]] const QList<ClipSource>& apps() const { return m_apps; }
    [[nodiscard]] QVariantList appSources() const;
    [[nodiscard]] QVariantList websiteSources() const;
    [[nodiscard]] QVariant selectedApp() const;
    [[nodiscard]] QVariant selectedWebsite() const;
    [[nodiscard]] bool canReorderPinned() const { return m_canReorderPinned; }
    [[nodiscard]] QString searchPlaceholder() const { return m_searchPlaceholder; }
    [[nodiscard]] QString pinnedHint() const { return m_pinnedHint; }
    [[nodiscard]] QString emptyMessage() const { return m_emptyMessage; }
    [[nodiscard]] bool tipShown() const;

    [[nodiscard]] const QSet<qint64>& selection() const { return m_selection; }
    [[nodiscard]] int selectedCount() const { return int(m_selection.size()); }
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] QString selectionAccessibleLabel() const;
    [[nodiscard]] bool canCopyTogether() const;
    [[nodiscard]] QString copyTogetherHelp() const;
    [[nodiscard]] bool selectionAllPinned() const;
    [[nodiscard]] QString bulkDeleteTitle() const;

    [[nodiscard]] double pendingDeleteID() const { return m_pendingDelete ? double(m_pendingDelete->id) : 0; }
    [[nodiscard]] QString pendingDeleteMessage() const;

    // The order held after a drop until the store has it; none clears it.
    void setSettledOrder(std::optional<QList<qint64>> order);
    [[nodiscard]] const std::optional<QList<qint64>>& settledOrder() const { return m_settledOrder; }
    // The order shown while a pinned clip is dragged; none when no drag runs.
    void setReorderOrder(std::optional<QList<qint64>> order);

    // The id of the displayed clip at `index`; 0 past the end.
    Q_INVOKABLE double displayedID(int index) const
    {
        return index >= 0 && index < m_displayedItems.size() ? double(m_displayedItems[index].id) : 0;
    }
    // The id of the first displayed clip that is not pinned (the pinned
    // ones lead); 0 when there is none.
    Q_INVOKABLE double firstUnpinnedID() const
    {
        for (const ClipboardItem& clip : m_displayedItems) {
            if (!clip.isPinned)
                return double(clip.id);
        }
        return 0;
    }
    // The role map of a displayed clip; empty when it is not shown.
    Q_INVOKABLE QVariantMap displayedRow(double id) const
    {
        const int index = m_displayed->indexOf(QString::number(qint64(id)));
        return index < 0 ? QVariantMap() : m_displayed->rows().at(index).values;
    }
    Q_INVOKABLE bool isSelected(double id) const { return m_selection.contains(qint64(id)); }
    // Also ends the multi-select tip for good: the user found the selection.
    Q_INVOKABLE void toggleSelection(double id);
    // The tip a selection ends (the shared clipboard tip unless a test gives its own).
    void setMultiSelectTip(Tip* tip) { m_tip = tip; }
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    // "Clear Filters": the app and the website; kind and search stay.
    Q_INVOKABLE void clearSourceFilters();
    Q_INVOKABLE void copyTogether();
    Q_INVOKABLE void pinSelection();
    Q_INVOKABLE void deleteSelection();
    Q_INVOKABLE void requestDelete(double id);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();

    // The role names of a displayed clip's row: the history's, and "isSelected".
    [[nodiscard]] static QStringList roles();
    // The texts, as functions of their inputs, for tests and the rows.
    [[nodiscard]] static QString placeholderFor(int clips);
    [[nodiscard]] static QString copiedTogetherToast(int joined);

signals:
    void layoutChanged();
    void stateChanged();
    void appSidebarExpandedChanged();
    void derivedChanged();
    void pendingDeleteChanged();

private:
    void recompute();
    [[nodiscard]] QList<ClipboardItem> selectedDisplayed() const;
    [[nodiscard]] const QList<ClipboardItem>& items() const;

    QPointer<ClipboardHistory> m_history;
    UserDefaults& m_defaults;
    ToastSink m_toast;
    QPointer<Tip> m_tip;

    ClipboardFilter::Kind m_filter = ClipboardFilter::Kind::all;
    QString m_query;
    std::optional<QString> m_appFilter;
    std::optional<QString> m_websiteFilter;
    QSet<qint64> m_selection;
    std::optional<ClipboardItem> m_pendingDelete;
    std::optional<QList<qint64>> m_settledOrder;
    std::optional<QList<qint64>> m_reorderOrder;
    bool m_appSidebarExpanded = true;
    QString m_appSidebarSearch;
    QList<ClipSource> m_sidebarApps;

    std::unique_ptr<KeyedListModel> m_displayed;
    QList<ClipboardItem> m_displayedItems;
    std::optional<QList<qint64>> m_displayedIDs;
    QVariantMap m_counts;
    QList<ClipSource> m_apps;
    QList<ClipSource> m_websiteSources;
    std::optional<ClipSource> m_selectedApp;
    std::optional<ClipSource> m_selectedWebsite;
    bool m_canReorderPinned = false;
    QString m_searchPlaceholder;
    QString m_pinnedHint;
    QString m_emptyMessage;
};

} // namespace vantle
