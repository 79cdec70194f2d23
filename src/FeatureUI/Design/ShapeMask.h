#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// A hit shape for an item's containmentMask: only points inside the shape
// take clicks and hover (a round button's corners do not).
class ShapeMask : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY changed FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)
    // Corner radius of a rounded rectangle (clamped to half the shorter side).
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed FINAL)

public:
    enum class Shape { Rectangle, RoundedRectangle, Capsule, Circle };
    Q_ENUM(Shape)

    explicit ShapeMask(QObject* parent = nullptr);

    [[nodiscard]] Shape shape() const { return m_shape; }
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] double radius() const { return m_radius; }
    void setShape(Shape shape);
    void setWidth(double width);
    void setHeight(double height);
    void setRadius(double radius);

    Q_INVOKABLE bool contains(const QPointF& point) const;

signals:
    void changed();

private:
    Shape m_shape = Shape::Rectangle;
    double m_width = 0;
    double m_height = 0;
    double m_radius = 0;
};

} // namespace vantle
