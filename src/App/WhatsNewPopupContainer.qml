import QtQuick
import Vantle.Design

// What's New as a modal card: 640 × 620 at most. Escape dismisses it (as its
// "Continue" does); a click beside the card does nothing.
CardHost {
    id: root

    signal dismissTriggered()

    maxCardWidth: 640
    maxCardHeight: 620
    onEscapePressed: root.dismissTriggered()
}
