#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderMultiSelection.h"
#include "CoreModels/RemindersOrdering.h"
#include "CoreModels/RemindersViewSelection.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkRunner.h"
#include "FeatureUI/Reminders/ReminderRowReorder.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"
#include "FeatureUI/RemindersPage/ReminderTearOff.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

struct Action;
struct ActionOutcome;
struct Toast;
class NavigationModel;
class RemindersFrameModel;
class RemindersModel;
class UserDefaults;

// The main column of the reminders page over the frame's model: the rows
// the list shows (the displayed tree through the priority filter) with every
// value a row draws, the multiple selection beside the navigation's single
// one, clicks and keys on rows, and the single-reminder actions (complete,
// flag, delete after a confirmation). Rows are one keyed list rebuilt when
// its inputs change; a selection change only touches the rows whose mark
// flips. In calendar mode it hosts the reminders calendar. Main thread only.
class RemindersPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::RemindersFrameModel* frame READ frame WRITE setFrame NOTIFY frameChanged FINAL)
    // Roles: reminderID, title, depth, listTitle, tint ("#RRGGBB[AA]" or
    // empty for the tertiary tint), glyphSymbol, glyphHue, subtitle,
    // isOverdue, isCompleted, isFlagged, priority, priorityMark, isSelected,
    // isPicked, hasDisclosure, isCollapsed, childCount, collapsedCount,
    // subtaskProgress ({completed, total} or undefined), hasSubtasks, tags,
    // ghost (torn off and being carried to a list). Keyed by the calendar item id.
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int multiSelectionCount READ multiSelectionCount NOTIFY multiSelectionChanged FINAL)
    Q_PROPERTY(QStringList multiSelectionIDs READ multiSelectionIDs NOTIFY multiSelectionChanged FINAL)
    // Escape would clear something: a multiple selection or the single one.
    Q_PROPERTY(bool hasSomethingToClear READ hasSomethingToClear NOTIFY clearableChanged FINAL)
    // The single selection's reminder when it is shown; empty otherwise.
    Q_PROPERTY(QString selectedReminderID READ selectedReminderID NOTIFY selectedReminderChanged FINAL)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged FINAL)
    Q_PROPERTY(bool hasPendingDelete READ hasPendingDelete NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY pendingDeleteChanged FINAL)
    // The rows' one reorder and their frames (in the list's content item).
    Q_PROPERTY(vantle::ReminderRowReorder* reorder READ reorder CONSTANT FINAL)
    Q_PROPERTY(vantle::ReminderRowFrames* rowFrames READ rowFrames CONSTANT FINAL)
    // The bulk bar's menus over the multi-selected reminders the list shows.
    Q_PROPERTY(vantle::ReminderBulkMenus* bulkMenus READ bulkMenus CONSTANT FINAL)
    // Some multi-selected reminder is shown: the bar shows (in list mode).
    Q_PROPERTY(bool hasBulkSelection READ hasBulkSelection NOTIFY bulkSelectionChanged FINAL)
    // What the reminders calendar is handed: this page's reminders, selection and actions.
    Q_PROPERTY(vantle::RemindersCalendarHost* calendarHost READ calendarHost CONSTANT FINAL)
    // Tearing rows off onto lists; made with the frame.
    Q_PROPERTY(vantle::ReminderTearOff* tearOff READ tearOff NOTIFY frameChanged FINAL)
    // In place of the rows once the first load is done and nothing passes
    // the selection and the priority filter.
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY emptyStateChanged FINAL)
    // What it shows: { title, message, badgeSymbol, hue, addTitle } (no
    // addTitle: no button).
    Q_PROPERTY(QVariantMap emptyState READ emptyStateValue NOTIFY emptyStateChanged FINAL)

