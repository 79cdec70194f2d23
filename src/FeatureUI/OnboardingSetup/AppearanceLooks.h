#pragma once

#include <QString>

namespace vantle {

// A mode card's look by selection and hover. Colours are theme roles
// ("accent", "separator", "black"), resolved by the view.
struct ModeCardLook {
    double scale = 1;
    QString borderRole;
    double borderWidth = 1;
    QString shadowRole;
    double shadowOpacity = 0;
    double shadowRadius = 0;
    bool showsCheck = false;
    bool nameSemibold = false;

    [[nodiscard]] static ModeCardLook make(bool isSelected, bool isHovered);
};

// An accent orb's look by selection and hover; the orb's own colour is the
// accent's swatch, its ring clear until selected.
struct OrbLook {
    double scale = 1;
    double shadowOpacity = 0;
    double shadowRadius = 0;
    bool ringShown = false;
    bool showsCheck = false;
    bool nameSemibold = false;
    QString nameRole;

    [[nodiscard]] static OrbLook make(bool isSelected, bool isHovered);
};

} // namespace vantle
