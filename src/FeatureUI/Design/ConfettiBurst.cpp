/*
 * Draws every random value of a burst up front and afterwards only evaluates them: piecesAt()
 * computes each frame from the stored births and the time. The constructor and point() both walk
 * the colours in turn and take their numbers from one generator seeded by the caller. The order of
 * the draws is therefore part of the result, and adding or moving one changes the pieces after it.
 */
#include "FeatureUI/Design/ConfettiBurst.h"

#include <cmath>
#include <numbers>
#include <random>

namespace vantle {

namespace {

// Ranges are half-widths for spread(), so speeds run from 70 to 190; emissionRange alone is a full
// width.
constexpr double velocity = 130;
constexpr double velocityRange = 60;
constexpr double gravity = 260;
constexpr double spin = 3.4;
constexpr double spinRange = 5;
constexpr double scale = 0.55;
constexpr double scaleRange = 0.25;
constexpr double lifetimeRange = 0.25; // of the lifetime
constexpr double emissionRange = 5 * std::numbers::pi / 16; // the whole cone

} // namespace

ConfettiTimings ConfettiTimings::forMotion(bool reduceMotion)
{
    return reduceMotion ? ConfettiTimings { 0.5, 0.05 } : ConfettiTimings { 1.7, 0.3 };
}

ConfettiBurst::ConfettiBurst(int colours, bool reduceMotion, std::uint32_t seed)
    : m_timings(ConfettiTimings::forMotion(reduceMotion))
    , m_gravity(gravity)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto spread = [&](double middle, double range) { return middle + range * (2 * unit(random) - 1); };
    // One piece every 0.125 s: in a 0.3 s window a first birth at 0.02 is followed by 0.145 and
    // 0.27, one at 0.1 only by 0.225. The 0.05 s window of reduced motion gives a colour one piece
    // or none.
    const double interval = 1 / piecesPerSecond;
    for (int colour = 0; colour < colours; ++colour) {
        // Each colour's stream starts at its own moment within one interval,
        // so the pieces of the ten colours do not fall in step.
        for (double born = interval * unit(random); born < m_timings.emissionWindow; born += interval) {
            Birth b;
            b.time = born;
            b.along = unit(random);
            // y grows downward, so π/2 points straight down and the cone opens equally to both
            // sides.
            const double direction = std::numbers::pi / 2 + emissionRange * (unit(random) - 0.5);
            const double speed = spread(velocity, velocityRange);
            b.vx = speed * std::cos(direction);
            b.vy = speed * std::sin(direction);
            b.spin = spread(spin, spinRange);
            b.scale = std::max(0.05, spread(scale, scaleRange));
            b.lifetime = spread(m_timings.lifetime, lifetimeRange * m_timings.lifetime);
            b.colour = colour;
            m_pieces.append(b);
        }
    }
}

ConfettiBurst ConfettiBurst::point(int colours, std::uint32_t seed)
{
    constexpr double rate = 22;
    constexpr double window = 0.12;
    constexpr double lifetime = 0.9;
    // The private constructor leaves the births empty; the public one would fill in a shower.
    ConfettiBurst burst;
    burst.m_point = true;
    burst.m_gravity = 340;
    burst.m_emitterY = 0;
    // Torn down when a piece born last with the mean life has faded out.
    burst.m_timings = ConfettiTimings { lifetime, window };
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto spread = [&](double middle, double range) { return middle + range * (2 * unit(random) - 1); };
    for (int colour = 0; colour < colours; ++colour) {
        // Births 1/22 s apart give two or three dots per colour.
        for (double born = unit(random) / rate; born < window; born += 1 / rate) {
            Birth b;
            b.time = born;
            const double direction = 2 * std::numbers::pi * unit(random);
            const double speed = spread(220, 90);
            b.vx = speed * std::cos(direction);
            b.vy = speed * std::sin(direction);
            b.spin = spread(3, 4);
            b.scale = std::max(0.02, spread(0.4, 0.2));
            b.lifetime = spread(lifetime, 0.3 * lifetime);
            b.colour = colour;
            burst.m_pieces.append(b);
        }
    }
    return burst;
}

QList<ConfettiPiece> ConfettiBurst::piecesAt(double t, double width) const
{
    QList<ConfettiPiece> pieces;
    // Cuts off nothing visible: a piece is born before the window ends, so by the teardown it is
    // older than the mean life and its opacity has reached 0.
    if (t < 0 || t >= m_timings.teardown())
        return pieces;
    for (const Birth& b : m_pieces) {
        const double age = t - b.time;
        // Births are stored by colour, not by time, so an unborn piece must not end the loop.
        if (age < 0 || age >= b.lifetime)
            continue;
        ConfettiPiece p;
        const double alongX = m_point ? 0 : b.along * width;
        // With vy 130 and gravity 260, a shower piece aged 1 s is at -12 + 130 + 130 = 248.
        p.centre = QPointF(alongX + b.vx * age, m_emitterY + b.vy * age + m_gravity * age * age / 2);
        p.angle = b.spin * age;
        p.scale = b.scale;
        // Fades at one whole opacity per mean lifetime, whatever its own life.
        p.opacity = std::max(0.0, 1 - age / m_timings.lifetime);
        p.colour = b.colour;
        pieces.append(p);
    }
    return pieces;
}

} // namespace vantle
