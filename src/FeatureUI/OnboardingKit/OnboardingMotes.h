#pragma once

#include "FeatureUI/OnboardingKit/MoteField.h"

#include <QAbstractAnimation>
#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The backdrop's forty motes, drawn as one vertex-coloured node. Their
// endless rise, sway and twinkle run on Qt's animation clock (so a stepped
// clock moves them), drawn at most 30 times a second; a change of colour,
// peak opacity, reduce motion or size lays them out again and restarts
// every animation from its seed offsets.
// `parallax` (−1 … 1 per axis) only shifts them. Takes no input.
class OnboardingMotes : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(double peakOpacity READ peakOpacity WRITE setPeakOpacity NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY styleChanged FINAL)
    Q_PROPERTY(QPointF parallax READ parallax WRITE setParallax NOTIFY parallaxChanged FINAL)
    // Layouts made since the item was created (a style or size change each).
    Q_PROPERTY(int builds READ builds NOTIFY built FINAL)

public:
    explicit OnboardingMotes(QQuickItem* parent = nullptr);
    ~OnboardingMotes() override;

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] double peakOpacity() const { return m_peakOpacity; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    [[nodiscard]] QPointF parallax() const { return m_parallax; }
    [[nodiscard]] int builds() const { return m_builds; }

    void setColor(const QColor& color);
    void setPeakOpacity(double opacity);
    void setReduceMotion(bool reduce);
    void setParallax(QPointF parallax);

    // Where mote `index` is drawn now (its centre, parallax included) and at
    // what opacity; tests read it.
    Q_INVOKABLE QPointF centreOf(int index) const;
    Q_INVOKABLE double opacityOf(int index) const;
    [[nodiscard]] double elapsed() const { return m_elapsed; }

signals:
    void styleChanged();
    void parallaxChanged();
    void built();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    class Clock;
    void rebuild();
    void advance(double seconds);

    QColor m_color = Qt::white;
    double m_peakOpacity = 0.3;
    bool m_reduceMotion = false;
    QPointF m_parallax;
    QSizeF m_laidOut;
    QList<MoteField::Mote> m_motes;
    static constexpr double kFrameInterval = 1.0 / 30;

    double m_elapsed = 0;
    // The elapsed time last drawn.
    double m_drawnAt = 0;
    int m_builds = 0;
    Clock* m_clock = nullptr;
};

} // namespace vantle
