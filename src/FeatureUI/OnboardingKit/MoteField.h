#pragma once

#include <QPointF>
#include <QSizeF>

namespace vantle {

// The forty motes of the backdrop: every value of a mote follows from its
// seed (its index), and where it is at a moment follows from three endless
// animations begun at seed-derived offsets: a linear rise through the whole
// area, an eased sway back and forth, an eased twinkle of its opacity.
struct MoteField {
    static constexpr int kCount = 40;

    struct Mote {
        int seed = 0;
        double depth = 0;
        double radius = 0;
        double homeX = 0;
        double swayReach = 0;
        double x = 0;
        double y = 0;
        double risePhase = 0;
        double topOpacity = 0;
        double restingOpacity = 0;
        double riseDuration = 0;
        double riseOffset = 0;
        double swayDuration = 0;
        double swayOffset = 0;
        double twinkleDuration = 0;
        double twinkleOffset = 0;
    };

    // A mote laid out over an area of `size` (the size at the last build).
    [[nodiscard]] static Mote mote(int seed, QSizeF size, double peakOpacity);

    struct Placement {
        QPointF centre;
        double opacity = 0;
    };
    // Where the mote is `seconds` after its animations began; under reduce
    // motion at its resting place and opacity, whatever the time.
    [[nodiscard]] static Placement at(const Mote& mote, QSizeF size, double seconds, bool reduceMotion);

    // The parallax shift of a mote's holder for an offset of −1 … 1 per axis:
    // the deepest motes move up to 18 points sideways and 12 up or down.
    [[nodiscard]] static QPointF parallaxShift(const Mote& mote, QPointF offset);

    // The pointer over an area of `size` as −1 … 1 per axis; (0, 0) with none.
    [[nodiscard]] static QPointF parallax(bool hasPointer, QPointF pointer, QSizeF size);

    // The standard ease-in-ease-out, cubic-bezier(0.42, 0, 0.58, 1).
    [[nodiscard]] static double easeInEaseOut(double u);
};

} // namespace vantle
