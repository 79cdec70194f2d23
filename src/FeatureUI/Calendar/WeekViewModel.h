#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Calendar/EventRescheduling.h"
#include "FeatureUI/Calendar/PeriodRowKeys.h"
#include "FeatureUI/Calendar/WeekDragController.h"
#include "FeatureUI/Calendar/WeekDragGeometry.h"
#include "FeatureUI/Design/AllDayLaneSizing.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class CalendarModel;
class CalendarPageModel;
class Clock;
class MinuteClock;
class NavigationModel;
class UserDefaults;

// The week grid's state and rules: the day titles, the hour labels and
// working hours, each day's timed blocks packed side by side, the all-day
// lanes, today's now line (on the minute), and the drags: moving and
// resizing a block, moving a bar, and turning one into the other, all
// through WeekDragController. The view hands in its sizes and, at each
// pointer event, its section frames. Main thread only.
//
// Every block of the week is laid out, but only those the view can show
// are published as rows (`blocks`): the ones with some width that lie in
// the timeline's viewport or a margin round it (`viewTop`, `viewHeight`),
// and always the block the keys are on, the one before it, the dragged and
// the hovered one. A busy week packs hundreds of events side by side into
// columns too narrow to draw; their rows would only cost the view a
// delegate each. The keys still go through every block, in the day's
// order: a row's place among all of them is its column's
// `blockIndexOffsets` entry plus its `dayIndex`, and the block the keys
// reach (`cursorBlock`) is made when they reach it.
class WeekViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantle::CalendarPageModel* page READ page WRITE setPage NOTIFY pageChanged FINAL)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY dayCountChanged FINAL)
    Q_PROPERTY(QStringList hourLabels READ hourLabels NOTIFY hourLabelsChanged FINAL)
    Q_PROPERTY(int workStartHour READ workStartHour NOTIFY layoutChanged FINAL)
    Q_PROPERTY(int workEndHour READ workEndHour NOTIFY layoutChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* header READ header CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* blocks READ blocks CONSTANT FINAL)
    Q_PROPERTY(int blockCount READ blockCount NOTIFY blockIndexChanged FINAL)
    Q_PROPERTY(QList<int> blockIndexOffsets READ blockIndexOffsets NOTIFY blockIndexChanged FINAL)
    // The timeline's scroll position and height; a negative height publishes every block.
    Q_PROPERTY(double viewTop READ viewTop WRITE setViewTop NOTIFY viewChanged FINAL)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewChanged FINAL)
    // The block the keys are on, by its place among all blocks (-1 for none).
    Q_PROPERTY(int cursorBlock READ cursorBlock WRITE setCursorBlock NOTIFY cursorBlockChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* bars READ bars CONSTANT FINAL)
    Q_PROPERTY(int laneRowCount READ laneRowCount NOTIFY layoutChanged FINAL)
    Q_PROPERTY(int nowColumn READ nowColumn NOTIFY nowChanged FINAL)
    Q_PROPERTY(double nowHours READ nowHours NOTIFY nowChanged FINAL)
    Q_PROPERTY(QString nowText READ nowText NOTIFY nowChanged FINAL)
    Q_PROPERTY(QVariantMap preview READ preview NOTIFY previewChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool hasPendingReschedule READ hasPendingReschedule NOTIFY pendingRescheduleChanged FINAL)
    Q_PROPERTY(double storedLaneRows READ storedLaneRows NOTIFY layoutChanged FINAL)
    // Sizes the view lays out with.
    Q_PROPERTY(double hourHeight READ hourHeight WRITE setHourHeight NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double dayWidth READ dayWidth WRITE setDayWidth NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double laneWidth READ laneWidth WRITE setLaneWidth NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double space1 READ space1 WRITE setSpace1 NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double space3 READ space3 WRITE setSpace3 NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double capsuleHeight READ capsuleHeight WRITE setCapsuleHeight NOTIFY sizesChanged FINAL)
    Q_PROPERTY(double soundVolume MEMBER m_volume NOTIFY sizesChanged FINAL)
    Q_PROPERTY(QVariant quickAnimation MEMBER m_quick NOTIFY sizesChanged FINAL)
    Q_PROPERTY(QVariant expandAnimation MEMBER m_expand NOTIFY sizesChanged FINAL)

