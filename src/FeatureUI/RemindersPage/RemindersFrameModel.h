#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/RemindersViewMode.h"
#include "CoreModels/RemindersViewSelection.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/NavigationModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

struct Action;
class AppServices;
class UserDefaults;
struct ActionOutcome;

// The frame of the reminders page and its lists side: where the lists show
// (card with column or rail, or the strip), the detail pane and its width,
// the lists toggle, the Filters and List Options menus, the New Reminder
// draft, list creation, renaming, icons and deletion, the popovers' rules
// and each list's look while reminders are carried. It owns the page's
// RemindersModel. Main thread only; nothing runs after the page is gone.
class RemindersFrameModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::RemindersModel* model READ model CONSTANT FINAL)
    Q_PROPERTY(QString listsLayout READ listsLayout WRITE setListsLayout NOTIFY listsLayoutChanged FINAL)
    Q_PROPERTY(bool isListsColumnExpanded READ isListsColumnExpanded NOTIFY listsColumnExpandedChanged FINAL)
    Q_PROPERTY(bool isPageNarrow READ isPageNarrow NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool hasRoomForDetail READ hasRoomForDetail NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool isRailVisible READ isRailVisible NOTIFY railVisibleChanged FINAL)
    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double mainAndDetailWidth READ mainAndDetailWidth WRITE setMainAndDetailWidth NOTIFY detailWidthChanged FINAL)
    // The theme's detail column width and spacing step 4, set by the view.
    Q_PROPERTY(double minimumDetailWidth READ minimumDetailWidth WRITE setMinimumDetailWidth NOTIFY detailWidthChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY detailWidthChanged FINAL)
    Q_PROPERTY(double detailWidth READ detailWidth NOTIFY detailWidthChanged FINAL)
    Q_PROPERTY(double detailWidthPref READ detailWidthPref NOTIFY detailWidthChanged FINAL)
    Q_PROPERTY(bool isDraggingDetail READ isDraggingDetail NOTIFY detailWidthChanged FINAL)
    Q_PROPERTY(bool showsDetailPane READ showsDetailPane NOTIFY showsDetailPaneChanged FINAL)
    Q_PROPERTY(QString toggleHelp READ toggleHelp NOTIFY toggleChanged FINAL)
    Q_PROPERTY(QString toggleAccessibleName READ toggleAccessibleName NOTIFY toggleChanged FINAL)
    Q_PROPERTY(bool columnOwnsShortcut READ columnOwnsShortcut NOTIFY toggleChanged FINAL)
    Q_PROPERTY(bool railOwnsShortcut READ railOwnsShortcut NOTIFY toggleChanged FINAL)
    Q_PROPERTY(QVariantList filterItems READ filterItems NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString activeSmartViewLabel READ activeSmartViewLabel NOTIFY filtersChanged FINAL)
    // The selection's name: the smart view's title, the list's ("Reminders"
    // when it is not loaded) or "#" and the tag.
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY filtersChanged FINAL)
    // Under Today the current date ("Sat, Mar 14, 2026"), following the
    // minute ticks past midnight; empty under every other selection.
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY dateLineChanged FINAL)
    Q_PROPERTY(bool isCompletedView READ isCompletedView NOTIFY filtersChanged FINAL)
    // "list" or "calendar", the setting "reminders.viewMode"; an unknown
    // stored text reads as "list".
    Q_PROPERTY(QString viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged FINAL)
    // The setting "reminders.showCompleted", copied into the model.
    Q_PROPERTY(bool showCompleted READ showCompleted WRITE setShowCompleted NOTIFY showCompletedChanged FINAL)
    // The view switch's options: { value, symbol, title, label }.
    Q_PROPERTY(QVariantList viewModeOptions READ viewModeOptions CONSTANT FINAL)
    // The priority filter's options: { value, title }.
    Q_PROPERTY(QVariantList priorityOptions READ priorityOptions CONSTANT FINAL)
    // The list options' sort rows: { raw, title, checked }, one checked.
    Q_PROPERTY(QVariantList sortItems READ sortItems NOTIFY sortItemsChanged FINAL)
    Q_PROPERTY(QVariantList listSortItems READ listSortItems CONSTANT FINAL)
    // "all", "high", "medium" or "low": the main column's priority filter.
    Q_PROPERTY(QString priorityFilter READ priorityFilter WRITE setPriorityFilter NOTIFY priorityFilterChanged FINAL)
    Q_PROPERTY(bool showsNewList READ showsNewList WRITE setShowsNewList NOTIFY popoversChanged FINAL)
    Q_PROPERTY(QString renamingListID READ renamingListID NOTIFY popoversChanged FINAL)
    Q_PROPERTY(QString iconPickerListID READ iconPickerListID NOTIFY popoversChanged FINAL)
    Q_PROPERTY(bool hasPendingListDelete READ hasPendingListDelete NOTIFY pendingListDeleteChanged FINAL)
    Q_PROPERTY(QString listDeleteTitle READ listDeleteTitle NOTIFY pendingListDeleteChanged FINAL)
    Q_PROPERTY(QString listDeleteMessage READ listDeleteMessage NOTIFY pendingListDeleteChanged FINAL)
    // The page's one flight of carried reminders (made with the frame).
    Q_PROPERTY(vantle::ReminderListFlight* listFlight READ listFlight NOTIFY listFlightChanged FINAL)
    // The page's one set of list drop frames (a ReminderListDropTargets), measured in the columns.
    Q_PROPERTY(vantle::DragFrameRegistry* listTargets READ listTargets CONSTANT FINAL)

