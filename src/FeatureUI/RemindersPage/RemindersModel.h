#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ListIcon.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/RemindersOrdering.h"
#include "CoreModels/RemindersViewSelection.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimeZone>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class Clock;
class MinuteClock;
class RemindersProviding;
class SettingsStore;
class UserDefaults;

// What the reminders page shows and the user's arrangement of it: the
// provider's access, lists and reminders; the selection with its stored sort
// option and manual order; the list order, tag order and list icons of the
// settings store; the collapsed parents and show-completed switch of the
// user defaults. Everything the views read (list groups, tags, counts, the
// displayed rows) is computed once per change of its inputs and published as
// keyed lists and count maps; the clock's minute ticks and a change of the
// system time zone count as inputs. Every property notifies only when its
// value changes. Main thread only.
class RemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the reminders page")

    Q_PROPERTY(QString access READ accessText NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool hasFullAccess READ hasFullAccess NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    // The last reminders fetch failed: the reminders shown are the earlier ones.
    Q_PROPERTY(bool remindersUnconfirmed READ remindersUnconfirmed NOTIFY remindersChanged FINAL)
    Q_PROPERTY(bool showCompleted READ showCompleted WRITE setShowCompleted NOTIFY showCompletedChanged FINAL)
    Q_PROPERTY(bool showOlderCompleted READ showOlderCompleted WRITE setShowOlderCompleted NOTIFY showOlderCompletedChanged FINAL)
    // "smart", "list" or "tag", with the view's raw value, the list id or the tag name.
    Q_PROPERTY(QString selectionKind READ selectionKind NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectionValue READ selectionValue NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString sortOption READ sortOptionText WRITE setSortOptionText NOTIFY sortOptionChanged FINAL)
    // Roles: listID, title, accountTitle, colorHex, hue, iconKind ("symbol" or
    // "emoji"), iconText, hasStoredIcon, count, allowsModifications,
    // groupIndex, indexInGroup, groupCount, firstInGroup. Keyed by list id,
    // group by group.
    Q_PROPERTY(vantle::KeyedListModel* listRows READ listRows CONSTANT FINAL)
    // Roles: name, tagKey (lower-cased), count, index. Keyed by the lower-cased name.
    Q_PROPERTY(vantle::KeyedListModel* tagRows READ tagRows CONSTANT FINAL)
    // The displayed tree. Roles: reminderID, title, depth, listID,
    // isCompleted, isFlagged, isOverdue, priority. Keyed by the calendar item id.
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY listGroupsChanged FINAL)
    // Account title → its list ids in display order; the tags' lower-cased names in order.
    Q_PROPERTY(QVariantMap listIDsByAccount READ listIDsByAccount NOTIFY listGroupsChanged FINAL)
    Q_PROPERTY(QStringList tagKeyList READ tagKeys NOTIFY tagSummariesChanged FINAL)
    // Smart view raw value → badge count; list id → open reminders.
    Q_PROPERTY(QVariantMap smartCounts READ smartCountsMap NOTIFY countsChanged FINAL)
    Q_PROPERTY(QVariantMap listCounts READ listCountsMap NOTIFY countsChanged FINAL)
    // The All badge: every open reminder.
    Q_PROPERTY(int allCount READ allCount NOTIFY countsChanged FINAL)

