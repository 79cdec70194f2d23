import QtQuick
import Vantle.Theming
import Vantle.Design

// Where the dragged reminder would land on the hovered day: the chip's size
// for its style with nothing drawn but a faint fill and a dashed outline in
// the reminder's list colour. Takes no input and says nothing. It grows in
// as it is made; with `fades`, its owner keeps it and binds `shown`, and it
// only fades in and out.
Item {
    id: root

    property var look: ({})
    readonly property color tint: look.tint ? look.tint : Theme.colors.accent
    property bool fades: false
    property bool shown: false

    implicitWidth: sizer.implicitWidth
    implicitHeight: sizer.implicitHeight
    enabled: false
    Accessible.ignored: true
    scale: root.shown || root.fades ? 1 : 0.92
    opacity: root.shown ? 1 : 0
    Component.onCompleted: if (!root.fades) root.shown = true

    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    // Laid out, never drawn: the slot takes the chip's own size.
    ReminderChipContent {
        id: sizer
        anchors.fill: parent
        look: root.look
        visible: false
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.12)
        antialiasing: true
    }
    DashedRoundedRect {
        objectName: "landingSlotOutline"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        strokeColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.85)
        strokeWidth: 1.5
        dash: [5, 4]
    }
}
