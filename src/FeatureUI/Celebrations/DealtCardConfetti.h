#pragma once

#include "FeatureUI/Design/ConfettiBurst.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The dealt card's puff of confetti from this item's centre, drawn at
// `time` seconds into the burst (negative: nothing) so the card model's
// clock, not a timer of its own, moves it. A new seed is a new burst.
class DealtCardConfetti : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged FINAL)
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY seedChanged FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)

public:
    explicit DealtCardConfetti(QQuickItem* parent = nullptr);

    [[nodiscard]] double time() const { return m_time; }
    [[nodiscard]] int seed() const { return m_seed; }
    [[nodiscard]] const QList<QColor>& colors() const { return m_colors; }
    void setTime(double time);
    void setSeed(int seed);
    void setColors(const QList<QColor>& colors);

    void paint(QPainter* painter) override;

signals:
    void timeChanged();
    void seedChanged();
    void colorsChanged();

private:
    double m_time = -1;
    int m_seed = 0;
    QList<QColor> m_colors;
    std::optional<ConfettiBurst> m_burst;
};

} // namespace vantle
