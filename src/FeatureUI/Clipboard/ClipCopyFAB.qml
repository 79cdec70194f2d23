import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// A card's floating copy button: grows in and fades in with the hover.
PlainHandButton {
    id: root

    required property ClipActions actions
    property bool isVisible: false

    objectName: "clipCopyFAB"
    hoverEnabled: true
    implicitWidth: 46
    implicitHeight: 46
    padding: 0
    opacity: isVisible ? 1 : 0
    enabled: isVisible
    scale: !isVisible ? 0.6 : (hovered ? 1.08 : 1.0)
    Accessible.name: "Copy clip"
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }
    Behavior on opacity {
        enabled: Transaction.active
        NumberAnimation {
            duration: Transaction.duration
            easing: Transaction.easing
        }
    }
    Behavior on scale {
        enabled: Transaction.active
        NumberAnimation {
            duration: Transaction.duration
            easing: Transaction.easing
        }
    }
    background: null
    contentItem: Item {
        ShadowRect {
            anchors.fill: parent
            shape: ShadowRect.Circle
            radius: width / 2
            color: Qt.rgba(0, 0, 0, root.hovered ? 0.32 : 0.24)
            blur: root.hovered ? 12 : 8
            offsetY: root.hovered ? 6 : 4
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.colors.accent
        }
        Symbol {
            anchors.centerIn: parent
            name: "doc.on.doc.fill"
            pointSize: 17
            color: Theme.colors.accentText
        }
    }
    onClicked: root.actions.copy()
}
