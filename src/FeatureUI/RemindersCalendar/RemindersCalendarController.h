#pragma once

#include "CoreModels/RemindersViewMode.h"
#include "FeatureUI/Design/AllDayLaneSizing.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/RemindersCalendar/ReminderDragTracker.h"
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"
#include "FeatureUI/RemindersCalendar/RemindersByDay.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"

#include <QDate>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <unordered_map>

namespace vantle {

class Clock;
class FocusTimeline;
class MinuteClock;
class UserDefaults;

// The state of one reminders calendar: its four stored settings (shared with
// every calendar through the user defaults and followed live), the period on
// show, the open day popover, the drag states and landings, and the reminders
// grouped by day. The grouping is recomputed when an input changes (the
// host's values, a landing, the all-day order, or a held card's hovered day
// and due), never per read, and each day is published as a keyed list so
// chips keep their delegates. Every change leaves through the host. Main
// thread only.
class RemindersCalendarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::RemindersCalendarHost* host READ host WRITE setHost NOTIFY hostChanged FINAL)
    Q_PROPERTY(vantle::ReminderDragTracker* tracker READ tracker CONSTANT FINAL)
    Q_PROPERTY(QString range READ rangeName WRITE setRangeName NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool showsTimeSlots READ showsTimeSlots WRITE setShowsTimeSlots NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double laneCards READ laneCards WRITE setLaneCards NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int workdayStartHour READ workdayStartHour NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool usesHourGrid READ usesHourGrid NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY dragChanged FINAL)
    Q_PROPERTY(bool isGridMoving READ isGridMoving NOTIFY dragChanged FINAL)
    Q_PROPERTY(bool hasDragState READ hasDragState NOTIFY dragChanged FINAL)
    // A block's edge is being dragged (until its new times are handed over).
    Q_PROPERTY(bool isResizing READ isResizing NOTIFY dragChanged FINAL)
    Q_PROPERTY(int litChevron READ litChevron NOTIFY dragChanged FINAL)
    // The reminder whose card is held or flying ("" without one), and whether it was let go.
    Q_PROPERTY(QString flightID READ flightID NOTIFY dragChanged FINAL)
    Q_PROPERTY(bool flightReleased READ flightReleased NOTIFY dragChanged FINAL)
    // Changes whenever the own-day reorder's gap moves (the chips' offsets read it).
    Q_PROPERTY(int reorderRevision READ reorderRevision NOTIFY reorderChanged FINAL)
    Q_PROPERTY(QDateTime anchor READ anchor NOTIFY periodChanged FINAL)
    Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY periodChanged FINAL)
    Q_PROPERTY(QVariantList weekDays READ weekDayList NOTIFY periodChanged FINAL)
    Q_PROPERTY(QVariantList monthWeeks READ monthWeekList NOTIFY periodChanged FINAL)
    Q_PROPERTY(QStringList weekdayTitles READ weekdayTitles NOTIFY periodChanged FINAL)
    Q_PROPERTY(bool showsCurrentPeriod READ showsCurrentPeriod NOTIFY periodChanged FINAL)
    Q_PROPERTY(QString today READ todayKey NOTIFY periodChanged FINAL)
    Q_PROPERTY(int undatedCount READ undatedCount NOTIFY daysChanged FINAL)
    // Grows with every regroup, for bindings over what the days hold.
    Q_PROPERTY(int daysRevision READ daysRevision NOTIFY daysChanged FINAL)
    Q_PROPERTY(QString expandedDay READ expandedDayKey NOTIFY expandedDayChanged FINAL)
    // The hour grid: its 24 hour labels, and the hours since today began (the now line), on the minute.
    Q_PROPERTY(QStringList gridHourLabels READ gridHourLabels NOTIFY periodChanged FINAL)
    Q_PROPERTY(double nowHours READ nowHours NOTIFY minuteChanged FINAL)
    // Grows with every regroup and drag change: the blocks and the landing outline follow it.
    Q_PROPERTY(int gridRevision READ gridRevision NOTIFY gridChanged FINAL)
    // Grows with every grid revision and whenever only the landing outline
    // moves (a held card or moved block stepping down a column), which
    // leaves the blocks, the drop targets and the days alone.
    Q_PROPERTY(int landingRevision READ landingRevision NOTIFY landingChanged FINAL)
    // The host has reminders at all (the grid scrolls to its opening hour when they first arrive).
    Q_PROPERTY(bool hasReminders READ hasReminders NOTIFY daysChanged FINAL)
    // Whether the theme's micro animations run: a page turned by a resting drag then eases.
    Q_PROPERTY(bool microAnimations MEMBER m_microAnimations NOTIFY settingsChanged FINAL)
    // The animation the period change being told names (a Motion map): a
    // turn during a drag with micro animations eases in and out over
    // `kTurnSeconds`; every other change, and any read outside the change's
    // own signal, names none ({}).
    Q_PROPERTY(QVariantMap turnAnimation READ turnAnimation NOTIFY periodChanged FINAL)

