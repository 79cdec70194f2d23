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
// card flies home. The calendar's views register their frames with the
// controller's tracker; this reads them. Delayed steps run on the tracker's
// timeline and check the drag's generation. Main thread only.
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

public:
    using CuePlayer = std::function<void(DragPianoSound::Cue cue, double volume)>;

    static constexpr double kLiftScale = 1.06;
    static constexpr double kTiltPerSpeed = 0.012;
    static constexpr double kMaxTilt = 9;
    static constexpr qint64 kRemovalMs = 380;
    static constexpr qint64 kQuickRemovalMs = 170;
    static constexpr qint64 kLandingTimeoutMs = 3000;
    static constexpr int kShortestMinutes = 15;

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

    [[nodiscard]] QVariantMap card() const;
    // The animation the card's last change named.
    [[nodiscard]] QString animation() const { return m_animation; }

    // The card centred on `point`, kept inside `bounds` when it fits, centred when larger; unchanged for empty bounds.
    [[nodiscard]] static QPointF clamped(const QPointF& point, const QSizeF& size, const QSizeF& bounds);

signals:
    void controllerChanged();
    void metricsChanged();
    void cardChanged();

private:
    struct DayPair {
        LocalDate day;
        QDateTime date;
    };
    [[nodiscard]] QList<DayPair> visibleDays() const;
    void write(std::optional<ReminderFlight> flight, const QString& animation);
    // The reorder among its day's date-only reminders that a pick-up in the week sets up, if any.
    [[nodiscard]] std::optional<ReminderReorderDrag> allDayReorder(const Reminder& reminder) const;
    void storeOrder(const Reminder& reminder, const ReminderReorderDrag& moved);
    void gridHover(const DayPair& pair, const QPointF& point, ReminderFlight& flight);
    void dayHover(const std::optional<DayPair>& pair, ReminderFlight& flight);
    void finish(bool saves);
    void play(DragPianoSound::Cue cue);
    void scheduleRemoval(int generation, bool saved);
    void revertLandingIfUnsaved(const ReminderID& id, const DueLanding& landing);

    QPointer<RemindersCalendarController> m_controller;
    CuePlayer m_cue;
    double m_rowHeight = 32;
    double m_space1 = 4;
    bool m_micro = true;
    double m_volume = 0.6;
    QString m_animation = QStringLiteral("none");
    std::unique_ptr<FocusTimeline::Timer> m_removal;
    std::vector<std::unique_ptr<FocusTimeline::Timer>> m_landingTimers;
};

} // namespace vantle
