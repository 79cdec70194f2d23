#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// A popover's body: a rounded rectangle with an arrow on one edge, filled
// and outlined as one shape. The body is the item's rectangle less the
// arrow's depth on the arrow's edge.
class PopoverBackground : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    // PopoverPlacement.Edge: the side of the anchor the popover is on.
    Q_PROPERTY(int edge READ edge WRITE setEdge NOTIFY changed FINAL)
    Q_PROPERTY(double arrowOffset READ arrowOffset WRITE setArrowOffset NOTIFY changed FINAL)
    Q_PROPERTY(double arrowSize READ arrowSize WRITE setArrowSize NOTIFY changed FINAL)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed FINAL)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed FINAL)

public:
    explicit PopoverBackground(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    [[nodiscard]] int edge() const { return m_edge; }
    [[nodiscard]] double arrowOffset() const { return m_arrowOffset; }
    [[nodiscard]] double arrowSize() const { return m_arrowSize; }
    [[nodiscard]] double radius() const { return m_radius; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    [[nodiscard]] double borderWidth() const { return m_borderWidth; }
    void setEdge(int edge);
    void setArrowOffset(double offset);
    void setArrowSize(double size);
    void setRadius(double radius);
    void setColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setBorderWidth(double width);

signals:
    void changed();

private:
    template<class T> void assign(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
        update();
    }

    int m_edge = 1;
    double m_arrowOffset = 0;
    double m_arrowSize = 8;
    double m_radius = 10;
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
};

} // namespace vantle