public:
    using Perform = std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)>;
    // Completes or reopens through the container; false when dropped (one of
    // that reminder is in flight).
    using Complete = std::function<bool(const Reminder&, bool completed)>;

    // Over the installed services and navigation; the frame comes from QML.
    explicit RemindersPageModel(QObject* parent = nullptr);
    RemindersPageModel(
        RemindersFrameModel* frame, NavigationModel* navigation, Perform perform, Complete complete, QObject* parent = nullptr);
    ~RemindersPageModel() override;

    // What the page writes beside actions: task estimates and its own toasts.
    struct Seams {
        // Stored estimates by calendar item id (absent: none stored); throws when unreadable.
        std::function<QHash<QString, int>(const QList<ReminderID>&)> readEstimates;
        // Throws when the write fails.
        std::function<void(int minutes, const ReminderID&)> writeEstimate;
        std::function<void(Toast, std::chrono::milliseconds)> showToast;
        // One undo group with its toast; how many actions went through.
        std::function<QCoro::Task<int>(QList<Action>, QString)> performGroup;
        // Every reminder as the store holds it now.
        std::function<QCoro::Task<QList<Reminder>>()> fetchReminders;
        // The completion sound, when the setting wants it.
        std::function<void()> playCompletionSound;
    };
    void setSeams(Seams seams);
    // Where the calendar's settings are stored (the standard defaults unless set).
    void setDefaults(UserDefaults* defaults);
    void setAllDayOrder(AllDayReminderOrder* order) { m_allDayOrder = order; }

    // The calendar's reminders: the model's calendar entries through the priority filter.
    [[nodiscard]] QList<Reminder> calendarReminders() const;
    // The chip's menu: [{ action, text, destructive }] (Edit, Flag or Unflag, Delete).
    Q_INVOKABLE QVariantList chipMenuItems(const QString& id) const;
    Q_INVOKABLE void runChipMenuItem(const QString& id, const QString& action);
    // Space and Return on the calendar: false (pass on) without a shown selected reminder.
    Q_INVOKABLE bool handleCalendarSpace();
    Q_INVOKABLE bool handleCalendarReturn();

    // The calendar's host, answering with the members below.
    [[nodiscard]] RemindersCalendarHost* calendarHost() const { return m_calendarHost.get(); }
    [[nodiscard]] QList<Reminder> reminders() const { return calendarReminders(); }
    [[nodiscard]] QList<CalendarSummary> lists() const;
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] std::optional<ReminderID> selectedID() const { return singleSelectionID(); }
    [[nodiscard]] QDateTime anchor() const { return m_calendarAnchor; }
    void setAnchor(const QDateTime& anchor);
    [[nodiscard]] bool isOverdue(const Reminder& reminder) const;
    // The stored estimate, 30 when none is stored or the read fails; one read per change of the reminders.
    [[nodiscard]] int durationMinutes(const ReminderID& id) const;
    [[nodiscard]] AllDayReminderOrder* allDayOrder() const;
    [[nodiscard]] UserDefaults& defaults() const;
    void edit(const ReminderID& id);
    void create(const std::optional<ReminderDue>& start, const ReminderDue& due);
    void toggleCompleted(const Reminder& reminder);
    void reschedule(const ReminderID& id, const ReminderDraft& draft);
    void openContextMenu(const ReminderID& id, QObject* chip, double x, double y);

    [[nodiscard]] RemindersFrameModel* frame() const { return m_frame; }
    void setFrame(RemindersFrameModel* frame);
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }

    // The entries the list shows, in row order; each parent's counted subtasks.
    [[nodiscard]] const QList<ReminderEntry>& filteredEntries() const { return m_entries; }
    [[nodiscard]] int childCount(const QString& parentID) const { return m_childCounts.value(parentID); }
    [[nodiscard]] const ReminderMultiSelection& multiSelection() const { return m_multi; }
    [[nodiscard]] int multiSelectionCount() const { return int(m_multi.ids.size()); }
    [[nodiscard]] QStringList multiSelectionIDs() const;
    [[nodiscard]] bool hasSomethingToClear() const;
    [[nodiscard]] std::optional<Reminder> selectedReminder() const;
    [[nodiscard]] QString selectedReminderID() const;

    // A left click on a row: Shift and Ctrl (standing for Command) count,
    // Alt and Meta do not.
    Q_INVOKABLE void handleRowClick(const QString& id, int modifiers);
    Q_INVOKABLE void pick(const QString& id);
    // The keyboard's current row is the single selection: its row in the
    // list (-1 for none), and the move to another row (any multiple
    // selection ends; the reminder shows in the detail pane, where there is
    // room for one).
    [[nodiscard]] int selectedRow() const;
    Q_INVOKABLE void selectRow(int row);
    // The reminder a row shows ("" past the rows).
    [[nodiscard]] QString rowID(int row) const;
    // Clears the multiple selection, else the single one; false when neither held anything.
    Q_INVOKABLE bool handleEscape();
    // Space and Return on the rows: false (pass the key on) without a shown
    // single selection. An auto-repeated Space is taken and does nothing.
    Q_INVOKABLE bool handleSpace(bool autoRepeat);
    Q_INVOKABLE bool handleReturn();

    Q_INVOKABLE void toggleCompleted(const QString& id);
    Q_INVOKABLE void toggleFlagged(const QString& id);
    Q_INVOKABLE void editReminder(const QString& id);
    Q_INVOKABLE void toggleCollapsed(const QString& id);
    // The row's menu: [{ action, text, destructive }] in order.
    Q_INVOKABLE QVariantList rowMenuItems(const QString& id) const;
    Q_INVOKABLE void runRowMenuItem(const QString& id, const QString& action);

    Q_INVOKABLE void requestDelete(const QString& id);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    [[nodiscard]] bool hasPendingDelete() const { return m_pendingDelete.has_value(); }
    [[nodiscard]] const std::optional<Reminder>& pendingDelete() const { return m_pendingDelete; }
    [[nodiscard]] QString deleteTitle() const;

    // The multi-selected reminders the list shows, in display order.
    [[nodiscard]] QList<Reminder> selectedReminders() const;
    [[nodiscard]] bool hasBulkSelection() const { return m_hasBulkSelection; }
    [[nodiscard]] ReminderBulkMenus* bulkMenus() const { return m_bulkMenus; }
    // The list groups less their read-only lists (and groups left empty).
    [[nodiscard]] QList<ReminderListGroup> writableListGroups() const;
    // Open top-level reminders offered as the selection's parent, less the selection.
    [[nodiscard]] QList<Reminder> bulkParentCandidates() const;
    // Starts one undo group for the edit over the reminders and returns at
    // once; false (after "Nothing to change") when it changes none of them.
    bool applyBulkEdit(const ReminderBulkEdit& edit, const QList<Reminder>& reminders);
    // Writes the estimate of every reminder and shows a toast whose Undo restores what was read.
    void setEstimate(int minutes, const QList<Reminder>& reminders);
    // The bar's handler: the ids as the list shows them now.
    Q_INVOKABLE void setEstimate(int minutes, const QStringList& ids);
    [[nodiscard]] Q_INVOKABLE QString listTitle(const QString& listID) const;
    // "Set 'Buy milk' to 1 hr 30 min", "Set 3 reminders to 45 min".
    [[nodiscard]] static QString estimateMessage(int minutes, const QList<Reminder>& reminders);

    [[nodiscard]] ReminderRowReorder* reorder() const { return m_reorder; }
    [[nodiscard]] ReminderRowFrames* rowFrames() const { return m_rowFrames; }
    [[nodiscard]] ReminderTearOff* tearOff() const { return m_tearOff.get(); }
    // Moves the reminders into a list for the tear-off; false when nothing changed.
    using MoveToList = std::function<bool(const QString& listID, const QList<Reminder>& reminders)>;
    void setMoveToList(MoveToList move) { m_moveToList = std::move(move); }
    // The empty state's texts for a selection and a priority filter ("all",
    // "high", "medium", "low"); its button, when it has one, is New Reminder
    // with the selection's prefill.
    struct EmptyState {
        QString title;
        QString message;
        QString badgeSymbol;
        QString hue;
        QString addTitle;
        friend bool operator==(const EmptyState&, const EmptyState&) = default;
    };
    [[nodiscard]] static EmptyState emptyStateFor(const RemindersViewSelection& selection, const QString& priorityFilter);
    [[nodiscard]] bool showsEmptyState() const { return m_showsEmptyState; }
    [[nodiscard]] const EmptyState& emptyState() const { return m_emptyState; }
    [[nodiscard]] QVariantMap emptyStateValue() const;
    // The empty state's button: the editor sheet with the prefill of the selection current now.
    Q_INVOKABLE void addFromEmptyState();

    // The multi-select tip a Ctrl- or Shift-click ends (the shared one
    // unless a test set another).
    void setMultiSelectTip(Tip* tip) { m_tip = tip; }

    // The row values' texts, for the rows and their tests.
    [[nodiscard]] static QString priorityMark(ReminderPriority priority);

