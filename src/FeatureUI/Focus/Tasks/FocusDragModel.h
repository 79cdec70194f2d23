#pragma once

#include "CoreModels/Reminder.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class DragFrameRegistry;
class FocusSession;

// The drag of a task into focus: the floating card that follows the
// pointer, leans with its horizontal speed and grows while carried; a
// release over the drop zone appends the task to the session's focused
// tasks and lands the card in the zone with a bounce, any other release
// flies it back to its row. Each write names the animation the views should
// use for it (`animation`, a Motion spring or curve; empty for none), so
// the card's Behaviors follow the model. Timed endings act only while the
// lift that started them is the latest. Points and frames are in the focus
// page's coordinates. Main thread.
class FocusDragModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool flying READ flying NOTIFY flightChanged FINAL)
    Q_PROPERTY(QString flightKey READ flightKey NOTIFY flightChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY flightChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY flightChanged FINAL)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY flightChanged FINAL)
    // The card was let go: it lands or returns, its position animating too.
    Q_PROPERTY(bool released READ released NOTIFY flightChanged FINAL)
    Q_PROPERTY(QString listColorHex READ listColorHex NOTIFY flightChanged FINAL)
    Q_PROPERTY(QSizeF size READ size NOTIFY flightChanged FINAL)
    Q_PROPERTY(QPointF position READ position NOTIFY flightChanged FINAL)
    Q_PROPERTY(double tilt READ tilt NOTIFY flightChanged FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY flightChanged FINAL)
    Q_PROPERTY(QVariantMap animation READ animation NOTIFY flightChanged FINAL)
    Q_PROPERTY(bool isOverDropZone READ isOverDropZone NOTIFY isOverDropZoneChanged FINAL)
    Q_PROPERTY(QRectF dropZoneFrame READ dropZoneFrame WRITE setDropZoneFrame NOTIFY dropZoneFrameChanged FINAL)
    Q_PROPERTY(QRectF slotFrame READ slotFrame WRITE setSlotFrame NOTIFY slotFrameChanged FINAL)
    // Where the page's items are when asked: the rows under rowFrameKey(id),
    // the drop zone under "dropZone", the zone's card under "slot". Read at
    // every lift, update and release, so a scrolled list needs no reports;
    // an item the registry cannot place leaves the last reported frame.
    Q_PROPERTY(vantle::DragFrameRegistry* frames READ frames WRITE setFrames NOTIFY framesChanged FINAL)
    Q_MOC_INCLUDE("FeatureUI/Design/DragFrameRegistry.h")

public:
    struct Flight {
        ReminderID id;
        Reminder reminder;
        std::optional<QString> listColorHex;
        std::optional<QString> subtitle;
        QSizeF size;
        QPointF position;
        double tilt = 0;
        double scale = 1;
    };

    static constexpr double kTiltPerSpeed = 0.012; // degrees per point per second
    static constexpr double kMaxTilt = 10;
    static const QString kDropZoneKey; // "dropZone"
    static const QString kSlotKey; // "slot"
    [[nodiscard]] Q_INVOKABLE static QString rowFrameKey(const QString& id) { return QStringLiteral("row/") + id; }

    explicit FocusDragModel(std::shared_ptr<FocusTimeline> timeline = FocusTimeline::system(), QObject* parent = nullptr);
    ~FocusDragModel() override;

    [[nodiscard]] const std::optional<Flight>& flight() const { return m_flight; }
    [[nodiscard]] bool flying() const { return m_flight.has_value(); }
    [[nodiscard]] QString flightKey() const { return m_flight ? m_flight->id.calendarItemIdentifier : QString(); }
    [[nodiscard]] QString title() const { return m_flight ? m_flight->reminder.title : QString(); }
    [[nodiscard]] bool isCompleted() const { return m_flight && m_flight->reminder.isCompleted; }
    [[nodiscard]] bool released() const { return m_flight && m_released; }
    [[nodiscard]] QString subtitle() const { return m_flight ? m_flight->subtitle.value_or(QString()) : QString(); }
    [[nodiscard]] QString listColorHex() const { return m_flight ? m_flight->listColorHex.value_or(QString()) : QString(); }
    [[nodiscard]] QSizeF size() const { return m_flight ? m_flight->size : QSizeF(); }
    [[nodiscard]] QPointF position() const { return m_flight ? m_flight->position : QPointF(); }
    [[nodiscard]] double tilt() const { return m_flight ? m_flight->tilt : 0; }
    [[nodiscard]] double scale() const { return m_flight ? m_flight->scale : 1; }
    [[nodiscard]] const QVariantMap& animation() const { return m_animation; }
    [[nodiscard]] bool isOverDropZone() const { return m_isOverDropZone; }
    [[nodiscard]] QRectF dropZoneFrame() const { return m_dropZoneFrame; }
    void setDropZoneFrame(const QRectF& frame);
    [[nodiscard]] QRectF slotFrame() const { return m_slotFrame; }
    void setSlotFrame(const QRectF& frame);
    void setRowFrame(const ReminderID& id, const QRectF& frame);
    [[nodiscard]] const QHash<QString, QRectF>& rowFrames() const { return m_rowFrames; }
    // The row's frame: the registry's, else the last reported; empty when neither knows it.
    [[nodiscard]] QRectF rowFrame(const ReminderID& id) const;
    [[nodiscard]] DragFrameRegistry* frames() const;
    void setFrames(DragFrameRegistry* frames);
    [[nodiscard]] qint64 generation() const { return m_generation; }

    [[nodiscard]] bool isFlying(const ReminderID& id) const { return m_flight && m_flight->id == id; }
    void lift(const Reminder& reminder, std::optional<QString> listColorHex, std::optional<QString> subtitle, QSizeF size, QPointF point,
        bool reduceMotion);
    void update(QPointF point, bool reduceMotion);
    void release(FocusSession& session, bool reduceMotion);
    // A release that counts as outside the zone wherever the pointer was
    // (the drag lost its grab): the card flies back to its row.
    void releaseElsewhere(FocusSession& session, bool reduceMotion);
    Q_INVOKABLE void cancel();

signals:
    void flightChanged();
    void isOverDropZoneChanged();
    void dropZoneFrameChanged();
    void slotFrameChanged();
    void framesChanged();

private:
    void write(Flight flight, QVariantMap animation);
    void clearFlight();
    // The zone's and its card's frames from the registry, when it has them.
    void readFrames();
    void setOverDropZone(bool over);
    void settle(bool bounce, qint64 generation);
    void bounceBack(qint64 generation);
    void fade(qint64 generation);

    std::shared_ptr<FocusTimeline> m_timeline;
    std::optional<Flight> m_flight;
    QVariantMap m_animation;
    bool m_isOverDropZone = false;
    bool m_released = false;
    QRectF m_dropZoneFrame;
    QRectF m_slotFrame;
    QHash<QString, QRectF> m_rowFrames;
    QPointer<DragFrameRegistry> m_frames;
    QPointF m_lastPointer;
    qint64 m_lastTime = 0;
    qint64 m_generation = 0;
    // The pending endings; each checks the generation when it fires.
    std::vector<std::unique_ptr<FocusTimeline::Timer>> m_endings;
};

} // namespace vantle
