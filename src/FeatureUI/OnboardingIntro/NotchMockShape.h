#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The demo notch's outline: a body hanging from the top edge, two small
// ears flaring out into the top edge and rounded bottom corners, all
// quadratic curves. Both radii animate (a Behavior on either), so the
// bottom corners grow with the notch as it opens.
class NotchMockShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal earRadius READ earRadius WRITE setEarRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(qreal bottomRadius READ bottomRadius WRITE setBottomRadius NOTIFY shapeChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit NotchMockShape(QQuickItem* parent = nullptr);

    // The outline in `rect`. The ears take at most a quarter of the width
    // and the height; the bottom radius at most half the body and the height
    // below the ears.
    [[nodiscard]] static QPainterPath path(const QRectF& rect, qreal earRadius, qreal bottomRadius);
    // The ear and bottom radii `path` draws with in `rect`, after clamping.
    struct Radii {
        qreal ear = 0;
        qreal bottom = 0;
    };
    [[nodiscard]] static Radii clampedRadii(const QRectF& rect, qreal earRadius, qreal bottomRadius);

    [[nodiscard]] qreal earRadius() const { return m_earRadius; }
    void setEarRadius(qreal radius);
    [[nodiscard]] qreal bottomRadius() const { return m_bottomRadius; }
    void setBottomRadius(qreal radius);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void shapeChanged();
    void colorChanged();

private:
    qreal m_earRadius = 7;
    qreal m_bottomRadius = 9;
    QColor m_color = Qt::black;
};

} // namespace vantle
