#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The notch silhouette, filled: four animatable numbers morph the small
// collapsed notch into the expanded panel. The body hangs from the item's top
// edge; `bodyWidth` and `bodyHeight` are its wanted size within the item.
class NotchShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double bodyWidth READ bodyWidth WRITE setBodyWidth NOTIFY bodyWidthChanged FINAL)
    Q_PROPERTY(double bodyHeight READ bodyHeight WRITE setBodyHeight NOTIFY bodyHeightChanged FINAL)
    Q_PROPERTY(double bottomCornerRadius READ bottomCornerRadius WRITE setBottomCornerRadius NOTIFY bottomCornerRadiusChanged FINAL)
    Q_PROPERTY(double earRadius READ earRadius WRITE setEarRadius NOTIFY earRadiusChanged FINAL)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged FINAL)
    // Whether this outline shapes the notch panel's window when nothing composites it.
    Q_PROPERTY(bool masksWindow READ masksWindow WRITE setMasksWindow NOTIFY masksWindowChanged FINAL)

public:
    explicit NotchShape(QQuickItem* parent = nullptr);

    [[nodiscard]] double bodyWidth() const { return m_width; }
    [[nodiscard]] double bodyHeight() const { return m_height; }
    [[nodiscard]] double bottomCornerRadius() const { return m_bottom; }
    [[nodiscard]] double earRadius() const { return m_ear; }
    [[nodiscard]] QColor fillColor() const { return m_fill; }
    [[nodiscard]] bool masksWindow() const { return m_masksWindow; }
    void setBodyWidth(double value);
    void setBodyHeight(double value);
    void setBottomCornerRadius(double value);
    void setEarRadius(double value);
    void setFillColor(const QColor& color);
    void setMasksWindow(bool masks);

    void paint(QPainter* painter) override;

signals:
    void bodyWidthChanged();
    void bodyHeightChanged();
    void bottomCornerRadiusChanged();
    void earRadiusChanged();
    void fillColorChanged();
    void masksWindowChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void changed();
    void updateMask();

    double m_width = 0;
    double m_height = 0;
    double m_bottom = 0;
    double m_ear = 0;
    QColor m_fill = Qt::black;
    bool m_masksWindow = false;
    QMetaObject::Connection m_panelResized;
};

} // namespace vantle
