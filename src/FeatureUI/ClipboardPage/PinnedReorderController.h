#pragma once

#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/Design/DragFrameRegistry.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vantle {

// Dragging a pinned clip to a new place. At lift the clips' frames are read
// once (the slots); the order changes when the pointer enters another slot,
// and a release stores the order through the history when it differs from
// the stored one, holding it on the page until the store has it. Each drop
// takes a ticket: only the latest drop's store, ending, releases the held
// order. Points are in the clips area's coordinates. Main thread.
class PinnedReorderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::ClipboardPageModel* page READ page WRITE setPage NOTIFY pageChanged FINAL)
    Q_PROPERTY(vantle::DragFrameRegistry* frames READ frames WRITE setFrames NOTIFY pageChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY reorderChanged FINAL)
    Q_PROPERTY(double liftedID READ liftedID NOTIFY reorderChanged FINAL)
    Q_PROPERTY(bool dropping READ dropping NOTIFY reorderChanged FINAL)
    Q_PROPERTY(QPointF grab READ grab NOTIFY reorderChanged FINAL)
    Q_PROPERTY(QSizeF size READ size NOTIFY reorderChanged FINAL)
    Q_PROPERTY(QPointF location READ location NOTIFY locationChanged FINAL)

public:
    using FrameSource = std::function<QRectF(qint64 id)>;

    explicit PinnedReorderController(QObject* parent = nullptr);
    ~PinnedReorderController() override;

    [[nodiscard]] ClipboardPageModel* page() const { return m_page; }
    void setPage(ClipboardPageModel* page);
    [[nodiscard]] DragFrameRegistry* frames() const { return m_frames; }
    // Frames of the clips by the key of their id.
    void setFrames(DragFrameRegistry* frames);
    // In place of a registry (tests): the frame of a clip, empty when unmeasured.
    void setFrameSource(FrameSource source) { m_frameSource = std::move(source); }

    [[nodiscard]] bool active() const { return m_lifted.has_value(); }
    [[nodiscard]] double liftedID() const { return m_lifted ? double(*m_lifted) : 0; }
    [[nodiscard]] bool dropping() const { return m_dropping; }
    [[nodiscard]] QPointF grab() const { return m_grab; }
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] QPointF location() const { return m_location; }
    [[nodiscard]] const QList<qint64>& order() const { return m_order; }

    // A drag of the clip `id` pressed at `start`, now at `location`: lifts
    // it when none is lifted and its slot was measured, then moves it into
    // the first slot holding `location`.
    Q_INVOKABLE void drag(double id, QPointF start, QPointF location);
    // The gesture ended or was cancelled. With `animated` the lifted copy
    // glides to its slot and settle() ends the drop; otherwise it ends now.
    Q_INVOKABLE void finish(bool animated);
    // The drop's glide is over.
    Q_INVOKABLE void settle();

signals:
    void pageChanged();
    void reorderChanged();
    void locationChanged();

private:
    [[nodiscard]] QRectF frameOf(qint64 id) const;
    void setLocation(QPointF location);
    void reset();

    QPointer<ClipboardPageModel> m_page;
    QPointer<DragFrameRegistry> m_frames;
    FrameSource m_frameSource;
    std::optional<qint64> m_lifted;
    QPointF m_grab;
    QSizeF m_size;
    QPointF m_location;
    QList<qint64> m_order;
    QList<QRectF> m_slots;
    bool m_dropping = false;
    quint64 m_ticket = 0;
};

} // namespace vantle
