pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EventInspector
import Vantle.Services
import Vantle.Theming

// One event in the detail column ("column", on the glass card, as tall as
// the column) or as the event-details card ("sheet": 420 wide, as tall as
// its content up to 560, Escape closes it). A spinner until the event is
// read; then the header with the time chip and Edit, Delete and Close, the
// title, the date, time, calendar, location and web-address rows, the
// attendees, the notes, the meeting note, the linked items, Join and Open in
// Calendar. Every event text is plain: invitations are outside input.
Item {
    id: root

    property string itemKey
    property string presentation: "column"
    // Over the installed services unless a host hands in its own.
    property EventInspectorModel inspector: EventInspectorModel {}
    readonly property bool isSheet: root.presentation === "sheet"
    // As the event-details card it answers Escape itself (the window's own
    // Escape stands aside).
    readonly property bool ownsEscape: isSheet
    readonly property real inset: isSheet ? Theme.metrics.space(5) : 0
    readonly property Flickable scrollView: scroller

    objectName: "eventInspector"
    implicitWidth: isSheet ? 420 : Theme.layout.detailColumnWidth
    // The column gives the card all its height.
    implicitHeight: isSheet ? root.inspector.sheetHeight + 2 * inset : 0
    // As the card, the window's modal is the dialog a screen reader names by this.
    readonly property string sheetTitle: root.inspector.title.length > 0 ? root.inspector.title : qsTr("Event details")
    Accessible.role: Accessible.Pane

    Binding {
        target: root.inspector
        property: "itemKey"
        value: root.itemKey
    }
    Binding {
        target: root.inspector
        property: "presentation"
        value: root.presentation
    }

    // The card opens at its settled size (the model knows when the content
    // has settled) and animates only later changes.
    Binding {
        target: root.inspector
        property: "content"
        value: content
    }

    Behavior on implicitHeight {
        enabled: root.isSheet && root.inspector.sizedToEvent
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    // One window shortcut: the card's while it is up, else the column's.
    Shortcut {
        sequence: "Ctrl+E"
        enabled: root.visible && root.inspector.actionsEnabled && (root.isSheet || !Navigation.hasSheet)
        onActivated: root.inspector.edit()
    }
    Shortcut {
        sequence: "Escape"
        enabled: root.visible && root.isSheet
        onActivated: root.inspector.close()
    }
    // Delete asks to delete the event (the same question as the trash
    // button): anywhere while the card is up, from the column's own controls
    // otherwise, so a list beside it keeps its Delete.
    Shortcut {
        sequence: "Delete"
        enabled: root.visible && root.isSheet && root.inspector.actionsEnabled
        onActivated: root.inspector.requestDelete()
    }
    Keys.onDeletePressed: event => {
        event.accepted = root.inspector.actionsEnabled;
        if (event.accepted)
            root.inspector.requestDelete();
    }

    ShadowRect {
        visible: root.isSheet
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusXLarge
        color: Qt.rgba(0, 0, 0, 0.30)
        blur: 30
        offsetY: 12
    }
    Rectangle {
        id: sheetFace
        visible: root.isSheet
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusXLarge
        color: Theme.colors.background
        border.color: Theme.colors.cardBorder
        border.width: Theme.metrics.borderWidth
    }

    GlassCard {
        id: columnCard
        visible: !root.isSheet
        anchors.fill: parent
        shadow: true
    }

    Flickable {
        id: scroller
        objectName: "inspectorScroll"
        readonly property real pad: root.isSheet ? root.inset : columnCard.effectivePadding
        x: pad
        y: pad
        width: root.width - 2 * pad
        height: Math.max(0, root.height - 2 * pad)
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight
        // Bounces only when there is something to scroll.
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        EventInspectorContent {
            id: content
            width: scroller.width
            inspector: root.inspector
            viewTop: scroller.contentY
            viewHeight: scroller.height
        }
    }

    // The questions, each made the first time it is asked: most cards never
    // ask one, and a dialog is a popup with its buttons made up front.
    property var dialogs: ({})
    Component {
        id: deleteDialogComponent
        ConfirmationDialog {
            objectName: "deleteConfirmDialog"
            title: qsTr("Delete this event?")
            buttons: [
                { text: qsTr("Delete"), role: "destructive" },
                { text: qsTr("Cancel"), role: "cancel" }
            ]
            onTriggered: index => index === 0 ? root.inspector.confirmDelete() : root.inspector.dismissDelete()
            onDismissed: root.inspector.dismissDelete()
        }
    }
    Component {
        id: spanDialogComponent
        ConfirmationDialog {
            objectName: "deleteSpanDialog"
            title: qsTr("This is a recurring event")
            buttons: [
                { text: qsTr("This Event Only"), role: "" },
                { text: qsTr("This and Future Events"), role: "" },
                { text: qsTr("Cancel"), role: "cancel" }
            ]
            onTriggered: index => {
                if (index === 0)
                    root.inspector.chooseDeleteSpan("thisEvent");
                else if (index === 1)
                    root.inspector.chooseDeleteSpan("futureEvents");
                else
                    root.inspector.dismissDeleteSpan();
            }
            onDismissed: root.inspector.dismissDeleteSpan()
        }
    }
    function showDialog(name: string, component: Component, wanted: bool) {
        if (wanted && !root.dialogs[name])
            root.dialogs[name] = component.createObject(root);
        const dialog = root.dialogs[name] as ConfirmationDialog;
        if (!dialog || wanted === dialog.opened)
            return;
        if (wanted)
            dialog.open();
        else
            dialog.close();
    }
    // The dialogs show exactly while the model asks its questions.
    function showQuestions() {
        root.showDialog("delete", deleteDialogComponent, root.inspector.showDeleteConfirm);
        root.showDialog("span", spanDialogComponent, root.inspector.pendingDeleteSpan);
    }
    Component.onCompleted: root.showQuestions()
    Connections {
        target: root.inspector
        function onDeleteStateChanged() {
            root.showQuestions();
        }
    }
}
