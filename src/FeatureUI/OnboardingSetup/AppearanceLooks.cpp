/*
 * Maps selection and hover to the complete set of values a view needs, without keeping state. In
 * both looks hover alone sets the scale, while selection alone sets the check mark and the name's
 * weight.
 */
#include "FeatureUI/OnboardingSetup/AppearanceLooks.h"

namespace vantle {

ModeCardLook ModeCardLook::make(bool isSelected, bool isHovered)
{
    ModeCardLook look;
    look.scale = isHovered ? 1.04 : 1.0;
    look.borderRole = isSelected ? QStringLiteral("accent") : QStringLiteral("separator");
    look.borderWidth = isSelected ? 3 : 1;
    // Selection decides the shadow before hover is considered, so hovering a selected card changes
    // only its scale.
    if (isSelected) {
        look.shadowRole = QStringLiteral("accent");
        look.shadowOpacity = 0.35;
        look.shadowRadius = 12;
    } else {
        look.shadowRole = QStringLiteral("black");
        look.shadowOpacity = isHovered ? 0.18 : 0.08;
        look.shadowRadius = isHovered ? 12 : 4;
    }
    look.showsCheck = isSelected;
    look.nameSemibold = isSelected;
    return look;
}

OrbLook OrbLook::make(bool isSelected, bool isHovered)
{
    OrbLook look;
    look.scale = isHovered ? 1.12 : 1.0;
    // Either state gives the same stronger shadow; only the ring, check and name tell a selected
    // orb from a hovered one.
    const bool lifted = isSelected || isHovered;
    look.shadowOpacity = lifted ? 0.6 : 0.25;
    look.shadowRadius = lifted ? 10 : 4;
    look.ringShown = isSelected;
    look.showsCheck = isSelected;
    look.nameSemibold = isSelected;
    look.nameRole = isSelected ? QStringLiteral("textPrimary") : QStringLiteral("textSecondary");
    return look;
}

} // namespace vantle
