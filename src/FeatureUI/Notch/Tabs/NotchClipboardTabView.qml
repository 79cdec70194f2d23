pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Clipboard
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming
import Vantle.Notch

// The clipboard tab: a switch between the recent and the pinned clips, the
// chosen list's clip rows, and an inline question before any clip is
// deleted. A click on a row copies the clip; every delete request of a row
// opens the question instead of deleting. Escape answers "Cancel" while the
// question shows, before the panel's own Escape handling.
Item {
    id: root

    // The service container; the history is the run's one.
    property var services
    property var history: Clipboard.history
    // The clip row (its model values) waiting for the answer, or null.
    property var pendingDelete: null

    property alias list: lists.list
    readonly property bool confirming: pendingDelete !== null

    // The panel asks the tab first: true when Escape closed the question.
    function consumeEscape(): bool {
        if (!confirming)
            return false;
        pendingDelete = null;
        return true;
    }

    function requestDelete(clip) {
        Transaction.animate(Motion.curve(Easing.OutQuad, 0.16), () => root.pendingDelete = clip);
    }

    NotchClipboardList {
        id: lists
        history: root.history
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.confirming
        onActivated: root.consumeEscape()
    }

    Column {
        id: stack
        anchors.fill: parent
        spacing: Theme.metrics.space(3)

        Item {
            id: headerSlot
            width: parent.width
            height: root.confirming ? confirmation.implicitHeight : switcher.implicitHeight

            // The Notes tab's switcher: one toolbar group, a button per list.
            NoteToolbarGroup {
                id: switcher
                objectName: "listSwitcher"
                visible: !root.confirming

                Repeater {
                    model: [
                        { value: "recent", title: qsTr("Recent"), symbol: "clock", help: qsTr("Recently copied") },
                        { value: "pinned", title: qsTr("Pinned"), symbol: "pin", help: qsTr("Pinned clips") }
                    ]
                    delegate: NotchLabeledToolbarButton {
                        id: listButton
                        required property var modelData

                        objectName: "listButton-" + modelData.value
                        isOn: lists.list === modelData.value
                        text: modelData.title
                        symbol: modelData.symbol + (isOn ? ".fill" : "")
                        Accessible.name: modelData.title
                        Accessible.selected: isOn
                        QQC.ToolTip.text: modelData.help
                        QQC.ToolTip.visible: hovered
                        QQC.ToolTip.delay: 600
                        onClicked: lists.list = modelData.value
                    }
                }
            }

            Rectangle {
                id: confirmation
                objectName: "deleteConfirmation"
                visible: root.confirming
                width: parent.width
                implicitHeight: question.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
                radius: Theme.metrics.cornerRadiusMedium
                color: Theme.colors.surfaceMuted

                Row {
                    x: Theme.metrics.space(3)
                    width: parent.width - 2 * Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(2)

                    Symbol {
                        id: trash
                        anchors.verticalCenter: parent.verticalCenter
                        name: "trash"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.danger
                        Accessible.ignored: true
                    }
                    Text {
                        id: question
                        objectName: "deleteQuestion"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - trash.width - cancel.width - remove.width - 3 * parent.spacing - Theme.metrics.space(2))
                        text: root.pendingDelete && root.pendingDelete.isPinned ? qsTr("Delete this pinned clip?") : qsTr("Delete this clip?")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                        color: Theme.colors.textPrimary
                    }
                    PlainHandButton {
                        id: cancel
                        objectName: "deleteCancel"
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.name: qsTr("Cancel")
                        onClicked: root.pendingDelete = null
                        contentItem: Text {
                            text: qsTr("Cancel")
                            textFormat: Text.PlainText
                            font: Theme.typography.callout
                            color: Theme.colors.textSecondary
                        }
                    }
                    VantleProminentButton {
                        id: remove
                        objectName: "deleteConfirm"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Delete")
                        tint: Theme.colors.danger
                        small: true
                        onClicked: {
                            const clip = root.pendingDelete;
                            root.pendingDelete = null;
                            if (clip)
                                confirmDelete.removeClip(clip.id);
                        }
                    }
                }
            }
        }

        Item {
            id: content
            width: parent.width
            height: Math.max(0, stack.height - y)

            QQC.BusyIndicator {
                objectName: "clipboardProgress"
                anchors.centerIn: parent
                visible: !lists.hasLoaded
                running: visible
            }

            EmptyStateView {
                objectName: "clipboardEmpty"
                anchors.fill: parent
                visible: lists.hasLoaded && lists.rows.count === 0
                symbol: lists.list === "pinned" ? "pin" : "list.clipboard"
                message: lists.list === "pinned" ? qsTr("No pinned clips. Pin a clip to keep it here.")
                    : qsTr("Nothing copied yet. What you copy shows up here.")
            }

            ListView {
                id: clips
                objectName: "clipList"
                anchors.fill: parent
                anchors.margins: Theme.metrics.space(1)
                anchors.rightMargin: Theme.metrics.space(1) + Theme.metrics.space(2)
                visible: lists.hasLoaded && lists.rows.count > 0
                clip: true
                spacing: Theme.metrics.space(2)
                model: lists.rows
                // Rows past the edge would be made in the background, and a
                // delete that shortens the list under one being made has the
                // view cancel a row the model no longer has.
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                QQC.ScrollBar.vertical: QQC.ScrollBar { policy: QQC.ScrollBar.AsNeeded }
                // Another list starts at its top.
                Connections {
                    target: lists
                    function onListChanged() { clips.positionViewAtBeginning(); }
                }
                delegate: ClipRowView {
                    id: clipRow
                    // The row's own copy of its values: whole while the list lets it go.
                    required property var values
                    width: clips.width
                    objectName: "clipRow-" + clipRow.values.id
                    clip: clipRow.values
                    hasShadow: false
                    isSelected: false
                    actions: ClipActions {
                        history: lists.history
                        clipID: clipRow.values.id
                        clickAction: ClipActions.Copy
                        deleteOverride: () => root.requestDelete(clipRow.values)
                    }
                }
            }
        }
    }

    // The actions of the pending clip, built afresh for its confirmed delete.
    ClipActions {
        id: confirmDelete
        history: lists.history
        clickAction: ClipActions.Copy

        function removeClip(id) {
            clipID = id;
            removeNow();
        }
    }
}
