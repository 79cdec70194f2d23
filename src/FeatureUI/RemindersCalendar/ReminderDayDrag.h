#pragma once

#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantle {

// The drag of a reminder chip between days of one reminders calendar: the
// pick-up, every pointer step (the card follows and tilts, the day or hour
// slot under the pointer becomes the target) and the release (the draft is
// handed to the host, the landing shown, the card flown to its slot or home
// and removed after its settle). A cancel (Escape, the window losing focus,
// a grab taken away) is a release over nothing: nothing is saved and the
// card flies home. It also moves the hour grid's blocks (to another time,
// day or week, or up into the all-day lane) and resizes them by an edge;
// every save leaves as a landing and a reschedule through the host. The
// calendar's views register their frames with the controller's tracker;
// this reads them. Delayed steps run on the tracker's timeline and check
// the drag's generation or the moved reminder. Main thread only.
class ReminderDayDrag : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::RemindersCalendarController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    // The theme's row height and first spacing step, and whether micro animations run.
    Q_PROPERTY(double rowHeight MEMBER m_rowHeight NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double space1 MEMBER m_space1 NOTIFY metricsChanged FINAL)
    Q_PROPERTY(bool microAnimations MEMBER m_micro NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double volume MEMBER m_volume NOTIFY metricsChanged FINAL)
    // The floating card: present, where and how it is drawn, and the
    // animation the last change asked for ("spring", "easeOut" or "none").
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged FINAL)
    // The floating copy of a block moved in the hour grid, in the same terms.
    Q_PROPERTY(QVariantMap block READ block NOTIFY blockChanged FINAL)

public:
    using CuePlayer = std::function<void(DragPianoSound::Cue cue, double volume)>;

    static constexpr double kLiftScale = 1.06;
    static constexpr double kTiltPerSpeed = 0.012;
    static constexpr double kMaxTilt = 9;
    static constexpr qint64 kRemovalMs = 380;
    static constexpr qint64 kQuickRemovalMs = 170;
    static constexpr qint64 kLandingTimeoutMs = 3000;
    static constexpr int kShortestMinutes = 15;
    static constexpr qint64 kSettleMs = 360;
    static constexpr qint64 kQuickSettleMs = 170;

    explicit ReminderDayDrag(QObject* parent = nullptr);

    [[nodiscard]] RemindersCalendarController* controller() const { return m_controller; }
    void setController(RemindersCalendarController* controller);
    void setCuePlayer(CuePlayer player) { m_cue = std::move(player); }
    void setMetrics(double rowHeight, double space1, bool microAnimations);

    // The chip's frame and the press point, in the calendar's coordinates;
    // ignored while a card exists. `style` is a chip style name ("line", "lane", "card").
    Q_INVOKABLE void beginDrag(const QString& id, const QString& style, bool flag, const QRectF& frame, const QPointF& point);
    Q_INVOKABLE void updateDrag(const QPointF& point);
    Q_INVOKABLE void releaseDrag();
    // Escape, deactivation or a taken grab: released over nothing.
    Q_INVOKABLE void cancelDrag();

    // A block's edge (its start when `topEdge`, else its due) dragged to
    // `point` in the column of `day` (ISO date): the edge snaps to the
    // quarter hour, the block keeps 15 minutes and stays in its day.
    Q_INVOKABLE void resizeBlock(const QString& id, const QString& day, bool topEdge, const QPointF& point);
    // The edge's drag ended: new times are saved with a landing, an unchanged block is let go.
    Q_INVOKABLE void finishResize(const QString& id);
    // Escape, deactivation or a taken grab: the block returns to its times and nothing is written.
    Q_INVOKABLE void cancelResize();

    // A block of `day`'s column (ISO date) pulled far enough to move: its
    // frame and the press point in the calendar's coordinates; ignored while
    // another move exists or for a reminder without a timed due there.
    Q_INVOKABLE void beginGridMove(const QString& id, const QString& day, bool isShort, const QRectF& frame, const QPointF& point);
    // The pointer moved: the floating block follows, the time follows the
    // vertical movement by quarter hours, the column or lane day under the
    // pointer becomes the target, a period arrow turns the page.
    Q_INVOKABLE void updateGridMove(const QPointF& point);
    // Released: a lane day makes the reminder date-only on it, a day
    // column gives it the landing's times, anything else flies the block home.
    Q_INVOKABLE void finishGridMove();
    // Escape, deactivation or a taken grab: released over nothing.
    Q_INVOKABLE void cancelGridMove();

    // The day of the all-day lane above the grid under `point`, if any.
    [[nodiscard]] std::optional<LocalDate> laneDayUnderGrid(const QPointF& point) const;
    // Where a block of these times stands in `day`'s column, at the
    // column's full width; none while that column is not on screen.
    [[nodiscard]] std::optional<QRectF> gridBlockFrame(const QDateTime& start, const QDateTime& due, const LocalDate& day) const;

    [[nodiscard]] QVariantMap card() const;
    [[nodiscard]] QVariantMap block() const;
    // The animation the card's last change named.
    [[nodiscard]] QString animation() const { return m_animation; }

    // The card centred on `point`, kept inside `bounds` when it fits, centred when larger; unchanged for empty bounds.
    [[nodiscard]] static QPointF clamped(const QPointF& point, const QSizeF& size, const QSizeF& bounds);

signals:
    void controllerChanged();
    void metricsChanged();
    void cardChanged();
    void blockChanged();

private:
    struct DayPair {
        LocalDate day;
        QDateTime date;
    };
    [[nodiscard]] QList<DayPair> visibleDays() const;
    // The first of `days` whose hour-grid column is under `point` inside the grid's visible part.
    [[nodiscard]] std::optional<DayPair> gridColumnAt(const QPointF& point, const QList<DayPair>& days) const;
    void write(std::optional<ReminderFlight> flight, const QString& animation);
    // The reorder among its day's date-only reminders that a pick-up in the week sets up, if any.
    [[nodiscard]] std::optional<ReminderReorderDrag> allDayReorder(const Reminder& reminder) const;
    void storeOrder(const Reminder& reminder, const ReminderReorderDrag& moved);
    void gridHover(const DayPair& pair, const QPointF& point, ReminderFlight& flight);
    void dayHover(const std::optional<DayPair>& pair, ReminderFlight& flight);
    void finish(bool saves);
    // What every drag's end starts with, saved or not: the pending page
    // flip goes, the click guard starts and the drop cue plays.
    void noteDragEnd();
    // A drop's dates: shown at once as the reminder's landing, handed to
    // the host, and taken back 3 s on unless the store reports them first.
    void land(const ReminderID& id, const ReminderDraft& draft);
    void play(DragPianoSound::Cue cue);
    void scheduleRemoval(int generation, bool saved);
    void revertLandingIfUnsaved(const ReminderID& id, const DueLanding& landing);
    void writeMove(std::optional<GridMoveOperation> move, const QString& animation);
    void endGridMove(bool saves);
    void settleGridMove(std::optional<QRectF> frame);
    void springGridMoveHome(const GridMoveOperation& move);

    QPointer<RemindersCalendarController> m_controller;
    CuePlayer m_cue;
    double m_rowHeight = 32;
    double m_space1 = 4;
    bool m_micro = true;
    double m_volume = 0.6;
    QString m_animation = QStringLiteral("none");
    QString m_blockAnimation = QStringLiteral("none");
    std::unique_ptr<FocusTimeline::Timer> m_removal;
    std::unique_ptr<FocusTimeline::Timer> m_settle;
    std::vector<std::unique_ptr<FocusTimeline::Timer>> m_landingTimers;
};

} // namespace vantle
