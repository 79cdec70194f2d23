#pragma once

#include "FeatureUI/Celebrations/IslandBloomModel.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Paints one layer of the island bloom over the whole canvas from its model:
// the black island with its shadow, scaled by the squash about the body's
// centre, or every bubble of the field in one pass. Repaints on each frame
// of the model.
class IslandBloomCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::IslandBloomModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(Layer part READ part WRITE setPart NOTIFY modelChanged FINAL)
    // The theme's ten palette colours, in palette order, for the bubbles.
    Q_PROPERTY(QVariantList hues READ hues WRITE setHues NOTIFY modelChanged FINAL)

public:
    enum class Layer { Island, Bubbles };
    Q_ENUM(Layer)

    explicit IslandBloomCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] IslandBloomModel* model() const { return m_model; }
    void setModel(IslandBloomModel* model);
    [[nodiscard]] Layer part() const { return m_layer; }
    void setPart(Layer layer);
    [[nodiscard]] QVariantList hues() const { return m_palette; }
    void setHues(const QVariantList& palette);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();

private:
    static void paintShadow(QPainter& painter, const QPainterPath& path, double opacity, double radius, double offset);

    QPointer<IslandBloomModel> m_model;
    Layer m_layer = Layer::Island;
    QVariantList m_palette;
};

} // namespace vantle
