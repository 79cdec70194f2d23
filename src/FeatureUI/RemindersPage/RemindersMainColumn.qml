pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Reminders
import Vantle.RemindersCalendar
import Vantle.RemindersPage
import Vantle.Style
import Vantle.Theming

// The main column: the header, a divider, then the body (the calendar in
// calendar mode, otherwise the multi-select tip over the rows of the page
// model in one lazy list) and, under Completed, "Show older than 90 days".
// A row's left click goes to handleRowClick with its modifiers, a right
// click opens its menu; Space and Return act on the single selection and
// otherwise pass on; the page's one Escape clears the multiple selection,
// then the single one.
Item {
    id: root

    required property RemindersFrameModel frame
    required property RemindersPageModel page
    // The calendar presentation, shown in place of the rows.
    property Component calendarView: null
    readonly property bool calendarMode: root.frame.viewMode === "calendar"
    // The bulk bar belongs to the rows.
    readonly property bool listMode: !root.calendarMode
    // A chip carried in the calendar owns Escape until it lands.
    readonly property RemindersCalendarView calendarItem: calendarSlot.item as RemindersCalendarView
    readonly property bool calendarDragging: root.calendarItem !== null && (root.calendarItem.controller.isDragging || root.calendarItem.controller.isResizing)

    objectName: "remindersMainColumn"

    RemindersMainHeader {
        id: header
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: root.width - 2 * Theme.metrics.space(4)
        height: implicitHeight
        frame: root.frame
        // Held while rows are being picked: see the header.
        holdsLayout: root.page.hasBulkSelection
    }

    Rectangle {
        id: divider
        objectName: "mainColumnDivider"
        y: header.y + header.height + Theme.metrics.space(4)
        width: root.width
        height: Theme.metrics.borderWidth
        color: Theme.colors.separator
    }

    // The body's area, between the divider and the footer.
    Item {
        id: body
        objectName: "mainColumnBody"
        y: divider.y + divider.height
        width: root.width
        height: (olderToggle.visible ? olderToggle.y : root.height) - y
    }

    Loader {
        id: calendarSlot
        objectName: "remindersCalendarSlot"
        active: root.calendarMode && root.calendarView !== null
        // Made at once, not incubated: on a software-rendered window the
        // incubator gets a few milliseconds per slow frame, so the calendar
        // took seconds to appear — longer than the brief stall it avoids.
        x: body.x
        // On a whole pixel, so the calendar's rows and their text are too.
        y: Math.round(body.y)
        width: body.width
        height: body.y + body.height - y
        sourceComponent: root.calendarView
        // The keys follow the rows into the calendar, so Space and Return act
        // on its selected chip; focus held elsewhere in the window stays.
        onLoaded: {
            if (RemindersKeys.areHere(root))
                (calendarSlot.item as Item)?.forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    ThemedTipView {
        id: tip
        objectName: "multiSelectTip"
        x: Theme.metrics.space(3)
        y: body.y + Theme.metrics.space(2)
        width: root.width - 2 * Theme.metrics.space(3)
        height: visible ? implicitHeight : 0
        tip: !root.calendarMode && root.page.rows.count >= 2 ? Tips.remindersMultiSelect : null
    }

    // The list's one reorder and the tear-off follow the theme.
    Binding { target: root.page.reorder; property: "spacing"; value: Theme.metrics.space(1) }
    Binding { target: root.page.reorder; property: "sideStretch"; value: Theme.metrics.space(2) }
    Binding { target: root.page.reorder; property: "liftInset"; value: 0 }
    Binding { target: root.page.reorder; property: "reduceMotion"; value: Theme.motion.reduceMotion }
    Binding { target: root.page.reorder; property: "volume"; value: Theme.sounds.volume }
    Binding { target: root.page.tearOff; property: "space1"; value: Theme.metrics.space(1); when: root.page.tearOff !== null }
    Binding { target: root.page.tearOff; property: "space2"; value: Theme.metrics.space(2); when: root.page.tearOff !== null }
    Binding { target: root.page.tearOff; property: "space5"; value: Theme.metrics.space(5); when: root.page.tearOff !== null }
    Binding { target: root.page.tearOff; property: "rowHeight"; value: Theme.metrics.rowHeight; when: root.page.tearOff !== null }
    Binding { target: root.page.tearOff; property: "reduceMotion"; value: Theme.motion.reduceMotion; when: root.page.tearOff !== null }
    Binding { target: root.page.tearOff; property: "volume"; value: Theme.sounds.volume; when: root.page.tearOff !== null }

    Component {
        id: chipMenuComponent
        RemindersChipMenu {}
    }
    // A calendar chip's menu, for its reminder alone.
    Connections {
        target: root.page
        function onChipMenuRequested(id: string, chip: QtObject, x: real, y: real) {
            const anchor = chip as Item;
            if (anchor)
                menus.show(chipMenuComponent.createObject(anchor, { page: root.page, reminderID: id }) as RemindersChipMenu, anchor, x, y);
        }
    }

    ListView {
        id: list
        objectName: "reminderRows"
        visible: !root.calendarMode && !root.page.showsEmptyState
        x: Theme.metrics.space(3)
        y: tip.visible ? tip.y + tip.height : body.y
        width: root.width - 2 * Theme.metrics.space(3)
        height: body.y + body.height - y - bulkArea.height
        // Rows come and go with a spring only while torn-off rows wait as ghosts.
        readonly property bool animatesRows: (root.frame.listFlight?.ghostKeys.length ?? 0) > 0 && !Theme.motion.reduceMotion
        readonly property var rowsAnimation: Motion.spring(0.34, 0.86)
        clip: true
        // The tip counts each appearance of the rows.
        onVisibleChanged: {
            if (!visible)
                return;
            Tips.remindersMultiSelect.donatePageOpened();
            if (root.calendarMode === false && RemindersKeys.areHere(root))
                list.forceActiveFocus(Qt.OtherFocusReason);
        }
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Reminders")
        spacing: Theme.metrics.space(1)
        topMargin: Theme.metrics.space(2)
        bottomMargin: Theme.metrics.space(2)
        boundsBehavior: Flickable.StopAtBounds
        // A press and drag on a row reorders or tears it off; the wheel scrolls.
        interactive: false
        model: root.page.rows
        // Selection is the page's, not the list's: no current row. A list
        // whose rows came after it was made held its first row as current,
        // and Qt 6.4 kept that row drawn over the next list's rows when
        // another list replaced them.
        currentIndex: -1

        Component.onCompleted: {
            root.page.rowFrames.root = list.contentItem;
            root.frame.listTargets.setItem("rowsOrigin", list.contentItem);
            if (visible)
                Tips.remindersMultiSelect.donatePageOpened();
        }
        Component.onDestruction: root.frame.listTargets.removeItem("rowsOrigin", list.contentItem)

        // A newly chosen list opens at its first row, not at the scroll
        // offset the last one was left at.
        Connections {
            target: root.page
            function onRowsStartedOver() {
                // Laid out first, so the top is the new rows' own.
                list.forceLayout();
                list.contentY = list.originY - list.topMargin;
            }
        }

        WheelHandler {
            onWheel: event => {
                const top = list.originY - list.topMargin;
                const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height);
                list.contentY = Math.max(top, Math.min(bottom, list.contentY - event.angleDelta.y / 2));
            }
        }

        // While torn-off rows wait as ghosts, rows come and go with a spring.
        // Otherwise a collapse or an expand fades its subtask rows and slides
        // the rows below; any other change takes no time. The list lays its
        // rows out at its next polish, after the change, so the curve stays
        // set until the animation is over.
        readonly property int rowsDuration: list.animatesRows ? Motion.duration(list.rowsAnimation) : root.rowChangeDuration
        readonly property var rowsEasing: list.animatesRows ? Motion.easing(list.rowsAnimation) : root.rowChangeEasing
        add: Transition {
            enabled: list.rowsDuration > 0
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: list.rowsDuration; easing: list.rowsEasing }
        }
        remove: Transition {
            enabled: list.rowsDuration > 0
            NumberAnimation { property: "opacity"; to: 0; duration: list.rowsDuration; easing: list.rowsEasing }
        }
        displaced: Transition {
            enabled: list.rowsDuration > 0
            NumberAnimation { properties: "x,y"; duration: list.rowsDuration; easing: list.rowsEasing }
            // A displaced row that was fading in or out ends whole.
            NumberAnimation { property: "opacity"; to: 1; duration: list.rowsDuration; easing: list.rowsEasing }
        }

        // Space and Return act on the single selection (a held Space
        // completes once); the other keys of the rows are the cursor's.
        Keys.onPressed: event => {
            if (event.modifiers === Qt.NoModifier && event.key === Qt.Key_Space)
                event.accepted = root.page.handleSpace(event.isAutoRepeat || heldKeys.pressRepeats);
            else if (event.modifiers === Qt.NoModifier && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter))
                event.accepted = root.page.handleReturn();
            else
                event.accepted = rowCursor.press(event.key, event.modifiers);
        }

        // The keyboard's current row is the page's single selection.
        RowCursor {
            id: rowCursor
            view: list
            handlesKeys: false
            count: list.count
            current: root.page.selectedRow
            pageRows: Math.floor(list.height / (Theme.metrics.rowHeight + list.spacing))
            // Only a move by the keys selects: rows coming and going leave
            // the selection alone.
            onCurrentChanged: {
                if (rowCursor.active)
                    root.page.selectRow(rowCursor.current);
            }
        }

        // A held Space completes once, also where a busy machine hands its
        // repeats over as new presses.
        KeyRepeatFilter {
            id: heldKeys
            target: list
        }

        ReminderDropSlot {
            z: -1
            reorder: root.page.reorder
        }

        delegate: ReminderReorderRow {
            id: delegate
            // The row's own copy of its values: whole while the list lets it go.
            required property var values
            required property string reminderID
            required property int index
            readonly property int depth: Number(delegate.values.depth ?? 0)
            readonly property bool ghost: Boolean(delegate.values.ghost)
            // This row's own menu is open: the row is lit.
            readonly property bool menuOpen: (root.openMenu as RemindersRowMenu)?.reminderID === delegate.reminderID
            objectName: "reminderRowItem_" + delegate.reminderID
            reorder: root.page.reorder
            width: list.width
            FocusStage.staged: true
            // Qt 6.4 pools a row that leaves through the remove transition
            // without hiding it: the pool's rows stay out of sight themselves.
            property bool pooled: false
            visible: !delegate.pooled
            ListView.onPooled: delegate.pooled = true
            ListView.onReused: {
                delegate.pooled = false;
                delegate.opacity = 1;
            }

            contentItem: Item {
                id: content
                implicitHeight: rowView.implicitHeight
                // A torn-off row waits faint; the list's transitions own the row's own opacity.
                opacity: delegate.ghost ? 0.35 : 1

                Item {
                    objectName: "indentGuide"
                    visible: delegate.depth > 0
                    width: Theme.metrics.space(5)
                    height: parent.height
                    Rectangle {
                        anchors.centerIn: parent
                        width: Theme.metrics.borderWidth
                        height: Theme.metrics.rowHeight
                        color: Theme.colors.separator
                    }
                }

                // The checkbox and chevron take their own clicks; the rest of
                // the row selects (left) or opens its menu (right). Taps give
                // way to the row's drag once the pointer moves.
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: {
                        // Space and Return reach the rows once one was clicked.
                        list.forceActiveFocus(Qt.MouseFocusReason);
                        root.page.handleRowClick(delegate.reminderID, point.modifiers);
                    }
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onPressedChanged: {
                        if (pressed)
                            root.openRowMenu(content, delegate.reminderID, point.position.x, point.position.y);
                    }
                }

                ReminderRow {
                    id: rowView
                    objectName: "reminderRow_" + delegate.reminderID
                    x: delegate.depth > 0 ? Theme.metrics.space(5) : 0
                    width: content.width - x
                    row: delegate.values
                    RowCursor.cursor: rowCursor
                    RowCursor.index: delegate.index
                    // As the row's menu deletes: after the dialog, undoable.
                    RowCursor.onDeleted: root.page.requestDelete(delegate.reminderID)
                    RowCursor.onMenuRequested: root.openRowMenu(rowView, delegate.reminderID, rowView.width / 2, rowView.height)
                    onToggle: root.page.toggleCompleted(delegate.reminderID)
                    onToggleDisclosure: root.toggleCollapsed(delegate.reminderID)
                }
                FocusRing {
                    anchors.fill: rowView
                    shown: rowView.RowCursor.showsRing
                    innerRadius: Theme.metrics.cornerRadiusMedium
                }

                ContextMenuTargetHighlight {
                    objectName: "rowMenuHighlight"
                    anchors.fill: rowView
                    z: 1
                    visible: delegate.menuOpen
                    cornerRadius: Theme.metrics.cornerRadiusMedium
                }
            }
        }
    }

    // In place of the rows once the first load found nothing to show (the
    // calendar shows even when empty); made afresh each time, so the buddy
    // starts from rest.
    Repeater {
        model: !root.calendarMode && root.page.showsEmptyState ? 1 : 0
        delegate: RemindersEmptyState {
            x: body.x
            y: body.y
            width: body.width
            height: body.height
            state: root.page.emptyState
            onAdd: root.page.addFromEmptyState()
        }
    }

    CheckBox {
        id: olderToggle
        objectName: "showOlderCompleted"
        visible: root.frame.isCompletedView
        x: Theme.metrics.space(3)
        y: root.height - height - Theme.metrics.space(3)
        text: qsTr("Show older than 90 days")
        font: Theme.typography.caption
        checked: root.frame.model.showOlderCompleted
        onToggled: root.frame.model.showOlderCompleted = olderToggle.checked
    }

    // The bulk bar under a divider while shown multi-selected reminders exist.
    Item {
        id: bulkArea
        objectName: "bulkBarArea"
        visible: root.listMode && root.page.hasBulkSelection
        y: body.y + body.height - height
        width: root.width
        height: visible ? bulkDivider.height + bulkBar.implicitHeight : 0
        Rectangle {
            id: bulkDivider
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.colors.separator
        }
        ReminderBulkBar {
            id: bulkBar
            y: bulkDivider.height
            width: parent.width
            menus: root.page.bulkMenus
        }
    }

    Shortcut {
        objectName: "remindersEscape"
        sequence: "Escape"
        enabled: root.page.hasSomethingToClear && root.openMenu === null && !root.calendarDragging && !deleteDialog.opened && !header.showListOptions
        onActivated: root.page.handleEscape()
    }

    // Animated with the quick curve only under micro-animations.
    property int rowChangeDuration: 0
    property var rowChangeEasing: Motion.easing(Theme.motion.quick)
    function toggleCollapsed(id: string) {
        if (Theme.motion.enableMicroAnimations) {
            root.rowChangeEasing = Motion.easing(Theme.motion.quick);
            root.rowChangeDuration = Motion.duration(Theme.motion.quick);
            rowChangeEnd.restart();
        }
        root.page.toggleCollapsed(id);
    }
    Timer {
        id: rowChangeEnd
        interval: root.rowChangeDuration + 100
        onTriggered: root.rowChangeDuration = 0
    }

    Component {
        id: rowMenuComponent
        RemindersRowMenu {}
    }
    readonly property Menu openMenu: menus.menu
    RemindersOpenMenu {
        id: menus
    }
    // Not as the column goes away with a menu open: the menu goes with it.
    Component.onDestruction: menus.goingAway = true
    function openRowMenu(row: Item, id: string, x: real, y: real) {
        const menu = rowMenuComponent.createObject(row, { page: root.page, reminderID: id }) as RemindersRowMenu;
        menu.toggleCollapse.connect(() => root.toggleCollapsed(id));
        menus.show(menu, row, x, y);
    }

    ConfirmationDialog {
        id: deleteDialog
        objectName: "reminderDeleteDialog"
        title: root.page.deleteTitle
        buttons: [
            { text: qsTr("Delete"), role: "destructive" },
            { text: qsTr("Cancel"), role: "cancel" }
        ]
        onTriggered: index => index === 0 ? root.page.confirmDelete() : root.page.cancelDelete()
        onDismissed: root.page.cancelDelete()
    }
    // Also when a delete was pending before the column loaded.
    function showDelete() {
        if (root.page.hasPendingDelete && !deleteDialog.opened)
            deleteDialog.open();
        else if (!root.page.hasPendingDelete && deleteDialog.opened)
            deleteDialog.close();
    }
    Component.onCompleted: root.showDelete()
    Connections {
        target: root.page
        function onPendingDeleteChanged() {
            root.showDelete();
        }
    }
}
