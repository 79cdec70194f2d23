#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class CometChoreography;

// The comet's sparks and head, added onto what lies beneath, drawn over the
// choreography's particle area (this item's place on the canvas): each
// spark flickers and shrinks as its life runs out; the head is a glow in the
// accent colour around a white core. Repaints on every frame of the model.
class CometSparks : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::CometChoreography* choreography READ choreography WRITE setChoreography NOTIFY choreographyChanged FINAL)

public:
    explicit CometSparks(QQuickItem* parent = nullptr);

    [[nodiscard]] CometChoreography* choreography() const { return m_choreography; }
    void setChoreography(CometChoreography* choreography);

    void paint(QPainter* painter) override;

signals:
    void choreographyChanged();

private:
    QPointer<CometChoreography> m_choreography;
};

} // namespace vantle
