import QtQuick
import Vantle.Design

// Onboarding as a modal card: 1040 × 700 at most. Neither Escape nor a click
// beside the card ends it; only its own finish and skip do.
CardHost {
    maxCardWidth: 1040
    maxCardHeight: 700
}
