#pragma once

#include "FeatureUI/Design/ConfettiBurst.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace vantle {

// A full-size confetti layer: bursts once each time `burstID` changes to a
// new identifier, never for the one it found when it was made (an overlay
// that appears after a burst does not replay it), nor for an empty one.
// Takes no pointer input, so every click reaches what lies beneath. A new
// burst removes the pieces of the one before at once. Main thread only.
class ConfettiOverlay : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    // The identifier to watch; empty for none.
    Q_PROPERTY(QString burstID READ burstID WRITE setBurstID NOTIFY burstIDChanged FINAL)
    // One stream of pieces per colour (the palette's ten hues).
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    // A burst is on screen (from its start to its teardown).
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)
    // Pieces are still being born.
    Q_PROPERTY(bool emitting READ isEmitting NOTIFY emittingChanged FINAL)
    // The bursts' random seed; unset (the default) draws a new one each time.
    // Scenes fix it so a frame mid-burst is the same on every render.
    Q_PROPERTY(QVariant seed READ seed WRITE setSeed NOTIFY seedChanged FINAL)
    // Bursts started since the overlay was made.
    Q_PROPERTY(int burstCount READ burstCount NOTIFY activeChanged FINAL)

public:
    explicit ConfettiOverlay(QQuickItem* parent = nullptr);

    [[nodiscard]] QString burstID() const { return m_burstID; }
    [[nodiscard]] const QList<QColor>& colors() const { return m_colors; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    [[nodiscard]] bool isActive() const { return m_burst.has_value(); }
    [[nodiscard]] bool isEmitting() const { return m_emitting; }
    [[nodiscard]] int burstCount() const { return m_burstCount; }
    [[nodiscard]] QVariant seed() const { return m_seed ? QVariant(*m_seed) : QVariant(); }
    // The colours of the running burst, as they were when it began.
    [[nodiscard]] const QList<QColor>& burstColors() const { return m_burstColors; }
    // The running burst (tests and the painter).
    [[nodiscard]] const std::optional<ConfettiBurst>& burst() const { return m_burst; }

    void setBurstID(const QString& id);
    void setColors(const QList<QColor>& colors);
    void setReduceMotion(bool reduce);
    void setSeed(const QVariant& seed);

    void paint(QPainter* painter) override;

    // Stops the running burst's clock and shows it `seconds` after it
    // began: a still for previews. Nothing without a burst.
    Q_INVOKABLE void holdAt(double seconds);

signals:
    void burstIDChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void seedChanged();
    void activeChanged();
    void emittingChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void start();
    void advance(double seconds);
    void tearDown();

    QString m_burstID;
    std::optional<QString> m_lastBurstID; // set once the overlay is complete
    QList<QColor> m_colors;
    QList<QColor> m_burstColors;
    std::optional<std::uint32_t> m_seed;
    bool m_reduceMotion = false;
    bool m_emitting = false;
    int m_burstCount = 0;
    double m_elapsed = 0;
    std::optional<ConfettiBurst> m_burst;
    QVariantAnimation m_clock;
};

} // namespace vantle
