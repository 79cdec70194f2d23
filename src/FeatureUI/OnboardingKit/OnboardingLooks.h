#pragma once

#include <QPointF>
#include <QSizeF>

namespace vantle {

// The onboarding primary button in one state.
struct PrimaryButtonLook {
    double scale = 1;
    double glowOpacity = 0.32;
    double glowBlur = 9;
    double symbolShift = 0;
    double opacity = 1;
    bool shimmer = true;
    bool operator==(const PrimaryButtonLook&) const = default;
};

// The quiet text button in one state.
struct TextButtonLook {
    bool primaryText = false; // else the secondary text colour
    bool capsule = false; // the muted capsule behind the label
    double opacity = 1;
    bool operator==(const TextButtonLook&) const = default;
};

// The brand tile's measures for a side.
struct BrandTileLook {
    double radius = 0;
    double padding = 0;
    double artwork = 0;
    double shadowBlur = 0;
    double shadowOffsetY = 0;
};

struct OnboardingLooks {
    // `hovered` is the button's own flag, set at enter and exit only while
    // the button is enabled.
    [[nodiscard]] static PrimaryButtonLook primaryButton(bool enabled, bool hovered, bool pressed, bool reduceMotion);
    [[nodiscard]] static TextButtonLook textButton(bool hovered, bool pressed);
    [[nodiscard]] static BrandTileLook brandTile(double side);

    // The hover tilt's pointer as −1 … 1 per axis over the element's resting
    // frame (not clamped); (0, 0) without a pointer, under reduce motion or
    // before the element has a size.
    [[nodiscard]] static QPointF tiltOffset(bool hasPointer, QPointF pointer, QSizeF size, bool reduceMotion);
    // The staggered reveal's delay of the n-th element, in seconds.
    [[nodiscard]] static double revealDelay(int index);
    // Whether the split layout's two columns fit the offered width: the text
    // column's 390 points, the gap, the illustration's ideal width and the
    // insets on both sides.
    [[nodiscard]] static bool splitRowFits(double offeredWidth, double trailingWidth, double space7, double space8);
};

} // namespace vantle
