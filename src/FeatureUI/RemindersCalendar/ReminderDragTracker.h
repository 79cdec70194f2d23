#pragma once

#include "CoreModels/LocalDate.h"
#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <limits>
#include <memory>
#include <optional>

namespace vantle {

// The geometry and timing a reminders-calendar drag measures itself against,
// one per calendar and kept across redraws. Day areas, chips, the period
// arrows and the hour grid's columns register their delegates by kind, day
// and id (and unregister on destruction); frames are computed, in the
// calendar's coordinates, only when a drag asks. Nothing here redraws the
// calendar. Times are on the monotonic timeline, so a clock set back never
// blocks clicks. Main thread only.
class ReminderDragTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reminders calendar's controller owns its tracker.")

    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY rootChanged FINAL)
    Q_PROPERTY(QSizeF bounds READ bounds WRITE setBounds NOTIFY boundsChanged FINAL)

public:
    // What a registered item is. `chevron` takes the direction (-1, 1) as its id.
    enum class Kind { Day, Slot, Card, ListCard, Chevron, GridDay, GridViewport };
    Q_ENUM(Kind)

    static constexpr qint64 distantPast = std::numeric_limits<qint64>::min() / 2;

    explicit ReminderDragTracker(std::shared_ptr<FocusTimeline> timeline, QObject* parent = nullptr);
    ~ReminderDragTracker() override;

    [[nodiscard]] QQuickItem* root() const { return m_registry.root(); }
    void setRoot(QQuickItem* root);
    [[nodiscard]] QSizeF bounds() const { return m_bounds; }
    void setBounds(QSizeF bounds);

    // `clip` cuts the frame to a scrolling viewport (month cells under the weekday row).
    Q_INVOKABLE void registerItem(
        vantle::ReminderDragTracker::Kind kind, const QVariant& day, const QString& id, QQuickItem* item, QQuickItem* clip = nullptr);
    // `day` is an ISO date ("2026-03-04") or a date, empty for the arrows and the viewport.
    // Only while `item` is still the one registered under that key.
    Q_INVOKABLE void unregisterItem(vantle::ReminderDragTracker::Kind kind, const QVariant& day, const QString& id, QQuickItem* item);

    [[nodiscard]] QMap<LocalDate, QRectF> dayFrames() const { return dated(Kind::Day); }
    [[nodiscard]] QMap<LocalDate, QRectF> slotFrames() const { return dated(Kind::Slot); }
    [[nodiscard]] QMap<LocalDate, QRectF> gridDayFrames() const { return dated(Kind::GridDay); }
    // By day, then by the reminder's calendar item identifier.
    [[nodiscard]] QMap<LocalDate, QHash<QString, QRectF>> cardFrames() const { return chips(Kind::Card); }
    [[nodiscard]] QMap<LocalDate, QHash<QString, QRectF>> listCardFrames() const { return chips(Kind::ListCard); }
    [[nodiscard]] QMap<int, QRectF> chevronFrames() const;
    [[nodiscard]] QRectF gridViewportFrame() const;
    // Forgets the registered landing slots (a drag begins).
    void clearSlots();

    // The drag's bookkeeping; `lastTime` and `lastDragEnd` on the timeline.
    QPointF lastPointer;
    qint64 lastTime = 0;
    qint64 lastDragEnd = distantPast;
    int generation = 0;
    std::optional<LocalDate> noteDay;
    int flightMinutes = 60;
    // The pending period flip; resetting it cancels the flip.
    std::unique_ptr<FocusTimeline::Timer> springTask;

    [[nodiscard]] const std::shared_ptr<FocusTimeline>& timeline() const { return m_timeline; }
    // Stamps the end of a drag now.
    void stampDragEnd();
    // Whether a drag ended 0.3 s ago or less: a click or double-click then opens or creates nothing.
    [[nodiscard]] bool justDropped() const;

    [[nodiscard]] static QString key(Kind kind, QDate day, const QString& id);

signals:
    void rootChanged();
    void boundsChanged();

private:
    [[nodiscard]] QMap<LocalDate, QRectF> dated(Kind kind) const;
    [[nodiscard]] QMap<LocalDate, QHash<QString, QRectF>> chips(Kind kind) const;

    std::shared_ptr<FocusTimeline> m_timeline;
    DragFrameRegistry m_registry;
    QSizeF m_bounds;
};

} // namespace vantle