public:
    using Perform = std::function<QCoro::Task<std::optional<ActionOutcome>>(Action)>;

    // Over the installed services, navigation and the standard defaults.
    explicit RemindersFrameModel(QObject* parent = nullptr);
    RemindersFrameModel(std::unique_ptr<RemindersModel> model, NavigationModel& navigation, UserDefaults& defaults, Perform perform,
        QObject* parent = nullptr);
    ~RemindersFrameModel() override;

    [[nodiscard]] RemindersModel* model() const { return m_model.get(); }
    [[nodiscard]] NavigationModel& navigation() const { return m_navigation; }

    [[nodiscard]] QString listsLayout() const { return m_listsLayout; }
    // Closes the new-list, rename and icon popovers, then stores the layout.
    void setListsLayout(const QString& layout);
    [[nodiscard]] bool isListsColumnExpanded() const { return m_listsExpanded; }
    Q_INVOKABLE void toggleListsColumn();
    [[nodiscard]] bool isPageNarrow() const { return m_isPageNarrow; }
    [[nodiscard]] bool hasRoomForDetail() const { return m_hasRoomForDetail; }
    [[nodiscard]] bool isRailVisible() const;
    [[nodiscard]] double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double width);
    [[nodiscard]] double mainAndDetailWidth() const { return m_mainAndDetailWidth; }
    void setMainAndDetailWidth(double width);
    [[nodiscard]] double minimumDetailWidth() const { return m_minimumDetailWidth; }
    void setMinimumDetailWidth(double width);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] double detailWidthPref() const { return m_detailWidthPref; }
    [[nodiscard]] bool isDraggingDetail() const { return m_detailDragWidth.has_value(); }
    [[nodiscard]] bool showsDetailPane() const;

    // The pane's width: the request (drag, stored choice or the minimum m),
    // never below m, and at most W − s − 420 unless that is below m.
    [[nodiscard]] static double detailWidth(
        std::optional<double> dragWidth, double preference, double minimum, double mainAndDetail, double spacing);
    [[nodiscard]] double detailWidth() const;
    // Dragging leftwards (negative translation) widens the pane.
    Q_INVOKABLE void dragDetail(double translation);
    // Stores the shown width, rounded half away from zero.
    Q_INVOKABLE void endDetailDrag();
    // A cancelled drag stores nothing.
    Q_INVOKABLE void cancelDetailDrag();

    [[nodiscard]] QString toggleHelp() const;
    [[nodiscard]] QString toggleAccessibleName() const;
    [[nodiscard]] bool columnOwnsShortcut() const { return m_listsExpanded && !m_isPageNarrow; }
    [[nodiscard]] bool railOwnsShortcut() const { return !m_listsExpanded || m_isPageNarrow; }

    // One item per smart view: raw, title, text ("Today (3)"), checked.
    [[nodiscard]] QVariantList filterItems() const;
    [[nodiscard]] QString activeSmartViewLabel() const;
    [[nodiscard]] QString selectionTitle() const;
    Q_INVOKABLE void chooseSmartView(const QString& raw);
    // The All row: the priority filter back to all, then the All view.
    Q_INVOKABLE void selectAllRow();
    [[nodiscard]] QVariantList listSortItems() const;
    [[nodiscard]] QString priorityFilter() const { return m_priorityFilter; }
    void setPriorityFilter(const QString& filter);
    [[nodiscard]] static QVariantList priorityOptions();

    [[nodiscard]] QString dateLine() const;
    [[nodiscard]] bool isCompletedView() const;
    [[nodiscard]] QString viewMode() const;
    void setViewMode(const QString& mode);
    [[nodiscard]] static QVariantList viewModeOptions();
    [[nodiscard]] bool showCompleted() const;
    void setShowCompleted(bool show);
    [[nodiscard]] QVariantList sortItems() const;
    // Stores the current selection's sort option, also when it is unchanged.
    Q_INVOKABLE void chooseSort(const QString& raw);

    // The access card's buttons: Vantle's own permission settings, and a
    // relaunch (the permission center's unless a test set another).
    Q_INVOKABLE void openPermissionSettings();
    Q_INVOKABLE void restart();
    void setRelaunch(std::function<void()> relaunch) { m_relaunch = std::move(relaunch); }

    [[nodiscard]] std::optional<ReminderDraft> newReminderPrefill() const;
    Q_INVOKABLE void newReminder();
    void openNewReminder(std::optional<ReminderDue> start, ReminderDue due);

    [[nodiscard]] bool showsNewList() const { return m_showsNewList; }
    void setShowsNewList(bool shows);
    [[nodiscard]] QString renamingListID() const { return m_renamingListID; }
    [[nodiscard]] QString iconPickerListID() const { return m_iconPickerListID; }
    Q_INVOKABLE bool newListShown(bool inRail) const { return m_showsNewList && isRailVisible() == inRail; }
    Q_INVOKABLE bool renameShown(const QString& listID, bool inRail) const;
    Q_INVOKABLE bool iconPickerShown(const QString& listID, bool inRail) const;
    Q_INVOKABLE void startRename(const QString& listID);
    Q_INVOKABLE void endRename(const QString& listID);
    Q_INVOKABLE void openIconPicker(const QString& listID);
    Q_INVOKABLE void closeIconPicker(const QString& listID);
    // The icon picked for a list ("symbol"/"emoji" and its text; an empty kind is automatic).
    Q_INVOKABLE void pickIcon(const QString& listID, const QString& kind, const QString& text);
    // The list's menu: title, action ("rename", "icon", "automaticIcon", "delete"
    // or "" for the divider), enabled, destructive.
    Q_INVOKABLE QVariantList listMenuItems(const QString& listID) const;
    Q_INVOKABLE void runListMenuItem(const QString& listID, const QString& action);

    QCoro::Task<void> createList(QString name);
    QCoro::Task<void> renameList(QString listID, QString name);
    Q_INVOKABLE void createListFromView(const QString& name);
    Q_INVOKABLE void renameListFromView(const QString& listID, const QString& name);
    Q_INVOKABLE void requestListDelete(const QString& listID);
    Q_INVOKABLE void cancelListDelete();
    Q_INVOKABLE void deletePendingList();
    [[nodiscard]] bool hasPendingListDelete() const { return m_pendingListDelete.has_value(); }
    [[nodiscard]] const std::optional<CalendarSummary>& pendingListDelete() const { return m_pendingListDelete; }
    [[nodiscard]] QString listDeleteTitle() const;
    [[nodiscard]] QString listDeleteMessage() const;

    [[nodiscard]] ReminderListFlight* listFlight() const { return m_flight; }
    [[nodiscard]] DragFrameRegistry* listTargets() const { return m_targets.get(); }
    [[nodiscard]] ReminderListDropTargets& dropTargets() const { return *m_targets; }
    void setListFlight(ReminderListFlight* flight);
    // isTarget, isInert, incoming, arrivals.
    Q_INVOKABLE QVariantMap listDropLook(const QString& listID, bool inRail) const;

