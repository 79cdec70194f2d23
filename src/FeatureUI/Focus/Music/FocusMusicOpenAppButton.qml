pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The current source's icon as a button that brings its player to the front.
PlainHandButton {
    id: root

    property string service
    property bool isWeb: false
    // The installed application's icon; empty: the drawn mark.
    property string iconSource
    property string menuTitle
    property real size: 44
    property bool isHovering: false

    objectName: "musicOpenAppButton"
    Accessible.name: qsTr("Open %1").arg(root.menuTitle)
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Open %1").arg(root.menuTitle)
    ToolTip.delay: 600

    contentItem: FocusMusicSourceIcon {
        service: root.service
        isWeb: root.isWeb
        iconSource: root.iconSource
        size: root.size
        scale: root.isHovering ? 1.06 : 1
        Behavior on scale {
            enabled: Transaction.active
            NumberAnimation {
                duration: Transaction.duration
                easing: Transaction.easing
            }
        }
        // Behind the icon's own layers, scaled with it.
        ShadowRect {
            z: -1
            anchors.fill: parent
            radius: 0.22 * root.size
            visible: root.isHovering
            color: Qt.rgba(0, 0, 0, 0.16)
            blur: 3
            offsetY: 1
        }
    }

    HoverHandler {
        onHoveredChanged: {
            const inside = hovered;
            if (Theme.motion.enableMicroAnimations)
                Transaction.animate(Theme.motion.quick, () => root.isHovering = inside);
            else
                root.isHovering = inside;
        }
    }
}
