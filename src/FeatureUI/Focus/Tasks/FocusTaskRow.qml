pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Style as Style
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// One task of the card: its check box in the list's colour, the title (two
// lines at most, struck through when done) with its time when it has one,
// then the in-focus and high-priority marks. Dimmed when done, and while
// its card is lifted off it leaves a dashed outline in its place. A drag of
// 4 points lifts it; the right button opens its menu.
Item {
    id: root

    required property string key
    required property string title
    required property string listID
    required property bool isCompleted
    required property int priority
    property FocusTaskBoard board

    readonly property FocusDragModel drag: board ? board.drag : null
    readonly property bool inFlight: drag !== null && drag.flying && drag.flightKey === key
    readonly property bool inFocus: board !== null && board.focusedKeys.indexOf(key) >= 0 // qmllint disable type
    readonly property string tintText: board ? board.listColor(listID) : ""
    readonly property string time: board ? board.timeText(key) : ""
    readonly property bool reduceMotion: Theme.motion.reduceMotion
    property bool dragCancelled: false

    objectName: "focusTaskRow_" + key
    implicitHeight: body.height
    height: implicitHeight
    FocusStage.staged: true

    Accessible.role: Accessible.ListItem
    Accessible.name: root.title
    Accessible.description: root.isCompleted ? qsTr("Mark as not done") : qsTr("Mark as done")
    Accessible.onToggleAction: root.board.toggle(root.key)
    Accessible.onPressAction: menu.popup(root, 0, root.height)

    Component.onCompleted: {
        if (root.drag && root.drag.frames)
            root.drag.frames.setItem(root.drag.rowFrameKey(root.key), root);
    }
    Component.onDestruction: {
        if (root.drag && root.drag.frames)
            root.drag.frames.removeItem(root.drag.rowFrameKey(root.key), root);
    }

    Item {
        id: body
        width: parent.width
        height: Math.max(checkbox.height, texts.height) + 2 * Theme.metrics.space(2)
        opacity: root.isCompleted ? 0.55 : (root.inFlight ? 0.35 : 1)

        ThemedCheckbox {
            id: checkbox
            objectName: "focusTaskCheckbox"
            x: Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            isOn: root.isCompleted
            tint: root.tintText.length > 0 ? root.tintText : Theme.colors.textTertiary
            accessibleName: root.title
            onClicked: root.board.toggle(root.key)
        }

        Column {
            id: texts
            x: checkbox.x + checkbox.width + Theme.metrics.space(3)
            width: marks.x - x - Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(0)

            Text {
                objectName: "focusTaskTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Qt.font({ family: Theme.typography.bodyEmphasized.family, pixelSize: Theme.typography.bodyEmphasized.pixelSize, weight: Theme.typography.bodyEmphasized.weight, strikeout: root.isCompleted })
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "focusTaskTime"
                width: parent.width
                visible: root.time.length > 0
                text: root.time
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }

        Row {
            id: marks
            x: parent.width - width - Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(1)

            Symbol {
                objectName: "focusTaskInFocus"
                visible: root.inFocus
                name: "scope"
                pointSize: Theme.typography.caption.pixelSize
                color: Theme.colors.accent
                Accessible.name: qsTr("In focus")
            }
            Symbol {
                objectName: "focusTaskHighPriority"
                visible: root.priority === 3 && !root.isCompleted
                name: "exclamationmark"
                pointSize: Theme.typography.caption.pixelSize
                color: Theme.colors.danger
                Accessible.name: qsTr("High priority")
            }
        }
    }

    // The placeholder the lifted card leaves, at full strength over the dimmed row.
    DashedRoundedRect {
        objectName: "focusTaskPlaceholder"
        anchors.fill: body
        visible: root.inFlight
        radius: Theme.metrics.cornerRadiusMedium
        strokeColor: Theme.colors.separator
        strokeWidth: 1
        dash: [4, 3]
    }

    HoverHandler {
        cursorShape: root.inFlight ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }

    DragHandler {
        id: dragger
        target: null
        dragThreshold: 4
        // The list's flick never takes a drag that lifted a task.
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active) {
                root.dragCancelled = false;
                root.moved();
            } else if (!root.dragCancelled) {
                root.board.dragEnded(root.key, root.reduceMotion);
            }
        }
        onCentroidChanged: {
            if (active)
                root.moved();
        }
        onCanceled: {
            root.dragCancelled = true;
            root.board.dragCancelled(root.key, root.reduceMotion);
        }
    }

    function moved() {
        const space = root.drag && root.drag.frames ? root.drag.frames.root : null;
        if (!space || !root.board)
            return;
        const p = space.mapFromItem(null, dragger.centroid.scenePosition.x, dragger.centroid.scenePosition.y);
        root.board.dragMoved(root.key, Qt.point(p.x, p.y), root.reduceMotion);
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => menu.popup(root, eventPoint.position.x, eventPoint.position.y)
    }

    Style.Menu {
        id: menu
        objectName: "focusTaskMenu"

        Style.MenuItem {
            objectName: "focusTaskMenuToggle"
            text: root.isCompleted ? qsTr("Mark as Not Done") : qsTr("Mark as Done")
            onTriggered: root.board.toggle(root.key)
        }
        Style.MenuItem {
            objectName: "focusTaskMenuFocus"
            visible: !root.inFocus
            height: visible ? implicitHeight : 0
            text: qsTr("Focus on This")
            onTriggered: root.board.focusOn(root.key)
        }
        Style.MenuItem {
            objectName: "focusTaskMenuOpen"
            text: qsTr("Open in Reminders")
            onTriggered: root.board.open(root.key)
        }
    }
}
