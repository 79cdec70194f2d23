#pragma once

#include "FeatureUI/OnboardingKit/DriftingMeshModel.h"
#include "FeatureUI/OnboardingKit/TimelineDriver.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The drifting mesh drawn as one vertex-coloured triangle grid, moved at most
// 15 times a second by its timeline; under reduce motion it shows its
// arrangement at t = 0 and nothing runs. Decorative: takes no input.
class DriftingMesh : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pink READ pink WRITE setPink NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor teal READ teal WRITE setTeal NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    // The timeline time drawn (0 under reduce motion).
    Q_PROPERTY(double time READ time NOTIFY timeChanged FINAL)

public:
    explicit DriftingMesh(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor accent() const { return m_colors.accent; }
    [[nodiscard]] QColor pink() const { return m_colors.pink; }
    [[nodiscard]] QColor teal() const { return m_colors.teal; }
    [[nodiscard]] bool dark() const { return m_colors.dark; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    [[nodiscard]] double time() const { return m_reduceMotion ? 0 : m_timeline.time(); }

    void setAccent(const QColor& color);
    void setPink(const QColor& color);
    void setTeal(const QColor& color);
    void setDark(bool dark);
    void setReduceMotion(bool reduce);

    // Grid steps per patch: (2 × steps + 1)² vertices.
    static constexpr int kSteps = 12;

signals:
    void colorsChanged();
    void reduceMotionChanged();
    void timeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override
    {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        update();
    }

private:
    DriftingMeshModel::Colors m_colors;
    bool m_reduceMotion = false;
    TimelineDriver m_timeline;
};

} // namespace vantle