public:
    struct Seams {
        // Minute ticks re-read the clock; null for none (tests tick by hand).
        std::shared_ptr<Clock> clock;
        bool ticks = true;
        // The zone checked at every tick; a change moves the calendar to it.
        std::function<QTimeZone()> zone;
    };

    struct Progress {
        int completed = 0;
        int total = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    RemindersModel(std::shared_ptr<RemindersProviding> provider, std::shared_ptr<SettingsStore> settings, UserDefaults& defaults,
        CalendarHelper calendar, Seams seams, QObject* parent = nullptr);
    ~RemindersModel() override;

    // Follows the provider's change stream and loads once; later calls do nothing.
    Q_INVOKABLE void start();
    // Reads access, lists and reminders; a reload that a later one overtook publishes nothing.
    QCoro::Task<void> reload();
    // Asks for access, whatever the answer, then reloads.
    QCoro::Task<void> requestAccess();
    Q_INVOKABLE void requestAccessFromView();
    // Re-reads the clock and zone: filters, badges and overdue marks follow.
    void tick();
    [[nodiscard]] bool isStarted() const { return m_started; }

    [[nodiscard]] ProviderAuthorization access() const { return m_access; }
    [[nodiscard]] QString accessText() const;
    [[nodiscard]] bool hasFullAccess() const { return m_access == ProviderAuthorization::fullAccess; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] bool remindersUnconfirmed() const { return m_unconfirmed; }
    [[nodiscard]] const QList<CalendarSummary>& lists() const { return m_lists; }
    [[nodiscard]] const QList<Reminder>& reminders() const { return m_reminders; }
    [[nodiscard]] std::optional<CalendarSummary> list(const QString& id) const;
    // listID, title, colorHex, hue, allowsModifications, iconKind, iconText,
    // hasStoredIcon and automaticText (the symbol the name selects).
    Q_INVOKABLE QVariantMap listInfo(const QString& id) const;

    [[nodiscard]] bool showCompleted() const { return m_showCompleted; }
    void setShowCompleted(bool show);
    [[nodiscard]] bool showOlderCompleted() const { return m_showOlderCompleted; }
    void setShowOlderCompleted(bool show);

    [[nodiscard]] const RemindersViewSelection& selection() const { return m_selection; }
    // Stores the selection (notifying only on a change) and always re-reads its stored order.
    void setSelection(RemindersViewSelection selection);
    [[nodiscard]] QString selectionKind() const;
    [[nodiscard]] QString selectionValue() const;
    Q_INVOKABLE void selectSmart(const QString& raw);
    Q_INVOKABLE void selectList(const QString& id);
    Q_INVOKABLE void selectTag(const QString& name);

    [[nodiscard]] ReminderSortOption sortOption() const { return m_sortOption; }
    [[nodiscard]] const QStringList& manualOrder() const { return m_manualOrder; }
    [[nodiscard]] QString sortOptionText() const { return RemindersOrdering::rawValue(m_sortOption); }
    void setSortOptionText(const QString& raw);
    // Sets the option and stores it, also when it is the current one.
    void setSortOption(ReminderSortOption option);
    void moveReminder(const ReminderID& id, int index, const QList<ReminderID>& siblings);

    [[nodiscard]] const QSet<QString>& collapsedParentKeys() const { return m_collapsed; }
    [[nodiscard]] bool isCollapsed(const ReminderID& id) const { return m_collapsed.contains(id.calendarItemIdentifier); }
    Q_INVOKABLE void toggleCollapsed(const QString& id);
    Q_INVOKABLE void collapseAllSubtasks();
    Q_INVOKABLE void expandAllSubtasks();

    [[nodiscard]] KeyedListModel* listRows() const { return m_listRows.get(); }
    [[nodiscard]] KeyedListModel* tagRows() const { return m_tagRows.get(); }
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }

    // Derived views, as last computed.
    [[nodiscard]] const QList<ReminderListGroup>& listGroups() const { return m_groups; }
    [[nodiscard]] const QList<ReminderTagSummary>& tagSummaries() const { return m_tags; }
    [[nodiscard]] const QList<ReminderEntry>& displayedEntries() const { return m_displayed; }
    [[nodiscard]] QList<ReminderEntry> displayedEntriesIgnoringCollapse() const;
    [[nodiscard]] QList<ReminderEntry> calendarEntries() const;
    [[nodiscard]] int count(ReminderSmartView view) const { return m_smartCounts.value(view); }
    [[nodiscard]] int allCount() const { return count(ReminderSmartView::all); }
    [[nodiscard]] Q_INVOKABLE int countForList(const QString& listID) const { return m_listCounts.value(listID); }
    [[nodiscard]] int groupCount() const { return int(m_groups.size()); }
    // An account's list ids in display order; the tags' lower-cased names.
    [[nodiscard]] Q_INVOKABLE QStringList listIDsOfAccount(const QString& accountTitle) const;
    [[nodiscard]] Q_INVOKABLE QStringList tagKeys() const;
    [[nodiscard]] QVariantMap listIDsByAccount() const;
    [[nodiscard]] QVariantMap smartCountsMap() const;
    [[nodiscard]] QVariantMap listCountsMap() const;

    [[nodiscard]] const QStringList& listOrder() const { return m_listOrder; }
    [[nodiscard]] const QStringList& tagOrder() const { return m_tagOrder; }
    [[nodiscard]] const QHash<QString, ListIcon>& listIcons() const { return m_listIcons; }
    Q_INVOKABLE void moveList(const QString& listID, int index);
    void sortLists(ReminderListSort sort);
    Q_INVOKABLE void sortListsBy(const QString& raw);
    Q_INVOKABLE void moveTag(const QString& name, int index);
    [[nodiscard]] ListIcon icon(const CalendarSummary& list) const;
    void setIcon(std::optional<ListIcon> icon, const QString& listID);
    Q_INVOKABLE void setIconFromView(const QString& listID, const QString& kind, const QString& text);

    [[nodiscard]] std::optional<Reminder> reminder(const ReminderID& id) const;
    [[nodiscard]] std::optional<Progress> subtaskProgress(const ReminderID& parent) const;
    [[nodiscard]] QList<Reminder> parentCandidates(const std::optional<ReminderID>& id) const;
    [[nodiscard]] bool isOverdue(const Reminder& reminder) const;
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] const CalendarHelper& calendar() const { return m_calendar; }

    // The stored-order rule: placed keys first by their first position, the
    // rest by localized title, stable.
    template<class T, class Key, class Title>
    [[nodiscard]] static QList<T> ordered(QList<T> items, const QStringList& order, Key key, Title title);
    // Moves the first `key` to `index` (clamped); nothing when it is absent.
    [[nodiscard]] static QStringList move(const QString& key, int index, QStringList keys);

