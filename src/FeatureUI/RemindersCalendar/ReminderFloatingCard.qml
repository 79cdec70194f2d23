import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.RemindersCalendar

// The card that a dragged chip lifts into, drawn above the whole calendar:
// centred on the drag's position, tilted and scaled as the drag says, on
// the raised surface with a thin outline in the reminder's list colour and
// a shadow that drops once it is released. Over a period arrow it shrinks
// and fades. Takes no input and says nothing.
Item {
    id: root

    required property ReminderDayDrag drag
    required property ReminderChipLooks looks

    readonly property var card: root.drag.card
    readonly property bool present: root.card.present === true
    readonly property bool released: root.card.released === true
    readonly property bool overArrow: root.card.overChevron === true && !root.released
    readonly property var look: root.present ? root.looks.look(root.card.reminderID, root.card.style, root.card.style === "block" ? root.card.height < Theme.metrics.rowHeight * 1.7 * 0.6 : false, root.looks.revision) : ({})
    readonly property color tint: root.look.tint ? root.look.tint : Theme.colors.accent
    readonly property bool animates: root.card.animation !== "none"
    readonly property real k: root.released ? 0.35 : 1

    visible: root.present
    enabled: false
    Accessible.ignored: true
    width: root.card.width ?? 0
    height: root.card.height ?? 0
    x: (root.card.x ?? 0) - root.width / 2
    y: (root.card.y ?? 0) - root.height / 2
    rotation: root.card.tilt ?? 0
    scale: (root.card.scale ?? 1) * (root.overArrow ? 0.8 : 1)
    opacity: (root.card.opacity ?? 1) * (root.overArrow ? 0.55 : 1)

    Behavior on x { enabled: root.animates && root.released; NumberAnimation { duration: Theme.motion.enableMicroAnimations ? 380 : 160; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }
    Behavior on y { enabled: root.animates && root.released; NumberAnimation { duration: Theme.motion.enableMicroAnimations ? 380 : 160; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }
    Behavior on scale { enabled: root.animates; NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
    Behavior on rotation { enabled: root.animates; NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    ShadowRect {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Qt.rgba(0, 0, 0, 0.35 * root.k)
        blur: 22 * root.k
        offsetY: 14 * root.k
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Theme.colors.surfaceElevated
        border.width: Theme.metrics.borderWidth
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.6)
        antialiasing: true
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.14)
    }
    ReminderChipContent {
        anchors.fill: parent
        look: root.look
    }
}
