pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// "Focusing on": the tasks in focus, and where a dragged task is dropped.
// Empty it shows a hint (a placeholder slot while a card hovers over it),
// otherwise a list of slots up to `maxVisibleRows` high that scrolls for
// more. A card over it turns fill and border to the accent; the border is
// dashed while nothing is in focus. Its own frame is the landing target.
Item {
    id: root

    property FocusTaskBoard board
    property int maxVisibleRows: 3

    readonly property FocusDragModel drag: board ? board.drag : null
    readonly property bool over: drag !== null && drag.isOverDropZone
    readonly property bool hovering: board !== null && board.hovering
    readonly property int focusedCount: board ? board.focusedCount : 0
    readonly property real pad: Theme.metrics.space(3)
    readonly property real listHeight: board ? board.listHeight(focusedCount, hovering, maxVisibleRows, Theme.metrics.space(2)) : 0

    objectName: "focusOnZone"
    implicitHeight: zone.height

    Item {
        id: zone
        objectName: "focusOnZoneCard"
        width: Math.min(440, root.width)
        x: (root.width - width) / 2
        height: stack.implicitHeight + 2 * root.pad

        Component.onCompleted: {
            if (root.drag && root.drag.frames)
                root.drag.frames.setItem("slot", zone);
        }
        Component.onDestruction: {
            if (root.drag && root.drag.frames)
                root.drag.frames.removeItem("slot", zone);
        }
        onWidthChanged: root.reportSlot()
        onHeightChanged: root.reportSlot()

        Rectangle {
            objectName: "focusOnZoneFill"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: root.over ? Theme.colors.accentSoft : Qt.rgba(Theme.colors.surface.r, Theme.colors.surface.g, Theme.colors.surface.b, 0.35)
            Behavior on color {
                ColorAnimation {
                    duration: Motion.duration(Theme.motion.quick)
                }
            }
        }
        DashedRoundedRect {
            objectName: "focusOnZoneBorder"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            strokeColor: root.over ? Theme.colors.accent : Theme.colors.separator
            strokeWidth: root.over ? 1.5 : Theme.metrics.borderWidth
            dash: root.focusedCount === 0 ? [5, 4] : []
        }

        Column {
            id: stack
            x: root.pad
            y: root.pad
            width: parent.width - 2 * root.pad
            spacing: Theme.metrics.space(2)

            Text {
                objectName: "focusOnZoneHeading"
                text: qsTr("Focusing on")
                textFormat: Text.PlainText
                font.family: Theme.typography.caption.family
                font.pixelSize: Theme.typography.caption.pixelSize
                font.weight: Font.DemiBold
                color: Theme.colors.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
                FocusStage.staged: true
            }

            Item {
                objectName: "focusOnZoneHint"
                width: parent.width
                height: 56
                visible: root.focusedCount === 0 && !root.hovering
                FocusStage.staged: true
                Text {
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Drag a task here to focus on it")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.typography.callout
                    color: Theme.colors.textTertiary
                }
            }

            // The slot a hovering card will take, first in the list.
            Item {
                objectName: "focusOnZonePlaceholderSlot"
                width: parent.width
                height: 44
                visible: root.hovering
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Qt.rgba(Theme.colors.accentSoft.r, Theme.colors.accentSoft.g, Theme.colors.accentSoft.b, 0.4 * Theme.colors.accentSoft.a)
                }
                DashedRoundedRect {
                    objectName: "focusOnZonePlaceholder"
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    strokeColor: Theme.colors.accent
                    strokeWidth: 1.5
                    dash: [4, 3]
                }
            }

            ListView {
                id: slots
                objectName: "focusOnZoneList"
                width: parent.width
                // What the list's rows leave after the placeholder.
                height: Math.max(0, root.listHeight - (root.hovering ? 44 + Theme.metrics.space(2) : 0))
                visible: root.focusedCount > 0 && height > 0
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                spacing: Theme.metrics.space(2)
                model: root.board ? root.board.focused : null
                delegate: slotComponent
                add: Transition {
                    enabled: !Theme.motion.reduceMotion
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Motion.duration(Theme.motion.quick) }
                    NumberAnimation { property: "scale"; from: 0.85; to: 1; duration: Motion.duration(Theme.motion.quick) }
                }
                remove: Transition {
                    enabled: !Theme.motion.reduceMotion
                    NumberAnimation { property: "opacity"; to: 0; duration: Motion.duration(Theme.motion.quick) }
                    NumberAnimation { property: "scale"; to: 0.85; duration: Motion.duration(Theme.motion.quick) }
                }
                displaced: Transition {
                    NumberAnimation { property: "y"; duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
                }
                Behavior on height {
                    NumberAnimation {
                        duration: Motion.duration(Theme.motion.quick)
                        easing: Motion.easing(Theme.motion.quick)
                    }
                }
            }
        }
    }

    function reportSlot() {
        if (root.drag && root.drag.frames) {
            const frame = root.drag.frames.frame("slot");
            if (frame.width > 0)
                root.drag.slotFrame = frame;
        }
    }

    Component {
        id: slotComponent
        Rectangle {
            id: slot
            required property string key
            required property string title
            required property bool isCompleted
            objectName: "focusOnZoneSlot_" + key
            width: ListView.view ? ListView.view.width : 0
            height: 44
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.surfaceElevated
            opacity: isCompleted ? 0.55 : 1
            FocusStage.staged: true

            ThemedCheckbox {
                id: check
                x: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                isOn: slot.isCompleted
                tint: Theme.colors.accent
                accessibleName: slot.title
                onClicked: root.board.toggle(slot.key)
            }
            Text {
                x: check.x + check.width + Theme.metrics.space(2)
                width: remove.x - x - Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: slot.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Qt.font({ family: Theme.typography.body.family, pixelSize: Theme.typography.body.pixelSize, weight: Theme.typography.body.weight, strikeout: slot.isCompleted })
                color: Theme.colors.textPrimary
            }
            CircleIconButton {
                id: remove
                objectName: "focusOnZoneRemove"
                x: parent.width - width - Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                diameter: 0.65 * Theme.metrics.rowHeight
                Accessible.name: qsTr("Remove %1 from focus").arg(slot.title)
                onClicked: root.board.removeFromFocus(slot.key)
            }
        }
    }
}