signals:
    void accessChanged();
    void hasLoadedChanged();
    void listsChanged();
    void remindersChanged();
    void showCompletedChanged();
    void showOlderCompletedChanged();
    void selectionChanged();
    void sortOptionChanged();
    void manualOrderChanged();
    void collapsedParentKeysChanged();
    void listOrderChanged();
    void tagOrderChanged();
    void listIconsChanged();
    void listGroupsChanged();
    void tagSummariesChanged();
    void countsChanged();
    void displayedChanged();

private:
    enum Part { kLists = 1, kTags = 2, kCounts = 4, kRows = 8, kAll = 15 };
    void refresh(int parts);
    void rebuildLists();
    void rebuildTags();
    void rebuildCounts();
    void rebuildRows();
    [[nodiscard]] QList<Reminder> filteredForSelection() const;
    [[nodiscard]] QList<ReminderEntry> entries(const QList<Reminder>& input, const QSet<QString>& collapsed) const;
    void storeCollapsed();
    void setManualOrder(QStringList order);
    template<class T> void writeSetting(const T& value, const QString& key);

    std::shared_ptr<RemindersProviding> m_provider;
    std::shared_ptr<SettingsStore> m_settings;
    UserDefaults& m_defaults;
    CalendarHelper m_calendar;
    Seams m_seams;
    std::unique_ptr<MinuteClock> m_minutes;

    ProviderAuthorization m_access = ProviderAuthorization::notDetermined;
    QList<CalendarSummary> m_lists;
    QList<Reminder> m_reminders;
    bool m_hasLoaded = false;
    bool m_unconfirmed = false;
    bool m_showOlderCompleted = false;
    bool m_showCompleted = true;
    QSet<QString> m_collapsed;
    RemindersViewSelection m_selection = RemindersViewSelection::smart(ReminderSmartView::today);
    ReminderSortOption m_sortOption = ReminderSortOption::dueDate;
    QStringList m_manualOrder;
    QStringList m_listOrder;
    QStringList m_tagOrder;
    QHash<QString, ListIcon> m_listIcons;

    ReloadGeneration m_loads;
    ChangeFollower m_follower;
    bool m_started = false;

    QList<ReminderListGroup> m_groups;
    QList<ReminderTagSummary> m_tags;
    QHash<ReminderSmartView, int> m_smartCounts;
    QHash<QString, int> m_listCounts;
    QList<ReminderEntry> m_displayed;
    // What each shown row was built from, and its values.
    struct CachedRow {
        QString title;
        QString listID;
        int depth = 0;
        int priority = 0;
        bool isCompleted = false;
        bool isFlagged = false;
        bool isOverdue = false;
        QVariantMap values;
        [[nodiscard]] bool sameValues(const CachedRow& other) const
        {
            return title == other.title && listID == other.listID && depth == other.depth && priority == other.priority
                && isCompleted == other.isCompleted && isFlagged == other.isFlagged && isOverdue == other.isOverdue;
        }
    };
    QHash<QString, CachedRow> m_rowCache;
    mutable QHash<QString, qint64> m_dueKeys;
    // Where the open reminders that are no subtasks stand in `m_reminders`,
    // in title order; worked out when first asked after the reminders change.
    mutable std::optional<std::vector<qsizetype>> m_parentOrder;
    std::unique_ptr<KeyedListModel> m_listRows;
    std::unique_ptr<KeyedListModel> m_tagRows;
    std::unique_ptr<KeyedListModel> m_rows;
};

template<class T, class Key, class Title> QList<T> RemindersModel::ordered(QList<T> items, const QStringList& order, Key key, Title title)
{
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (!position.contains(order[i]))
            position.insert(order[i], i);
    }
    struct Keyed {
        qsizetype place;
        QString title;
        T item;
    };
    QList<Keyed> keyed;
    keyed.reserve(items.size());
    for (T& item : items)
        keyed.append({ position.value(key(item), -1), title(item), std::move(item) });
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.place >= 0 && b.place >= 0)
            return a.place < b.place;
        if (a.place >= 0 || b.place >= 0)
            return a.place >= 0;
        return RemindersOrdering::compareTitles(a.title, b.title) < 0;
    });
    QList<T> result;
    result.reserve(keyed.size());
    for (Keyed& entry : keyed)
        result.append(std::move(entry.item));
    return result;
}

} // namespace vantle
