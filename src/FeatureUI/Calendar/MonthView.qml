pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// The month mode of the calendar page: weekday names over six weeks of day
// cells, each with its day number, up to three event chips and a "+N more"
// line. The chips sit in one overlay keyed by chip identity, so a landing
// made inside Transaction.animate glides them between cells. Clicks, the
// drag and the span dialog go to MonthViewModel.
Item {
    id: root

    property CalendarPageModel page: null
    readonly property MonthViewModel month: MonthViewModel {
        page: root.page
        soundVolume: Theme.sounds.volume
        landingAnimation: Theme.motion.expand
    }

    // The platform's double-click interval (a click on a cell waits for it).
    readonly property int doubleClickInterval: Application.styleHints.mouseDoubleClickInterval
    readonly property real gap: Theme.metrics.borderWidth
    readonly property real space: Theme.metrics.space(1)
    readonly property real discSize: Theme.metrics.rowHeight * 0.6
    readonly property int rows: Math.max(1, root.month.rowCount)
    readonly property real cellWidth: Math.max(0, (root.width - 6 * root.gap) / 7)
    readonly property real cellHeight: Math.max(Theme.metrics.rowHeight * 3, (scroller.height - (root.rows - 1) * root.gap) / root.rows)
    readonly property real chipHeight: chipProbe.implicitHeight

    // A chip drag in progress: its text and the cell under the pointer.
    property string dragPayload
    property string dragChip
    property int dragCell: -1
    property point dragPoint

    function cellX(cell: int): real {
        return (cell % 7) * (root.cellWidth + root.gap);
    }
    function cellY(cell: int): real {
        return Math.floor(cell / 7) * (root.cellHeight + root.gap);
    }
    function chipY(slot: int): real {
        return root.space + root.discSize + root.space + slot * (root.chipHeight + root.space);
    }
    function trackDrag(gridPoint: point) {
        root.dragPoint = gridPoint;
        root.targetCell(root.month.cellAt(gridPoint.x, gridPoint.y, root.cellWidth, root.cellHeight, root.gap));
    }
    // The cell under the pointer (-1 for none) is the one lit as the target.
    function targetCell(cell: int) {
        if (cell === root.dragCell)
            return;
        if (root.dragCell >= 0)
            root.month.dragTargetCell(root.dragCell, false);
        root.dragCell = cell;
        if (cell >= 0)
            root.month.dragTargetCell(cell, true);
    }
    function finishDrag() {
        if (root.dragPayload.length > 0)
            root.land(root.dragCell, root.dragPayload);
    }
    // The chip lands on `cell`; on none (-1) nothing is saved.
    function land(cell: int, payload: string) {
        root.forgetDrag();
        if (cell >= 0)
            root.month.dropOnCell(cell, [payload]);
        else
            root.month.cancelDrag();
    }
    // Escape, another window, a lost grab: nothing is saved.
    function cancelDrag() {
        if (root.dragPayload.length === 0)
            return;
        root.forgetDrag();
        root.month.cancelDrag();
    }
    function forgetDrag() {
        root.dragPayload = "";
        root.dragChip = "";
        root.dragCell = -1;
    }

    EventBlockView {
        id: chipProbe
        visible: false
        timeline: false
        look: ({ title: "Ag", timeText: "Ag" })
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.separator
        radius: Theme.metrics.cornerRadiusMedium
    }

    Column {
        anchors.fill: parent
        spacing: root.gap

        Rectangle {
            id: header
            objectName: "monthWeekdayHeader"
            width: parent.width
            height: headerRow.implicitHeight + 2 * root.space
            color: Theme.colors.surfaceMuted
            Row {
                id: headerRow
                y: root.space
                spacing: root.gap
                Repeater {
                    model: root.month.weekdayNames
                    delegate: Text {
                        required property string modelData
                        width: root.cellWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "monthScroller"
            width: parent.width
            height: Math.max(0, root.height - header.height - root.gap)
            contentWidth: width
            contentHeight: grid.height
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            interactive: root.dragPayload.length === 0
            clip: true

            Item {
                id: grid
                objectName: "monthGrid"
                width: scroller.width
                height: root.month.rowCount > 0 ? root.month.rowCount * root.cellHeight + (root.month.rowCount - 1) * root.gap : 0
                // The month's events are one Tab stop: the arrows go from
                // event to event, Return shows the event's details.
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Events")

                RowCursor {
                    id: chipsCursor
                    view: grid
                    count: monthChips.count
                }

                Repeater {
                    model: root.month.cells
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        required property int dayNumber
                        required property bool inMonth
                        required property bool isToday
                        required property string overflowText
                        required property string accessibleName
                        required property int chipCount

                        objectName: "monthCell" + index
                        x: root.cellX(index)
                        y: root.cellY(index)
                        width: root.cellWidth
                        height: root.cellHeight
                        color: cell.inMonth ? Theme.colors.surface
                            : Qt.rgba(Theme.colors.surfaceMuted.r, Theme.colors.surfaceMuted.g, Theme.colors.surfaceMuted.b, 0.5 * Theme.colors.surfaceMuted.a)
                        Accessible.role: Accessible.Cell
                        Accessible.name: cell.accessibleName

                        // A single click waits for the double-click interval
                        // so that a double-click proposes an event instead.
                        Timer {
                            id: singleClick
                            interval: root.doubleClickInterval
                            onTriggered: root.month.clickCell(cell.index)
                        }
                        TapHandler {
                            onTapped: (point, button) => {
                                if (tapCount >= 2) {
                                    singleClick.stop();
                                    root.month.doubleClickCell(cell.index);
                                } else {
                                    singleClick.restart();
                                }
                            }
                        }

                        Rectangle {
                            objectName: "dayNumber"
                            x: root.space
                            y: root.space
                            width: root.discSize
                            height: root.discSize
                            radius: width / 2
                            color: cell.isToday ? Theme.colors.accent : "transparent"
                            Text {
                                anchors.centerIn: parent
                                text: cell.dayNumber
                                textFormat: Text.PlainText
                                font.family: Theme.typography.callout.family
                                font.pointSize: Theme.typography.callout.pointSize
                                font.bold: cell.isToday
                                color: !cell.inMonth ? Theme.colors.textTertiary : (cell.isToday ? Theme.colors.accentText : Theme.colors.textPrimary)
                            }
                        }
                        // Opens the day's full list.
                        LightTextButton {
                            id: overflow
                            objectName: "overflowText"
                            visible: cell.overflowText.length > 0
                            x: root.space
                            y: root.chipY(cell.chipCount)
                            width: Math.min(implicitWidth, cell.width - 2 * root.space)
                            text: cell.overflowText
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                            elide: Text.ElideRight
                            accessibleName: cell.overflowText
                            onClicked: root.month.openDayList(cell.index)

                            // Made for the open day only: a popover per cell would
                            // make a popup for each day of the month.
                            Repeater {
                                model: root.month.expandedCell === cell.index && overflow.visible ? 1 : 0
                                delegate: MonthDayPopover {
                                    objectName: "monthDayPopoverAnchor"
                                    month: root.month
                                    cellIndex: cell.index
                                    isOpen: root.month.expandedCell === cell.index && overflow.visible
                                }
                            }
                        }

                        // Text dragged in from elsewhere reaches the same handlers.
                        DropArea {
                            anchors.fill: parent
                            onEntered: drag => {
                                if (drag.hasText)
                                    root.month.dragTargetCell(cell.index, true);
                            }
                            onExited: root.month.dragTargetCell(cell.index, false)
                            onDropped: drop => {
                                const accepted = drop.hasText && root.month.dropOnCell(cell.index, [drop.text]);
                                if (accepted)
                                    drop.acceptProposedAction();
                                else
                                    drop.accepted = false;
                            }
                        }
                    }
                }

                Repeater {
                    id: monthChips
                    objectName: "monthChips"
                    model: root.month.chips
                    delegate: EventBlockView {
                        id: chip
                        required property int index
                        required property string key
                        required property int cell
                        required property int slot
                        required look

                        objectName: "monthChip"
                        timeline: false
                        // An event the grid's keys reach, which shows its details.
                        Accessible.role: Accessible.Button
                        Accessible.focusable: true
                        RowCursor.cursor: chipsCursor
                        RowCursor.index: chip.index
                        RowCursor.onOpened: root.month.clickChip(chip.key)
                        RowCursor.onToggled: root.month.clickChip(chip.key)
                        FocusRing {
                            shown: chip.RowCursor.showsRing
                        }
                        x: root.cellX(chip.cell) + root.space
                        y: root.cellY(chip.cell) + root.chipY(chip.slot)
                        width: Math.max(0, root.cellWidth - 2 * root.space)
                        height: root.chipHeight
                        opacity: root.dragChip === chip.key ? 0.5 : 1

                        Behavior on x {
                            enabled: Transaction.active
                            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                        }
                        Behavior on y {
                            enabled: Transaction.active
                            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                        }

                        HoverHandler {
                            cursorShape: root.dragPayload.length > 0 ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        }
                        // Takes the press, so the cell underneath sees no click.
                        TapHandler {
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: (point, button) => {
                                if (tapCount === 1)
                                    root.month.clickChip(chip.key);
                            }
                            onDoubleTapped: root.month.doubleClickChip(chip.key)
                        }
                        DragHandler {
                            id: chipDrag
                            target: null
                            dragThreshold: 4
                            onActiveChanged: {
                                if (active) {
                                    root.dragChip = chip.key;
                                    root.dragPayload = root.month.pickUpChip(chip.key);
                                    root.dragCell = -1;
                                    root.trackDrag(chip.mapToItem(grid, centroid.position));
                                } else if (!root.Window.window || !root.Window.window.active) {
                                    // Another window took the focus, which also lets go of the point: no drop.
                                    root.cancelDrag();
                                } else {
                                    root.finishDrag();
                                }
                            }
                            onCentroidChanged: {
                                if (active && root.dragPayload.length > 0)
                                    root.trackDrag(chip.mapToItem(grid, centroid.position));
                            }
                            onCanceled: root.cancelDrag()
                        }
                    }
                }

                Rectangle {
                    objectName: "dropHighlight"
                    visible: root.month.dropTargetCell >= 0
                    x: root.cellX(root.month.dropTargetCell)
                    y: root.cellY(root.month.dropTargetCell)
                    width: root.cellWidth
                    height: root.cellHeight
                    color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.08)
                    border.width: 2
                    border.color: Theme.colors.accent
                }

                EventBlockView {
                    objectName: "dragPreview"
                    visible: root.dragPayload.length > 0
                    timeline: false
                    look: root.month.chipLook(root.dragChip)
                    x: root.dragPoint.x - width / 2
                    y: root.dragPoint.y - height / 2
                    width: 160
                    height: root.chipHeight
                }
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.dragPayload.length > 0
        onActivated: root.cancelDrag()
    }
    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window && !root.Window.window.active)
                root.cancelDrag();
        }
    }

    ConfirmationDialog {
        id: spanDialog
        objectName: "spanDialog"
        title: qsTr("This is a recurring event")
        buttons: [
            { text: qsTr("This Event Only"), role: "" },
            { text: qsTr("This and Future Events"), role: "" },
            { text: qsTr("Cancel"), role: "cancel" }
        ]
        onTriggered: index => root.month.chooseSpan(index)
        onDismissed: root.month.dismissSpanDialog()
    }
    Connections {
        target: root.month
        function onPendingRescheduleChanged() {
            if (root.month.hasPendingReschedule)
                spanDialog.open();
            else if (spanDialog.opened)
                spanDialog.close();
        }
    }
}
