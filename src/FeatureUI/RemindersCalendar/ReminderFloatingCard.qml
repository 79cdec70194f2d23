import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.RemindersCalendar

// The floating copy of a dragged chip or a moved hour-grid block, drawn
// above the whole calendar: centred on the drag's position, tilted, scaled
// and faded as the drag says (smaller and fainter over a period arrow), on
// the raised surface with a thin outline in the reminder's list colour and
// a shadow that drops once it is let go. Its texts show the target's dates.
// Once let go it settles into its landing frame. Takes no input (its
// checkbox only shows) and says nothing.
Item {
    id: root

    // The drag whose card this draws, or `card` set to its `block`.
    property ReminderDayDrag drag: null
    property var card: root.drag ? root.drag.card : ({})
    required property ReminderChipLooks looks

    readonly property bool present: root.card.present === true
    readonly property bool released: root.card.released === true
    // What the look is made from, apart: the card changes at every pointer
    // step, these only when the target's dates do.
    readonly property string reminderID: root.card.reminderID ?? ""
    readonly property string chipStyle: root.card.style ?? ""
    readonly property bool flag: root.card.flag === true
    readonly property string start: root.card.start ?? ""
    readonly property string due: root.card.due ?? ""
    readonly property var look: root.present ? root.looks.lookAt(root.reminderID, root.chipStyle, root.flag, root.start, root.due, root.looks.revision) : ({})
    readonly property color tint: root.look.tint ? root.look.tint : Theme.colors.accent
    readonly property bool settles: root.card.animation !== "none" && root.released
    readonly property int settleMs: root.card.settleMs ?? 380

    visible: root.present
    Accessible.ignored: true
    width: root.card.width ?? 0
    height: root.card.height ?? 0
    x: (root.card.x ?? 0) - root.width / 2
    y: (root.card.y ?? 0) - root.height / 2
    rotation: root.card.tilt ?? 0
    scale: root.card.scale ?? 1
    opacity: root.card.opacity ?? 1

    Behavior on x { enabled: root.settles; NumberAnimation { duration: root.settleMs; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }
    Behavior on y { enabled: root.settles; NumberAnimation { duration: root.settleMs; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }
    Behavior on width { enabled: root.settles; NumberAnimation { duration: root.settleMs; easing.type: Easing.OutCubic } }
    Behavior on height { enabled: root.settles; NumberAnimation { duration: root.settleMs; easing.type: Easing.OutCubic } }
    Behavior on scale { enabled: root.card.animation !== "none"; NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
    Behavior on rotation { enabled: root.card.animation !== "none"; NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    ShadowRect {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Qt.rgba(0, 0, 0, root.card.shadowOpacity ?? 0)
        blur: root.card.shadowRadius ?? 0
        offsetY: root.card.shadowOffsetY ?? 0
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Theme.colors.surfaceElevated
        border.width: Theme.metrics.borderWidth
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.6)
        antialiasing: true
    }
    // The chip's own surface: stronger and outlined in the accent while a block is carried.
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * (root.card.selected ? 0.28 : 0.14))
        border.width: root.card.selected ? 1.5 : 0
        border.color: Theme.colors.accent
        antialiasing: true
    }
    ReminderChipContent {
        anchors.fill: parent
        look: root.look
        interactive: false
    }
}
