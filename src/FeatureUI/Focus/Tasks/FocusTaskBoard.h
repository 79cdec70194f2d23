#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class Clock;
class FocusDragModel;
class FocusSession;
class FocusTaskActions;
class FocusTasksModel;
class FocusTimeline;
class KeyedListModel;
struct FocusTaskCreation;
struct ReminderDraft;

// The tasks side of the focus page: today's tasks, the drag into focus and
// the tasks in focus, with the rules the tasks card, the drop zone and the
// floating card draw by. Adding a task goes through the application's
// actions; completing and opening one go out as signals, which the
// application turns into its completion toggle and navigation. Main thread.
class FocusTaskBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the focus page's task board")

    Q_PROPERTY(vantle::FocusTasksModel* tasks READ tasks CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusDragModel* drag READ drag CONSTANT FINAL)
    Q_PROPERTY(QStringList focusedKeys READ focusedKeys NOTIFY focusedChanged FINAL)
    // The focused tasks that are among today's, in focus order (title, isCompleted).
    Q_PROPERTY(vantle::KeyedListModel* focused READ focusedRows CONSTANT FINAL)
    Q_PROPERTY(int focusedCount READ focusedCount NOTIFY focusedChanged FINAL)
    // A card is carried, landing or returning while the pointer was last over the zone.
    Q_PROPERTY(bool hovering READ hovering NOTIFY hoveringChanged FINAL)
    Q_MOC_INCLUDE("FeatureUI/Design/KeyedListModel.h")
    Q_MOC_INCLUDE("FeatureUI/Focus/Tasks/FocusDragModel.h")
    Q_MOC_INCLUDE("FeatureUI/Focus/Tasks/FocusTasksModel.h")

public:
    static constexpr double kFallbackRowWidth = 320;
    static constexpr double kFallbackRowHeight = 44;
    static constexpr double kSlotHeight = 44;
    static constexpr double kMinimumCardWidth = 160;

    FocusTaskBoard(std::unique_ptr<FocusTasksModel> tasks, FocusSession* session, std::shared_ptr<FocusTaskActions> actions,
        CalendarHelper calendar, std::shared_ptr<Clock> clock, std::shared_ptr<FocusTimeline> timeline, QObject* parent = nullptr);
    ~FocusTaskBoard() override;

    [[nodiscard]] FocusTasksModel* tasks() const { return m_tasks.get(); }
    [[nodiscard]] FocusDragModel* drag() const { return m_drag.get(); }
    [[nodiscard]] const QStringList& focusedKeys() const { return m_focusedKeys; }
    [[nodiscard]] KeyedListModel* focusedRows() const { return m_focusedRows.get(); }
    [[nodiscard]] int focusedCount() const;
    [[nodiscard]] bool hovering() const { return m_hovering; }
    // Today's tasks in focus, in focus order; ids without a task today are skipped.
    [[nodiscard]] QList<Reminder> focused() const;

    // The add row's Return: false (nothing happens) for a blank title;
    // otherwise the task is created in the background with its toast.
    Q_INVOKABLE bool submitTask(const QString& text);
    // The list's colour as "#AARRGGBB", or empty when unknown or not hex.
    [[nodiscard]] Q_INVOKABLE QString listColor(const QString& listID) const;
    // Hex text of six or eight digits as "#AARRGGBB"; empty when it is not.
    [[nodiscard]] Q_INVOKABLE static QString colorOf(const QString& hex);
    // A task due at a clock time: that time, short; empty otherwise.
    [[nodiscard]] Q_INVOKABLE QString timeText(const QString& key) const;
    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void open(const QString& key);
    // Appends the task to the tasks in focus unless it is there.
    Q_INVOKABLE void focusOn(const QString& key);
    // Takes every occurrence of the task out of focus.
    Q_INVOKABLE void removeFromFocus(const QString& key);
    // A row's drag moved (at least the threshold) to `point` in the page: the
    // first movement lifts the task when no card is up, then the card of the
    // row's own task follows the pointer.
    Q_INVOKABLE void dragMoved(const QString& key, QPointF point, bool reduceMotion);
    // The row's drag ended: releases the card only when it is the row's own.
    Q_INVOKABLE void dragEnded(const QString& key, bool reduceMotion);
    // The row's drag lost its grab: the card of the row's own task flies back.
    Q_INVOKABLE void dragCancelled(const QString& key, bool reduceMotion);

    // The draft of a task due today, or none for a blank title.
    [[nodiscard]] static std::optional<ReminderDraft> draft(const QString& text, const QDate& today, const QString& defaultListID);
    // The height of the zone's list: at most `maxVisibleRows` (at least one) rows
    // of the focused tasks plus the placeholder while hovering.
    [[nodiscard]] Q_INVOKABLE static double listHeight(int focusedCount, bool hovering, int maxVisibleRows, double spacing);
    // The floating card's size: the lifted row's, or over the zone a slot's
    // width (between 160 and the row's width) and the slot's height.
    [[nodiscard]] Q_INVOKABLE static QSizeF displaySize(QSizeF rowSize, bool overDropZone, QRectF slotFrame, double padding);

signals:
    void focusedChanged();
    void hoveringChanged();
    // The completion toggle: mark `key` completed or not.
    void completionToggled(const QString& key, bool completed);
    // "Open in Reminders".
    void openRequested(const QString& key);

private:
    void refreshFocused();
    void refreshHovering();
    QCoro::Task<void> create(ReminderDraft draft, QString title);

    std::unique_ptr<FocusTasksModel> m_tasks;
    std::unique_ptr<FocusDragModel> m_drag;
    QPointer<FocusSession> m_session;
    std::shared_ptr<FocusTaskActions> m_actions;
    CalendarHelper m_calendar;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<KeyedListModel> m_focusedRows;
    QStringList m_focusedKeys;
    bool m_hovering = false;
};

} // namespace vantle
