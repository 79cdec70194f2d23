#pragma once

namespace vantle::welcome_hero {

// The welcome hero's moving parts as functions of time alone, so a frame
// carries no state: three app icons on an ellipse in front of and behind
// the brand mark, and three rings growing out of it.

// Where orbiting icon `index` (0, 1, 2) stands at t seconds: its offset from
// the hero's centre, its scale and its stacking order (above the brand
// mark's 0.5 only near the front of the orbit).
struct OrbitPlacement {
    double x = 0;
    double y = 0;
    double scale = 1;
    double z = 0;
};

// One ring at phase 0…1: it grows from 150 to 320 points across and fades
// out as it does.
struct Ring {
    double diameter = 150;
    double opacity = 0.35;
};

inline constexpr int kOrbitCount = 3;
inline constexpr double kBrandMarkZ = 0.5;
// One ring's sweep, in seconds.
inline constexpr double kRippleCycle = 3.6;

[[nodiscard]] OrbitPlacement orbit(int index, double t);
// The orbit's time for a frame: seconds since the timeline's reference date,
// or 0 while motion is reduced.
[[nodiscard]] double orbitTime(double timelineSeconds, bool reduceMotion);
[[nodiscard]] Ring ring(double phase);
// A ring's phase at `elapsed` seconds after it started at `startPhase`.
[[nodiscard]] double ripplePhase(double startPhase, double elapsed);

} // namespace vantle::welcome_hero