public:
    struct Inputs {
        CalendarModel* model = nullptr;
        NavigationModel* navigation = nullptr;
        EventPerform perform;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Clock> clock;
        WeekDragController::After after;
        WeekDragController::CuePlayer cue;
    };

    explicit WeekViewModel(QObject* parent = nullptr);
    WeekViewModel(Inputs inputs, QObject* parent = nullptr);
    ~WeekViewModel() override;

    [[nodiscard]] CalendarPageModel* page() const { return m_page; }
    void setPage(CalendarPageModel* page);
    [[nodiscard]] int dayCount() const { return static_cast<int>(m_days.size()); }
    [[nodiscard]] const QList<QDateTime>& days() const { return m_days; }
    [[nodiscard]] QStringList hourLabels() const { return m_hourLabels; }
    [[nodiscard]] int workStartHour() const { return m_hours.start; }
    [[nodiscard]] int workEndHour() const { return m_hours.end; }
    [[nodiscard]] KeyedListModel* header() const { return m_header.get(); }
    [[nodiscard]] KeyedListModel* blocks() const { return m_blocks.get(); }
    [[nodiscard]] KeyedListModel* bars() const { return m_bars.get(); }
    [[nodiscard]] int blockCount() const { return m_blockCount; }
    [[nodiscard]] QList<int> blockIndexOffsets() const { return m_blockIndexOffsets; }
    [[nodiscard]] double viewTop() const { return m_viewTop; }
    void setViewTop(double top);
    [[nodiscard]] double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);
    [[nodiscard]] int cursorBlock() const { return m_cursorBlock; }
    void setCursorBlock(int block);
    [[nodiscard]] int laneRowCount() const { return m_laneRows; }
    [[nodiscard]] int nowColumn() const { return m_nowColumn; }
    [[nodiscard]] double nowHours() const { return m_nowHours; }
    [[nodiscard]] QString nowText() const { return m_nowText; }
    [[nodiscard]] QVariantMap preview() const { return m_preview; }
    [[nodiscard]] bool dragging() const { return m_controller->drag().has_value(); }
    [[nodiscard]] bool hasPendingReschedule() const { return m_controller->pendingReschedule().has_value(); }
    [[nodiscard]] double storedLaneRows() const;
    [[nodiscard]] double hourHeight() const { return m_metrics.hourHeight; }
    void setHourHeight(double value);
    [[nodiscard]] double dayWidth() const { return m_dayWidth; }
    void setDayWidth(double value);
    [[nodiscard]] double laneWidth() const { return m_laneWidth; }
    void setLaneWidth(double value);
    [[nodiscard]] double space1() const { return m_metrics.space1; }
    void setSpace1(double value);
    [[nodiscard]] double space3() const { return m_metrics.space3; }
    void setSpace3(double value);
    [[nodiscard]] double capsuleHeight() const { return m_metrics.capsuleHeight; }
    void setCapsuleHeight(double value);

    [[nodiscard]] WeekDragController& controller() const { return *m_controller; }
    [[nodiscard]] CalendarHelper calendar() const;
    // The day's timed events in the model's order.
    [[nodiscard]] QList<CalendarEvent> timedEvents(const QDateTime& day) const;
    // The all-day lanes: rows of (event, first column, last column).
    struct Bar {
        CalendarEvent event;
        int firstColumn = 0;
        int lastColumn = 0;
    };
    [[nodiscard]] QList<QList<Bar>> lanes() const;
    [[nodiscard]] AllDayLaneSizing laneSizing() const;
    [[nodiscard]] const SectionFrames& frames() const { return m_frames; }

    // Measured frames, in the week view's coordinates, read by the next drag step.
    Q_INVOKABLE void setSectionFrames(const QRectF& allDay, const QRectF& gridViewport, const QRectF& gridColumns);
    // Drags by block or bar key; translation and locations in week coordinates.
    Q_INVOKABLE void moveBlock(const QString& block, double translationX, double translationY, double x, double y, bool duplicate);
    Q_INVOKABLE void resizeBlock(const QString& block, bool topEdge, double translationY);
    Q_INVOKABLE void moveBar(const QString& bar, double startX, double startY, double x, double y, bool duplicate);
    Q_INVOKABLE void finishDrag(const QString& key);
    Q_INVOKABLE void cancelDrag();
    Q_INVOKABLE void clickEvent(const QString& key);
    Q_INVOKABLE void doubleClickEvent(const QString& key);
    Q_INVOKABLE void hoverEvent(const QString& key, bool hovered);
    // The hovered block of `key` shows another event (a step handed its key
    // on): that event is hovered once the rows are in.
    Q_INVOKABLE void hoverAfterStep(const QString& key);
    Q_INVOKABLE void clickEmpty();
    // A double click on empty time of a column, y from its 00:00.
    Q_INVOKABLE void doubleClickEmpty(int column, double y);
    Q_INVOKABLE void chooseSpan(int choice);
    Q_INVOKABLE void dismissSpanDialog();
    // The band height: the drag height while its handle is dragged, else the stored rows, else the content.
    Q_INVOKABLE double bandHeight(bool dragging, double dragHeight, double contentHeight) const;
    // Stores the row count a released band height stands for.
    Q_INVOKABLE void finishBandResize(double height);

signals:
    void pageChanged();
    void layoutChanged();
    // Apart from layoutChanged, and only when they change: the gutter makes
    // its labels anew and the preview re-reads every value whenever told.
    void hourLabelsChanged();
    void previewChanged();
    void dayCountChanged();
    void nowChanged();
    void sizesChanged();
    void pendingRescheduleChanged();
    void blockIndexChanged();
    void viewChanged();
    void cursorBlockChanged();

