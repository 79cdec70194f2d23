import QtQuick
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// Every event of one month day, hanging from the cell's "+N more". It opens
// while `isOpen` holds; its own dismissal closes only its day. A click on an
// event shows its details, a double click opens it in the editor. Its
// content is built by the popover's loader at each open.
StablePopover {
    id: root

    required property MonthViewModel month
    property int cellIndex: -1
    property bool isOpen: false

    preferredEdge: PopoverPlacement.Bottom
    title: root.month.dayListTitle(root.cellIndex)

    onIsOpenChanged: isOpen ? open() : close()
    Component.onCompleted: if (isOpen) open()
    onClosed: month.closeDayList(cellIndex)

    content: EditorPopoverSurface {
        objectName: "monthDayPopover"
        implicitWidth: 260
        implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)

        Column {
            id: column
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: 260 - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(1)

            Text {
                objectName: "monthDayPopoverTitle"
                text: root.month.dayListTitle(root.cellIndex) // qmllint disable unqualified
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: Theme.colors.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ListView {
                id: list
                objectName: "monthDayPopoverList"
                width: parent.width
                height: Math.min(contentHeight, 320)
                interactive: contentHeight > 320
                boundsBehavior: Flickable.StopAtBounds
                spacing: Theme.metrics.space(1)
                clip: true
                model: root.month.dayList(root.cellIndex) // qmllint disable unqualified
                delegate: EventBlockView {
                    id: block
                    required property var modelData
                    objectName: "monthDayPopoverEvent"
                    width: list.width // qmllint disable unqualified
                    timeline: false
                    look: block.modelData.look
                    Accessible.role: Accessible.Button
                    Accessible.name: block.modelData.accessibleName

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: (point, button) => {
                            if (tapCount >= 2)
                                root.month.doubleClickListedEvent(block.modelData.storageKey); // qmllint disable unqualified
                            else
                                root.month.clickListedEvent(block.modelData.storageKey); // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