signals:
    void listsLayoutChanged();
    void listsColumnExpandedChanged();
    void geometryChanged();
    void railVisibleChanged();
    void detailWidthChanged();
    void showsDetailPaneChanged();
    void toggleChanged();
    void filtersChanged();
    void priorityFilterChanged();
    void dateLineChanged();
    void viewModeChanged();
    void showCompletedChanged();
    void sortItemsChanged();
    void popoversChanged();
    void pendingListDeleteChanged();
    void listFlightChanged();
    void dropLooksChanged();
    // The layout toggles animate with the page's spring.
    void layoutAnimationRequested();

private:
    void closePopovers();
    void followDefault(const QString& key);
    void setRailVisibleFrom(bool before);
    [[nodiscard]] ReminderDraft emptyDraft() const;

    std::unique_ptr<RemindersModel> m_model;
    NavigationModel& m_navigation;
    // The navigation may go first (a scene's); the hook is cleared only while it lives.
    QPointer<NavigationModel> m_navigationAlive;
    UserDefaults& m_defaults;
    Perform m_perform;
    std::function<void()> m_relaunch;
    // Tasks check it after each await: a page gone touches nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    QString m_listsLayout = QStringLiteral("sidebar");
    bool m_listsExpanded = true;
    bool m_isPageNarrow = false;
    bool m_hasRoomForDetail = true;
    double m_pageWidth = 0;
    double m_mainAndDetailWidth = 0;
    double m_minimumDetailWidth = 320;
    double m_spacing = 16;
    double m_detailWidthPref = 0;
    std::optional<double> m_detailDragWidth;
    std::optional<double> m_detailDragStartWidth;
    QString m_priorityFilter = QStringLiteral("all");
    RemindersViewMode m_viewMode = RemindersViewMode::list;
    bool m_showsNewList = false;
    QString m_renamingListID;
    QString m_iconPickerListID;
    std::optional<CalendarSummary> m_pendingListDelete;
    std::unique_ptr<ReminderListFlight> m_ownFlight;
    std::unique_ptr<ReminderListDropTargets> m_targets;
    QPointer<ReminderListFlight> m_flight;
};

} // namespace vantle