signals:
    void frameChanged();
    void selectedRowChanged();
    // The rows are another selection's now, not a change of the ones shown:
    // the list starts at its top.
    void rowsStartedOver();
    void multiSelectionChanged();
    void clearableChanged();
    void selectedReminderChanged();
    void pendingDeleteChanged();
    void bulkSelectionChanged();
    // Anything the calendar is handed changed.
    void calendarInputsChanged();
    // A chip asked for its menu at a point of `chip`.
    void chipMenuRequested(const QString& id, QObject* chip, double x, double y);
    void emptyStateChanged();

private:
    // Everything a row's values are made of.
    struct RowInputs {
        Reminder reminder;
        int depth = 0;
        std::optional<CalendarSummary> list;
        bool showsListName = false;
        LocalDate today;
        bool overdue = false;
        bool selected = false;
        bool picked = false;
        int children = 0;
        bool collapsed = false;
        std::optional<std::pair<int, int>> progress;
        bool ghost = false;
        friend bool operator==(const RowInputs&, const RowInputs&) = default;
    };
    struct CachedRow {
        RowInputs inputs;
        QVariantMap values;
    };
    [[nodiscard]] static QVariantMap rowValues(const RowInputs& inputs, const QString& dueText);

    void followNavigation();
    void followFlight();
    void refreshBulk();
    void refreshGhosts();
    void commitReorder(const ReminderReorderDrag& drag);
    void followGesture(const QString& key, QPointF scene, QPointF translation, QPointF velocity);
    [[nodiscard]] QPointF inColumns(QPointF scene) const;
    void endMultiSelectTip();
    void rebuild();
    // After the shown list (or smart view, or tag) changed and its rows are
    // in: a single selection the new rows do not hold is cleared, so the
    // inspector never shows a reminder of a list that is no longer shown
    // (nor does the stored selection bring it back at the next start).
    void dropSelectionNotShown();
    void refreshSelectionMarks();
    void refreshEmptyState();
    void setMultiSelection(ReminderMultiSelection selection);
    void setSingleSelection(const std::optional<ReminderID>& id);
    void toggleSelection(const ReminderID& id);
    [[nodiscard]] std::optional<ReminderID> singleSelectionID() const;
    [[nodiscard]] std::optional<ReminderID> selectionSeed(const QList<ReminderID>& order) const;
    [[nodiscard]] QList<ReminderID> rowOrder() const;
    [[nodiscard]] const Reminder* shownReminder(const QString& id) const;
    [[nodiscard]] bool hasList(const QString& listID) const;
    [[nodiscard]] bool passesPriority(const Reminder& reminder) const;
    [[nodiscard]] bool isSelected(const QString& id) const;
    RemindersModel* model() const;

    QPointer<RemindersFrameModel> m_frame;
    QPointer<NavigationModel> m_navigation;
    bool m_navigationFromFrame = false;
    QMetaObject::Connection m_navigationConnection;
    Perform m_perform;
    Complete m_complete;
    std::unique_ptr<KeyedListModel> m_rows;
    QPointer<Tip> m_tip;
    QList<QMetaObject::Connection> m_frameConnections;

    QList<ReminderEntry> m_entries;
    QHash<QString, qsizetype> m_entryIndex;
    QHash<QString, int> m_childCounts;
    ReminderMultiSelection m_multi;
    // The same ids for lookups: rows, marks and bulk edits ask of each of thousands of rows.
    QSet<ReminderID> m_multiMembers;
    bool m_checkSelectionAfterSwitch = false;
    std::optional<Reminder> m_pendingDelete;
    // The selected row a confirmed delete takes away: once its rows are
    // shown without it, its neighbour (the next row, else the one before)
    // is the selection, so the keys stay on a row of the list.
    struct LeavingRow {
        QString id;
        QString neighbour;
        int row = -1;
    };
    std::optional<LeavingRow> m_leavingRow;
    void selectPastLeavingRow();
    QString m_lastSelectedShown;
    QHash<QString, CachedRow> m_rowCache;
    // The selection the rows were last built for ("kind\nvalue").
    std::optional<QString> m_rowsSelection;

    Seams m_seams;
    MoveToList m_moveToList;
    ReminderRowFrames* m_rowFrames = nullptr;
    ReminderRowReorder* m_reorder = nullptr;
    std::unique_ptr<ReminderTearOff> m_tearOff;
    ReminderBulkMenus* m_bulkMenus = nullptr;
    ReminderBulkRunner* m_bulkRunner = nullptr;
    bool m_hasBulkSelection = false;
    UserDefaults* m_defaults = nullptr;
    AllDayReminderOrder* m_allDayOrder = nullptr;
    // The calendar opens on the clock's day (the frame's clock, which tests and scenes pin).
    QDateTime m_calendarAnchor;
    // The calendar's estimates, read at once for its reminders after each change.
    mutable std::optional<QHash<QString, int>> m_durations;
    std::unique_ptr<RemindersCalendarHost> m_calendarHost;
    QList<QMetaObject::Connection> m_flightConnections;
    bool m_showsEmptyState = false;
    EmptyState m_emptyState;
};

} // namespace vantle