public:
    struct Inputs {
        RemindersCalendarHost* host = nullptr;
        std::shared_ptr<Clock> clock; // "now" for today and the current period
        std::shared_ptr<FocusTimeline> timeline; // the click guards and delayed drag steps
    };

    explicit RemindersCalendarController(QObject* parent = nullptr);
    explicit RemindersCalendarController(Inputs inputs, QObject* parent = nullptr);
    ~RemindersCalendarController() override;

    [[nodiscard]] RemindersCalendarHost* host() const { return m_host; }
    void setHost(RemindersCalendarHost* host);
    [[nodiscard]] ReminderDragTracker* tracker() const { return m_tracker.get(); }

    // Stored settings.
    [[nodiscard]] RemindersCalendarRange range() const;
    void setRange(RemindersCalendarRange range);
    [[nodiscard]] QString rangeName() const;
    void setRangeName(const QString& name);
    [[nodiscard]] bool showsTimeSlots() const;
    void setShowsTimeSlots(bool shows);
    // 0 or less: the lane follows its content.
    [[nodiscard]] double laneCards() const;
    void setLaneCards(double cards);
    [[nodiscard]] int workdayStartHour() const;

    [[nodiscard]] bool usesHourGrid() const { return range() == RemindersCalendarRange::week && showsTimeSlots(); }
    [[nodiscard]] bool isDragging() const { return m_flight && !m_flight->isReleased; }
    [[nodiscard]] bool isResizing() const { return m_gridResize && !m_gridResize->isLanded; }
    [[nodiscard]] bool isGridMoving() const { return m_gridMove && !m_gridMove->isLanded; }
    // A card held or flying, or a block moved or resized: the time-slots switch waits.
    [[nodiscard]] bool hasDragState() const { return m_flight || m_gridMove || m_gridResize; }
    // The period arrow a held card or moved block rests on (-1, 1), else 0.
    [[nodiscard]] int litChevron() const;
    [[nodiscard]] QString flightID() const { return m_flight ? m_flight->reminder.id.calendarItemIdentifier : QString(); }
    [[nodiscard]] bool flightReleased() const { return m_flight && m_flight->isReleased; }

    // The period.
    [[nodiscard]] CalendarHelper calendar() const;
    [[nodiscard]] QDateTime anchor() const;
    [[nodiscard]] QString periodTitle() const;
    [[nodiscard]] QList<QDateTime> weekDays() const;
    [[nodiscard]] QVariantList weekDayList() const;
    [[nodiscard]] QVariantList monthWeekList() const;
    [[nodiscard]] QStringList weekdayTitles() const;
    [[nodiscard]] bool showsCurrentPeriod() const;
    [[nodiscard]] QDate today() const;
    [[nodiscard]] QString todayKey() const { return today().toString(Qt::ISODate); }
    // The anchor moved by n months or weeks; unchanged when the calendar cannot.
    // A day as people name it: wide weekday, short month and day ("Wednesday, Mar 4").
    Q_INVOKABLE QString accessibleDay(const QString& day) const;
    Q_INVOKABLE void shiftPeriod(int steps);
    // A held card or moved block came to rest on the period arrow of
    // `direction` (-1, 1): the page turns that way every 0.8 s while the
    // arrow stays targeted, each turn clearing the old page's drop targets.
    // Replaces any earlier flip; resetting the tracker's `springTask` ends it.
    // With micro animations each turn names a `kTurnSeconds` ease-in-out
    // (`turnAnimation`), which the views play as a dissolve into the new page.
    static constexpr qint64 kFlipIntervalMs = 800;
    static constexpr double kTurnSeconds = 0.2;
    // A landing the store confirms, and one withdrawn by its time-out,
    // spring to the reminder's dates (response, damping fraction).
    static constexpr double kReleaseResponse = 0.35;
    static constexpr double kReleaseDamping = 0.8;
    static constexpr double kWithdrawResponse = 0.4;
    static constexpr double kWithdrawDamping = 0.75;
    void startSpring(int direction);
    Q_INVOKABLE void showToday();
    [[nodiscard]] QVariantMap turnAnimation() const { return m_turnAnimation; }

    // Days cross into QML as ISO dates ("2026-03-04"), never as JavaScript
    // dates, whose conversion would move them by the time-zone offset.
    // The days.
    [[nodiscard]] const RemindersByDay::Days& byDay() const { return m_days; }
    [[nodiscard]] int undatedCount() const { return m_undated; }
    // A day's chips (roles below), kept current while the controller lives.
    Q_INVOKABLE vantle::KeyedListModel* dayModel(const QString& day);
    Q_INVOKABLE int dayCount(const QString& day) const;
    [[nodiscard]] static QStringList dayRoles();

    // Whether a day lights as the drop target: a held card over it (not over
    // a time slot), else a moved hour-grid block over its lane column.
    Q_INVOKABLE bool isDropTarget(const QString& day) const;

    // The all-day lane: rows of lane chips (0.8 × the row height), one
    // spacing step apart and padded by it, 1 to 5 rows.
    [[nodiscard]] static AllDayLaneSizing laneSizing(double rowHeight, double space1);
    // The lane's height for the busiest day's chip stack, the stored rows or a handle drag (negative: none).
    Q_INVOKABLE double laneHeight(double rowHeight, double space1, double contentHeight, double dragHeight) const;
    // A handle drag ended at `height`: the whole rows it stands for are stored.
    Q_INVOKABLE void commitLaneHeight(double rowHeight, double space1, double height);

    // The month cell: how many chips fit a row of `height` (at least one,
    // also when the row height and spacing are 0), and which reminders show
    // when `count` do: the dragged and the just-dropped ones take the places
    // of the last ordinary chips instead of hiding behind the overflow.
    Q_INVOKABLE static int monthCellCapacity(double height, double rowHeight, double space1);
    [[nodiscard]] QList<Reminder> keepingFlightVisible(const QList<Reminder>& reminders, int count) const;
    Q_INVOKABLE QStringList visibleIDs(const QString& day, int count) const;

    // The hour grid of the week with time slots. Days are ISO dates; lengths
    // follow the theme's row height (an hour is 1.7 rows) and spacing step.
    [[nodiscard]] QStringList gridHourLabels() const;
    [[nodiscard]] double nowHours() const;
    [[nodiscard]] int gridRevision() const { return m_gridRevision; }
    [[nodiscard]] int landingRevision() const { return m_landingRevision; }
    [[nodiscard]] bool hasReminders() const { return !m_reminders.isEmpty(); }
    // The hour at the grid's top: the working day's start, earlier for an earlier timed reminder of the week.
    Q_INVOKABLE int gridInitialHour() const;
    // Where a day's block stands in its column ({} for a reminder without a
    // span): x, y, width, height, isShort, z (2 resized, 1 selected, else 0),
    // moved (hidden while a move carries it) and handles (hovered or resized).
    // `revision` is `gridRevision`, passed so that bindings follow it.
    Q_INVOKABLE QVariantMap gridBlock(
        const QString& day, const QString& id, double columnWidth, double rowHeight, double space1, int revision) const;
    // The dashed outline where the dragged reminder would land on the day
    // ({} when none): reminderID, x, y, width, height. `revision` is
    // `landingRevision`.
    Q_INVOKABLE QVariantMap gridLandingSlot(const QString& day, double columnWidth, double rowHeight, double space1, int revision) const;
    // A double-click `y` down a day's column: a new reminder for the hour at
    // the nearest quarter hour; nothing during a drag or just after one.
    Q_INVOKABLE void createAtGridY(const QString& day, double y, double rowHeight);
    // The pointer entered or left a block. Leaving clears only that block's
    // hover, so entering a neighbour first is not undone.
    Q_INVOKABLE void hoverGridBlock(const QString& id, bool hovered);

    // The day popover.
    [[nodiscard]] QDate expandedDay() const { return m_expandedDay; }
    [[nodiscard]] QString expandedDayKey() const { return m_expandedDay.toString(Qt::ISODate); }
    Q_INVOKABLE void openDayPopover(const QString& day);
    // Clears only that day: a popover closing late never closes a newer one.
    Q_INVOKABLE void closeDayPopover(const QString& day);

    // Clicks, guarded 0.3 s after a drag ended.
    Q_INVOKABLE void editUnlessJustDropped(const QString& id);
    Q_INVOKABLE void createUnlessJustDropped(const QString& day);
    Q_INVOKABLE void toggleCompleted(const QString& id);
    Q_INVOKABLE void openContextMenu(const QString& id, QObject* chip, double x, double y);

    // The calendar came on screen or left it.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

    [[nodiscard]] int daysRevision() const { return m_daysRevision; }
    [[nodiscard]] int reorderRevision() const { return m_reorderRevision; }
    // How far a chip of `day` (ISO text) stands from its place while a
    // date-only reminder of that day is reordered: the gap for the dragged
    // one, the step aside for its siblings, else 0. `revision` is
    // `reorderRevision`, passed so that bindings follow it.
    Q_INVOKABLE double reorderOffset(const QString& id, const QString& day, int revision) const;

    // A chip was pulled far enough to be picked up: its frame and the press
    // point in the calendar's coordinates. The drag logic answers.
    Q_INVOKABLE void pickUp(const QString& id, const QString& style, bool flag, const QRectF& frame, const QPointF& point)
    {
        emit pickUpRequested(id, style, flag, frame, point);
    }

    // Drag state, driven by the drag logic.
    [[nodiscard]] const std::optional<ReminderFlight>& flight() const { return m_flight; }
    void setFlight(std::optional<ReminderFlight> flight);
    [[nodiscard]] const std::optional<GridMoveOperation>& gridMove() const { return m_gridMove; }
    // Tells the views only when what the grid draws changes (the target,
    // the times, the landing), not at each step of the floating block.
    void setGridMove(std::optional<GridMoveOperation> move);
    // Where a moved block would land now: none unless it is over a day of the week on show.
    [[nodiscard]] std::optional<ReminderGrid::Span> gridMoveLanding(const GridMoveOperation& move) const;
    [[nodiscard]] const std::optional<GridResizeOperation>& gridResize() const { return m_gridResize; }
    void setGridResize(std::optional<GridResizeOperation> resize);
    [[nodiscard]] const std::optional<ReminderID>& hoveredGridID() const { return m_hoveredGridID; }
    void setHoveredGridID(std::optional<ReminderID> id);
    [[nodiscard]] const RemindersByDay::Landings& landings() const { return m_landings; }
    void setLanding(const ReminderID& id, const DueLanding& landing);
    void removeLanding(const ReminderID& id);
    // Drops the landings whose dates the host's reminders now show, ending a
    // grid move or resize of those reminders.
    void releaseArrivedLandings();

    // A chip's look (ReminderChipLooks::lookAt at the shown dates), asked
    // again whenever `revision` moves.
    Q_INVOKABLE QVariantMap chipLook(const QString& id, const QString& style, bool flag, int revision = 0) const;

    // A reminder of the host's by its identifier.
    [[nodiscard]] std::optional<Reminder> reminder(const QString& id) const;

