pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// "Today's Tasks" on the focus page: a spinner until the first load, then
// the list (an inline add row, the rows or a calm empty state) or, without
// full access, the prompt. Rows check off, go into focus from their menu,
// open in the reminders section and drag onto the drop zone; everything
// goes through the board, the card keeps only the add row's state.
GlassCard {
    id: root

    property FocusTaskBoard board
    property bool isAdding: false
    readonly property FocusTasksModel tasks: board ? board.tasks : null
    readonly property FocusDragModel drag: board ? board.drag : null
    readonly property bool reduceMotion: Theme.motion.reduceMotion
    readonly property int taskCount: tasks ? tasks.tasks.count : 0

    // "Open Settings" while access is denied.
    signal openSettingsRequested

    objectName: "focusTasksCard"
    padding: null
    radius: null
    shadow: true

    function startAdding() {
        root.isAdding = true;
        Qt.callLater(() => { // qmllint disable type
            const field = root.addField();
            if (field)
                field.forceActiveFocus();
        });
    }
    function cancelAdding() {
        root.isAdding = false;
        root.newTitle = "";
    }
    property string newTitle
    function addField(): Item {
        return addRow.field;
    }

    Item {
        anchors.fill: parent

        CardHeader {
            id: header
            width: parent.width
            title: qsTr("Today's Tasks")

            Row {
                spacing: Theme.metrics.space(2)
                Text {
                    objectName: "focusTasksCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.taskCount > 0
                    text: qsTr("%1 of %2 done").arg(root.tasks ? root.tasks.completedCount : 0).arg(root.taskCount)
                    font.family: Theme.typography.caption.family
                    font.pixelSize: Theme.typography.caption.pixelSize
                    font.weight: Font.Medium
                    color: Theme.colors.textSecondary
                }
                CircleIconButton {
                    objectName: "focusTasksAdd"
                    symbol: "plus"
                    diameter: 0.72 * Theme.metrics.rowHeight
                    Accessible.name: qsTr("Add Task")
                    Basic.ToolTip.visible: hovered
                    Basic.ToolTip.text: qsTr("Add Task")
                    Basic.ToolTip.delay: 600
                    onClicked: root.startAdding()
                }
            }
        }

        Item {
            id: content
            y: header.height + Theme.metrics.space(3)
            width: parent.width
            height: Math.max(0, parent.height - y)

            Basic.BusyIndicator {
                objectName: "focusTasksLoading"
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: root.tasks !== null && !root.tasks.hasLoaded
                running: visible
            }

            Item {
                id: addRow
                objectName: "focusTasksAddRow"
                readonly property alias field: field
                width: parent.width
                visible: list.visible && root.isAdding
                height: rowBox.height + Theme.metrics.space(1)
                FocusStage.staged: true

                Rectangle {
                    id: rowBox
                    width: parent.width
                    height: Math.max(field.implicitHeight, cancel.height) + 2 * Theme.metrics.space(2)
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Theme.colors.surfaceElevated

                    Symbol {
                        id: dashed
                        x: Theme.metrics.space(2)
                        anchors.verticalCenter: parent.verticalCenter
                        name: "circle.dashed"
                        pointSize: 0.9 * Theme.metrics.iconSize
                        color: Theme.colors.textTertiary
                    }
                    Basic.TextField {
                        id: field
                        objectName: "focusTasksField"
                        x: dashed.x + dashed.width + Theme.metrics.space(2)
                        width: cancel.x - x - Theme.metrics.space(2)
                        anchors.verticalCenter: parent.verticalCenter
                        placeholderText: qsTr("New task")
                        placeholderTextColor: Theme.colors.textTertiary
                        font: Theme.typography.bodyEmphasized
                        color: Theme.colors.textPrimary
                        background: null
                        padding: 0
                        text: root.newTitle
                        onTextEdited: root.newTitle = text
                        onAccepted: {
                            if (root.board && root.board.submitTask(text)) {
                                root.newTitle = "";
                                forceActiveFocus();
                            }
                        }
                        Keys.onEscapePressed: event => {
                            root.cancelAdding();
                            event.accepted = true;
                        }
                    }
                    CircleIconButton {
                        id: cancel
                        objectName: "focusTasksCancelAdd"
                        x: parent.width - width - Theme.metrics.space(2)
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "xmark"
                        diameter: 0.6 * Theme.metrics.rowHeight
                        Accessible.name: qsTr("Cancel adding a task")
                        onClicked: root.cancelAdding()
                    }
                }
            }

            ListView {
                id: list
                objectName: "focusTasksList"
                y: addRow.visible ? addRow.height : 0
                width: parent.width
                height: parent.height - y
                visible: root.tasks !== null && root.tasks.hasLoaded && root.tasks.access === FocusTasksModel.FullAccess
                clip: true
                spacing: Theme.metrics.space(1)
                boundsBehavior: Flickable.StopAtBounds
                model: visible ? root.tasks.tasks : null
                delegate: FocusTaskRow {
                    width: ListView.view.width
                    board: root.board
                }
                add: Transition {
                    enabled: !root.reduceMotion
                    NumberAnimation {
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: Motion.duration(Theme.motion.quick)
                    }
                }
                displaced: Transition {
                    NumberAnimation {
                        property: "y"
                        duration: Motion.duration(Theme.motion.quick)
                        easing: Motion.easing(Theme.motion.quick)
                    }
                }
            }

            EmptyStateView {
                objectName: "focusTasksEmpty"
                anchors.fill: parent
                visible: list.visible && root.taskCount === 0 && !root.isAdding
                symbol: "checkmark.circle"
                message: qsTr("Nothing due today.\nEnjoy the calm.")
            }

            Column {
                objectName: "focusTasksAccess"
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.metrics.space(3)
                visible: root.tasks !== null && root.tasks.hasLoaded && root.tasks.access !== FocusTasksModel.FullAccess

                EmptyStateView {
                    width: parent.width
                    height: Math.min(160, implicitHeight)
                    symbol: "checklist"
                    message: qsTr("Allow Reminders access to see what's due today.")
                }
                PrimaryButton {
                    objectName: "focusTasksAllow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.tasks !== null && root.tasks.access === FocusTasksModel.NotDetermined
                    text: qsTr("Allow Access")
                    onClicked: root.tasks.askForAccess()
                }
                SecondaryButton {
                    objectName: "focusTasksOpenSettings"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.tasks !== null && root.tasks.access !== FocusTasksModel.NotDetermined
                    text: qsTr("Open Settings")
                    onClicked: root.openSettingsRequested()
                }
            }
        }
    }
}
