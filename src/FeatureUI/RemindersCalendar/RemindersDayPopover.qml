import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// Every reminder of one month day, hanging from the overflow button's
// centre. It opens while `isOpen` holds; its own dismissal closes only its
// day, and a button destroyed while open (paging, another range, fewer
// reminders) just goes: nothing reopens unasked. Its content is built by
// the popover's loader at each open, so this file is no bound-component file.
StablePopover {
    id: root

    required property RemindersCalendarController controller
    property string day
    property bool isOpen: false

    preferredEdge: PopoverPlacement.Bottom
    title: root.controller.accessibleDay(root.day)

    onIsOpenChanged: isOpen ? open() : close()
    Component.onCompleted: if (isOpen) open()
    onClosed: controller.closeDayPopover(day)

    content: EditorPopoverSurface {
        objectName: "dayPopover"
        implicitWidth: 260
        implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)

        Column {
            id: column
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: 260 - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(1)

            Text {
                objectName: "dayPopoverTitle"
                text: root.controller.accessibleDay(root.day) // qmllint disable unqualified
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: Theme.colors.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ListView {
                id: list
                objectName: "dayPopoverList"
                width: parent.width
                height: Math.min(contentHeight, 320)
                interactive: contentHeight > 320
                boundsBehavior: Flickable.StopAtBounds
                spacing: Theme.metrics.space(1)
                clip: true
                model: root.controller.dayModel(root.day) // qmllint disable unqualified
                delegate: RemindersCalendarChip {
                    required property string key
                    required property var model
                    controller: root.controller // qmllint disable unqualified
                    row: model
                    day: root.day // qmllint disable unqualified
                    chipStyle: "line"
                    showsTime: true
                    draggable: false
                    width: list.width // qmllint disable unqualified
                }
            }
        }
    }
}