signals:
    void hostChanged();
    void settingsChanged();
    void dragChanged();
    void periodChanged();
    void daysChanged();
    void expandedDayChanged();
    void reorderChanged();
    void minuteChanged();
    void gridChanged();
    void landingChanged();
    void pickUpRequested(const QString& id, const QString& style, bool flag, const QRectF& frame, const QPointF& point);

private:
    void attach();
    void hostValuesChanged();
    // What the days are made from besides the reminders: a host change that
    // moves none of it (nor the reminders) regroups nothing.
    struct HostInputs {
        QList<CalendarSummary> lists;
        std::optional<ReminderID> selected;
        QByteArray zone;
        QString locale;
        Weekday firstWeekday = Weekday::monday;
        friend bool operator==(const HostInputs&, const HostInputs&) = default;
    };
    [[nodiscard]] HostInputs hostInputs() const;
    HostInputs m_hostInputs;
    void regroup();
    void regroupLeaving(const QVariantMap& spring);
    // Writes the day models again from the same grouping (a held card's
    // preview marks changed, not its place); tells only when a day changed.
    void republishDays();
    void noteLandingMoved();
    // What a day's rows are made from, one a row: the same again leaves the
    // day's model alone, so a regroup costs only the days that changed.
    struct DayRowSource {
        Reminder reminder;
        QString tint;
        bool isPreview = false;
        bool isLanding = false;
        bool isSelected = false;
        bool isOverdue = false;
        friend bool operator==(const DayRowSource&, const DayRowSource&) = default;
    };
    struct DaySlot {
        std::unique_ptr<KeyedListModel> model;
        QList<DayRowSource> source;
        // The time zone its date texts were written in.
        QByteArray zone;
    };
    // The lists' colours and the selection, read once for all the days.
    struct DayContext {
        QHash<QString, QString> tints;
        std::optional<ReminderID> selected;
    };
    [[nodiscard]] DayContext dayContext() const;
    // Every held day's rows; true when any changed.
    bool publishHeldDays(const DayContext& context);
    // True when the day's rows changed.
    bool publishDay(const LocalDate& day, DaySlot& slot, const DayContext& context) const;
    [[nodiscard]] QDateTime now() const;
    void onRangeChanged(RemindersCalendarRange previous);
    void scheduleFlip(int direction);
    void flip(int direction);
    [[nodiscard]] QString periodStamp() const;
    void notePeriod();

    Inputs m_inputs;
    QPointer<RemindersCalendarHost> m_host;
    std::unique_ptr<ReminderDragTracker> m_tracker;
    std::unique_ptr<MinuteClock> m_minute;
    QList<QMetaObject::Connection> m_connections;
    RemindersCalendarRange m_lastRange = RemindersCalendarRange::month;
    QString m_periodStamp;

    QList<Reminder> m_reminders;
    RemindersByDay::Days m_days;
    int m_reorderRevision = 0;
    int m_daysRevision = 0;
    int m_gridRevision = 0;
    int m_undated = 0;
    std::unordered_map<qint64, DaySlot> m_dayModels; // by Julian day
    // Days further than this from the anchor lose their models when the period moves.
    static constexpr qint64 kKeptDays = 100;
    void forgetFarDays();
    // A day's timed reminders and how they pack side by side, made on the
    // first block read after a regroup: every block of the day reads it.
    struct GridDay {
        QDateTime dayStart;
        QDateTime dayEnd;
        QList<Reminder> timed;
        QHash<QString, CalendarLayout::ColumnPosition> packing;
    };
    [[nodiscard]] const GridDay& gridDay(const QDate& day, const QDateTime& dayStart, const QDateTime& dayEnd) const;
    mutable std::unordered_map<qint64, GridDay> m_gridDays; // by Julian day
    int m_landingRevision = 0;

    QDate m_expandedDay;
    RemindersByDay::Landings m_landings;
    std::optional<ReminderFlight> m_flight;
    std::optional<GridMoveOperation> m_gridMove;
    std::optional<GridResizeOperation> m_gridResize;
    std::optional<ReminderID> m_hoveredGridID;
    bool m_microAnimations = true;
    QVariantMap m_turnAnimation;
};

} // namespace vantle
