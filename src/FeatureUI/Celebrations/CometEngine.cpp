/*
 * Moves the sparks a frame at a time and turns firework sparks into ring sparks. step() measures
 * elapsed time from its own previous call, so its callers must stay on one clock; gatherIntoRing()
 * only hands out targets, and the steps after it carry the sparks there.
 */
#include "FeatureUI/Celebrations/CometEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

void CometEngine::step(double now, const std::optional<QPointF>& pointer)
{
    // The first call has no previous time, so dt is 0 and it only sets the clock. A repeated or
    // earlier time returns below too, before any spark moves or is removed.
    const double previous = m_lastTime.value_or(now);
    m_lastTime = now;
    const double dt = std::min(now - previous, kMaxStep);
    if (!(dt > 0))
        return;
    const double damping = std::max(1 - 0.55 * dt, 0.0);
    for (CometParticle& p : particles) {
        QPointF v = p.velocity;
        if (p.kind == CometParticle::Kind::ring && p.ringTarget) {
            v += ((*p.ringTarget - p.position) * 42 - v * 8.5) * dt;
        } else {
            v.ry() += kGravity * dt;
            v *= damping;
            if (pointer) {
                const QPointF delta = p.position - *pointer;
                const double d2 = delta.x() * delta.x() + delta.y() * delta.y();
                // The lower bound avoids dividing by a distance near zero. The push fades outward:
                // at 65 points it is 950 * 0.5 = 475 points/s².
                if (d2 > 1 && d2 < kPushRadius * kPushRadius) {
                    const double d = std::sqrt(d2);
                    v += (delta / d) * 950 * (1 - d / kPushRadius) * dt;
                }
            }
        }
        p.velocity = v;
        p.position += v * dt;
    }
    particles.removeIf([now](const CometParticle& p) { return now - p.birth > p.lifetime; });
}

void CometEngine::gatherIntoRing(QPointF center, double radius, int count)
{
    QList<qsizetype> bursts;
    for (qsizetype i = 0; i < particles.size() && bursts.size() < count; ++i)
        if (particles[i].kind == CometParticle::Kind::burst)
            bursts.append(i);
    const qsizetype n = bursts.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Four sparks get targets to the right, below, left and above, as y grows downward.
        const double a = 2 * std::numbers::pi * double(i) / double(std::max<qsizetype>(n, 1));
        CometParticle& p = particles[bursts[i]];
        p.kind = CometParticle::Kind::ring;
        p.ringTarget = QPointF(center.x() + radius * std::cos(a), center.y() + radius * std::sin(a));
        p.lifetime = 0.85;
    }
}

} // namespace vantle
