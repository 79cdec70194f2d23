#pragma once

#include "CoreModels/Reminder.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

class DragFrameRegistry;
class ReminderRowReorder;
class RemindersFrameModel;

// Tearing reminder rows off the list onto a list of the lists column or
// rail. It follows the gesture of the row being dragged (the reorder's one
// drag handler reports it), decides when the row comes off, builds what the
// card carries, hands a lifted row over from the reorder, marks the list
// under the pointer and, on release, moves the carried reminders there or
// sends the card home. Only a release moves anything: a cancelled gesture
// (grab taken, window left) always sends the card home. Points are in the
// columns item. Main thread.
class ReminderTearOff : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reminders page makes its tear-off")

    // The theme's spacing steps 1, 2 and 5 and row height, set by the view.
    Q_PROPERTY(double space1 READ space1 WRITE setSpace1 NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double space2 READ space2 WRITE setSpace2 NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double space5 READ space5 WRITE setSpace5 NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double rowHeight READ rowHeight WRITE setRowHeight NOTIFY metricsChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY metricsChanged FINAL)

public:
    // A leftward drag of more than this tears a row off.
    static constexpr double kTearDistance = 56;
    static constexpr double kFallbackWidth = 280;
    static constexpr double kHandOverScale = 1.02;

    struct Host {
        // The ids that travel with the dragged row, in display order.
        std::function<QList<ReminderID>(const ReminderID& lead)> carried;
        // Moves the reminders into the list; false when nothing changed.
        std::function<bool(const QString& listID, const QList<Reminder>& reminders)> moveToList;
    };
    using CuePlayer = std::function<void(DragPianoSound::Cue cue, double volume)>;

    ReminderTearOff(
        RemindersFrameModel& frame, DragFrameRegistry& rowFrames, ReminderRowReorder& reorder, Host host, QObject* parent = nullptr);
    ~ReminderTearOff() override;

    void setCuePlayer(CuePlayer player) { m_cue = std::move(player); }

    [[nodiscard]] double space1() const { return m_space1; }
    void setSpace1(double space);
    [[nodiscard]] double space2() const { return m_space2; }
    void setSpace2(double space);
    [[nodiscard]] double space5() const { return m_space5; }
    void setSpace5(double space);
    [[nodiscard]] double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    [[nodiscard]] double volume() const { return m_volume; }
    void setVolume(double volume);

    // A change of the row's drag: the pointer, the translation since the
    // press and the pointer's velocity (points per second), all in the columns item.
    void carryToList(const Reminder& reminder, QPointF location, QPointF translation, QPointF velocity);
    // Starts carrying the reminder (and the selection it belongs to).
    void tearOff(const Reminder& reminder, QPointF location, QPointF start);
    // The gesture ended: moves the cargo into the marked list, else sends it home.
    void releaseOverLists();
    // The gesture was cancelled: the card goes home whatever lies under it.
    void cancel();

    // The accepting list under the point, the first in the lists' display
    // order when two frames hold it; none outside the lists area.
    [[nodiscard]] std::optional<QString> target(QPointF at, bool railVisible) const;
    // The lead row's frame in the columns item; none without a measured frame.
    [[nodiscard]] std::optional<QRectF> homeFrame(const ReminderID& lead) const;
    // The rubber-band of a row lifted alone, dragged `d` points leftwards.
    [[nodiscard]] static double stretch(double s, double d);

signals:
    void metricsChanged();

private:
    [[nodiscard]] ReminderListFlight* flight() const;
    [[nodiscard]] ReminderListDropTargets& targets() const;
    void play(DragPianoSound::Cue cue) const;

    RemindersFrameModel& m_frame;
    QPointer<DragFrameRegistry> m_rowFrames;
    ReminderRowReorder& m_reorder;
    Host m_host;
    CuePlayer m_cue;
    double m_space1 = 4;
    double m_space2 = 8;
    double m_space5 = 20;
    double m_rowHeight = 28;
    bool m_reduceMotion = false;
    double m_volume = 0;
    // The accepting lists of the current cargo, in display order.
    QStringList m_accepting;
};

} // namespace vantle
