pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// The notch's card-like tile button: an elevated surface at 85 % always, a
// tint on top while hovered (0.07) or pressed (0.12), and a 0.98 scale while
// pressed. Only changes that come with the pressed state animate (the scale
// and the tint's strength, with the quick motion); hover alone shows and
// hides the tint at once. The rounded rectangle is the hit shape.
T.AbstractButton {
    id: root

    // The pressed state as drawn: follows `down` inside an animated transaction.
    property bool shownDown: false
    readonly property real tintOpacity: shownDown ? 0.12 : (hovered ? 0.07 : 0)

    padding: 0
    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    scale: shownDown ? 0.98 : 1
    containmentMask: ShapeMask {
        shape: ShapeMask.RoundedRectangle
        width: root.width
        height: root.height
        radius: Theme.metrics.cornerRadiusMedium
    }

    onDownChanged: Transaction.animate(Theme.motion.quick, () => root.shownDown = root.down)

    Behavior on scale {
        enabled: Transaction.active
        NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Item {
        Rectangle {
            objectName: "tileSurface"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.surfaceElevated
            opacity: 0.85
        }
        Rectangle {
            id: tint
            objectName: "tileTint"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.textPrimary
            opacity: root.tintOpacity
            // Animated only when the press state changed inside the transaction.
            Behavior on opacity {
                enabled: Transaction.active
                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
            }
        }
    }
}
