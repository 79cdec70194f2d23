#pragma once

#include <QList>
#include <QPointF>

#include <cstdint>

namespace vantle {

// How long one confetti burst emits and how long its pieces live, in
// seconds: shorter under reduced motion.
struct ConfettiTimings {
    double lifetime = 1.7; // a piece's mean life
    double emissionWindow = 0.3; // pieces are born only within it
    [[nodiscard]] double teardown() const { return emissionWindow + lifetime; }
    [[nodiscard]] static ConfettiTimings forMotion(bool reduceMotion);
    bool operator==(const ConfettiTimings&) const = default;
};

// One piece on screen: its centre, turn (radians), size factor of the
// 6 × 10 point piece, opacity, and the index of its colour.
struct ConfettiPiece {
    QPointF centre;
    double angle = 0;
    double scale = 1;
    double opacity = 1;
    int colour = 0;
};

// One shower falling from a line 12 points above the top edge across the
// whole width: a stream of 8 pieces a second per colour during the emission
// window, thrown downward within a 56.25° cone, falling under gravity,
// spinning and fading out over one lifetime. Worked out from the time since
// the burst began, so any frame rate draws the same shower.
class ConfettiBurst
{
public:
    static constexpr double piecesPerSecond = 8;
    static constexpr double emitterY = -12;
    static constexpr double pieceWidth = 6;
    static constexpr double pieceHeight = 10;
    static constexpr double pieceRadius = 1.5;

    ConfettiBurst(int colours, bool reduceMotion, std::uint32_t seed);

    // A short puff from one point in every direction: per colour 22 dots a
    // second for 0.12 s, thrown at 220 ± 90 points per second, pulled down
    // at 340 points per second², spinning, each fading out over 0.9 s; all
    // gone 1.02 s after the burst began. Pieces are placed relative to the
    // emitting point; `width` is not used.
    [[nodiscard]] static ConfettiBurst point(int colours, std::uint32_t seed);
    [[nodiscard]] bool isPoint() const { return m_point; }

    [[nodiscard]] const ConfettiTimings& timings() const { return m_timings; }
    [[nodiscard]] int pieceCount() const { return int(m_pieces.size()); }
    // The pieces alive `t` seconds after the burst began, for a view `width`
    // points wide; none from the teardown on.
    [[nodiscard]] QList<ConfettiPiece> piecesAt(double t, double width) const;

    // What one piece was born with: when, where along the line (0…1), its
    // velocity in points per second, spin, size and life.
    struct Birth {
        double time = 0;
        double along = 0;
        double vx = 0;
        double vy = 0;
        double spin = 0;
        double scale = 1;
        double lifetime = 1;
        int colour = 0;
    };
    [[nodiscard]] const QList<Birth>& births() const { return m_pieces; }

private:
    ConfettiBurst() = default;

    ConfettiTimings m_timings;
    bool m_point = false;
    double m_gravity = 260;
    double m_emitterY = emitterY;
    QList<Birth> m_pieces;
};

} // namespace vantle
