/*
 * Maps a control's state or size to the numbers its view draws, with no state of its own.
 */
#include "FeatureUI/OnboardingKit/OnboardingLooks.h"

namespace vantle {

PrimaryButtonLook OnboardingLooks::primaryButton(bool enabled, bool hovered, bool pressed, bool reduceMotion)
{
    PrimaryButtonLook look;
    // A disabled button never takes the hover flag; pressing one is refused
    // before it shows.
    hovered = hovered && enabled;
    pressed = pressed && enabled;
    // Pressing outranks hovering for the scale only: a button both hovered and pressed shrinks to
    // 0.965 and keeps the 0.55 glow.
    look.scale = pressed ? 0.965 : (hovered ? 1.02 : 1);
    look.glowOpacity = hovered ? 0.55 : 0.32;
    look.glowBlur = hovered ? 16 : 9;
    look.symbolShift = hovered && !reduceMotion ? 3 : 0;
    look.opacity = enabled ? 1 : 0.5;
    look.shimmer = enabled && !reduceMotion;
    return look;
}

TextButtonLook OnboardingLooks::textButton(bool hovered, bool pressed)
{
    return { hovered, hovered, pressed ? 0.7 : 1 };
}

BrandTileLook OnboardingLooks::brandTile(double side)
{
    BrandTileLook look;
    look.radius = 0.26 * side;
    look.padding = 0.14 * side;
    // Padding comes off both sides, so a side of 100 leaves 72 for the artwork.
    look.artwork = side - 2 * look.padding;
    look.shadowBlur = 0.18 * side;
    look.shadowOffsetY = 0.06 * side;
    return look;
}

QPointF OnboardingLooks::tiltOffset(bool hasPointer, QPointF pointer, QSizeF size, bool reduceMotion)
{
    if (!hasPointer || reduceMotion || !(size.width() > 0) || !(size.height() > 0))
        return {};
    // A pointer three quarters of the way across gives x = 0.5.
    return { (pointer.x() / size.width() - 0.5) * 2, (pointer.y() / size.height() - 0.5) * 2 };
}

double OnboardingLooks::revealDelay(int index)
{
    // Element 0 waits 0.12 s, element 3 waits 0.33 s.
    return index * 0.07 + 0.12;
}

bool OnboardingLooks::splitRowFits(double offeredWidth, double trailingWidth, double space7, double space8)
{
    // An exact fit counts as fitting.
    return 390 + space7 + trailingWidth + 2 * (space8 + 8) <= offeredWidth;
}

} // namespace vantle