private:
    void attach();
    void rebuild();
    // The date whose period the grid shows: the focused one once the model holds its events.
    [[nodiscard]] QDateTime shownDate();
    void rebuildAnimated();
    void updateNow();
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] QVariantMap barLook(const CalendarEvent& event) const;

    struct Placed {
        CalendarEvent event;
        QDateTime dayStart;
        int column = 0;
        int firstColumn = 0;
    };
    // What one block's row is made from, and the row made from it.
    struct BlockValues {
        QString storageKey;
        int column = 0;
        int dayIndex = 0; // its place among the day's blocks
        double centerX = 0;
        double blockTop = 0;
        double blockWidth = 0;
        double blockHeight = 0;
        QVariantMap look;
        bool selected = false;
        bool handles = false;
        int stack = 0;
        bool moving = false;
        bool converting = false;
        bool resizing = false;
        bool operator==(const BlockValues&) const = default;
    };
    struct MadeBlock {
        BlockValues values;
        QVariantMap row;
    };
    [[nodiscard]] static QVariantMap blockRow(const BlockValues& values);
    // The rows of the laid-out blocks the view can show (see the class
    // comment), with their keys, and the placed events by those keys.
    [[nodiscard]] QList<KeyedListModel::Row> publishedBlocks(bool handOn, QHash<QString, Placed>& placed);
    // Publishes the blocks again after the view or the keys moved.
    void republishBlocks();
    // Publishes them again once the viewport leaves what they cover.
    void followView();
    // Whether the block's row is published; `kept` for the keys' blocks.
    [[nodiscard]] bool showsBlock(const BlockValues& values, bool kept) const;
    // The viewport and its margin, in the columns' coordinates, that the
    // published rows cover.
    struct Covered {
        double top = 0;
        double bottom = 0;
    };
    [[nodiscard]] std::optional<Covered> wantedCover() const;
    [[nodiscard]] bool coversView(const Covered& covered) const;

    // One day column's blocks as the last rebuild made them, with what they
    // were made from. A drag step or an outside change of one event touches
    // one or two days of seven: a rebuild takes every other day as it was.
    struct DayBlocks {
        QDateTime dayStart;
        QList<CalendarEvent> events; // the day's timed events
        std::optional<EventID> selected; // the selection, when it is one of them
        std::optional<EventID> hovered; // likewise the hovered event
        bool dragged = false; // the drag moves one of them: never taken as it was
        QList<KeyedListModel::Row> rows;
        QList<Placed> placed; // the rows' events, in the rows' order
        // The rows by key: a row whose values did not change is handed on as
        // it was, sharing its data, so the list model compares it by key alone.
        QHash<QString, MadeBlock> made;
    };
    // What every day's blocks are made with besides their own events: a
    // change of any of it makes every day again.
    struct DayShared {
        double dayWidth = 0;
        WeekDragGeometry::Metrics metrics;
        bool usesColors = true;
        QTimeZone zone;
        QLocale locale;
        QList<CalendarSummary> calendars; // their colours tint the blocks
        bool operator==(const DayShared&) const = default;
    };
    // Lays out the day's events into its rows, placed events and made rows.
    void layOutDay(DayBlocks& day, int column, const CalendarHelper& cal, bool usesColors, const QHash<QString, MadeBlock>* previous);

    QPointer<CalendarPageModel> m_page;
    Inputs m_inputs;
    std::unique_ptr<WeekDragController> m_controller;
    std::unique_ptr<MinuteClock> m_minute;
    QList<QMetaObject::Connection> m_connections;

    QList<QDateTime> m_days;
    QStringList m_hourLabels;
    QLocale m_hourLabelsLocale; // what the labels were made for
    CalendarLayout::Hours m_hours { 9, 18 };
    int m_laneRows = 0;
    int m_nowColumn = -1;
    double m_nowHours = 0;
    QString m_nowText;
    QDate m_today;
    QVariantMap m_preview;
    std::unique_ptr<KeyedListModel> m_header;
    std::unique_ptr<KeyedListModel> m_blocks;
    std::unique_ptr<KeyedListModel> m_bars;
    QHash<QString, Placed> m_placed; // by the published rows' keys
    PeriodRowKeys m_blockKeys; // a step to another week hands the old blocks' keys on
    QList<DayBlocks> m_dayBlocks; // by column
    DayShared m_dayShared;
    EventBlockLookCache m_looks;
    SectionFrames m_frames;
    WeekDragGeometry::Metrics m_metrics { 40, 4, 12, 24 };
    double m_dayWidth = 100;
    double m_laneWidth = 700;
    double m_volume = 1.0;
    QVariant m_quick;
    QVariant m_expand;
    QDateTime m_shownDate;
    int m_blockCount = 0;
    QList<int> m_blockIndexOffsets;
    double m_viewTop = 0;
    double m_viewHeight = -1;
    std::optional<Covered> m_covered; // what the published rows cover; none for all
    int m_cursorBlock = -1;
    int m_previousCursorBlock = -1; // it may hold the keys until the next one is made
};

} // namespace vantle
