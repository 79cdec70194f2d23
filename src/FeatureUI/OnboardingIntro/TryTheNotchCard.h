#pragma once

#include <QString>

namespace vantle {

// What the notch step's "Now try the real notch" card shows for the two live
// checks. Without a notch window (a native Wayland session) nothing can
// tick, so the card says why instead of promising checks.
struct TryTheNotchCard {
    enum class Marker { pulsingDot, checkMark, emptyRing };

    QString title;
    bool showsOpenButton = false;
    // The two check rows; both hidden without a notch window.
    bool showsChecks = true;
    Marker openMarker = Marker::pulsingDot;
    Marker swipeMarker = Marker::emptyRing;
    // Both checks done: the card turns green.
    bool isComplete = false;

    [[nodiscard]] static TryTheNotchCard state(bool opened, bool swiped, bool canOpenNotch);
    [[nodiscard]] static QString markerName(Marker marker);
    // A check row's accessible label.
    [[nodiscard]] static QString checkLabel(const QString& title, bool done);
};

} // namespace vantle
