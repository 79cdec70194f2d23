#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include <optional>

namespace vantle {

// One spark of the comet: shed behind its head while it flies, thrown by a
// firework burst, pulled onto the ring around the card's progress ring, or
// thrown by a click on the resting card.
struct CometParticle {
    enum class Kind { trail, burst, ring, click };

    QPointF position; // canvas coordinates
    QPointF velocity; // points per second
    double birth = 0; // seconds
    double lifetime = 0; // seconds
    QColor color;
    double radius = 0; // at birth, points
    double twinkle = 0; // flicker phase, radians
    Kind kind = Kind::trail;
    std::optional<QPointF> ringTarget;
};

// The comet's one list of sparks, moved once a frame: gravity, drag and a
// push away from the pointer, or for gathered sparks a damped spring onto
// their place on the ring; sparks past their lifetime go. A frame after a
// stall moves by 1/30 s at most, so the springs stay stable.
class CometEngine
{
public:
    static constexpr double kMaxStep = 1.0 / 30;
    static constexpr double kGravity = 640;
    static constexpr double kPushRadius = 130;

    QList<CometParticle> particles;

    void step(double now, const std::optional<QPointF>& pointer);
    // Up to `count` firework sparks, in order, become ring sparks with evenly
    // spaced targets clockwise from the right of `center`, each with 0.85 s to live.
    void gatherIntoRing(QPointF center, double radius, int count);
    [[nodiscard]] const std::optional<double>& lastTime() const { return m_lastTime; }

private:
    std::optional<double> m_lastTime;
};

} // namespace vantle
