pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming
import Vantle.Notch

// The compact note editor of the notes tab: one of the locked, loading,
// editable, read-only and failed appearances of the open note, as its
// controller decides. Leaving the screen writes pending changes and asks for
// a cloud sync; Ctrl+S writes at once.
Item {
    id: root

    required property NotchNotesTabModel tabModel
    required property string noteId
    property NotchPanelActions actions: null
    readonly property NotchNoteEditorController editor: controller

    // Back: the tab clears the open note, which removes this view.
    signal closeRequested()

    NotchNoteEditorController {
        id: controller
        objectName: "editorController"
        tabModel: root.tabModel
        noteId: root.noteId
        onOpenInVantleRequested: (section, selection) => {
            if (root.actions)
                root.actions.openMainWindow(section, selection)
        }
    }
    Component.onDestruction: controller.leave()

    Shortcut {
        sequence: "Ctrl+S"
        enabled: controller.appearance === "editable"
        context: Qt.WindowShortcut
        onActivated: controller.save()
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: controller.appearance === "loading"
        running: visible
    }
    EmptyStateView {
        objectName: "editorFailed"
        anchors.fill: parent
        visible: controller.appearance === "failed"
        symbol: "exclamationmark.triangle"
        message: "Couldn't load this note"
    }

    Column {
        objectName: "editorChrome"
        anchors.fill: parent
        visible: controller.appearance === "locked" || controller.appearance === "readOnly" || controller.appearance === "editable"

        NotchNoteEditorHeader {
            id: header
            width: parent.width
            title: controller.title
            onBack: root.closeRequested()
            onOpenInVantle: controller.openInVantle()
        }
        Rectangle {
            id: banner
            objectName: "changedBanner"
            visible: controller.externalChangeAvailable && controller.appearance === "editable"
            width: parent.width
            height: visible ? Math.max(bannerText.implicitHeight, reloadButton.implicitHeight) + 2 * Theme.metrics.space(1) : 0
            color: Theme.colors.surfaceMuted
            Symbol {
                id: bannerIcon
                x: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.triangle.fill"
                color: Theme.colors.warning
                pointSize: 12
            }
            Text {
                id: bannerText
                anchors.left: bannerIcon.right
                anchors.leftMargin: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: "Note changed in Notes"
                font: Theme.typography.caption
                color: Theme.colors.textPrimary
            }
            SecondaryButton {
                id: reloadButton
                objectName: "reloadButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: "Reload"
                onClicked: controller.reload()
            }
        }
        NotchNoteToolbar {
            visible: controller.appearance === "editable"
            width: parent.width
            editor: controller
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }

        // Locked.
        Item {
            visible: controller.appearance === "locked"
            width: parent.width
            height: parent.height - header.height - 1
            Column {
                anchors.centerIn: parent
                spacing: Theme.metrics.space(3)
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "lock.fill"
                    pointSize: 1.5 * Theme.metrics.iconSize
                    color: Theme.colors.textTertiary
                }
                Text {
                    objectName: "lockedText"
                    text: "This note is locked"
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                }
            }
        }

        // Read-only.
        Flickable {
            objectName: "readOnlyBody"
            visible: controller.appearance === "readOnly"
            width: parent.width
            height: visible ? parent.height - header.height - 1 : 0
            clip: true
            contentHeight: readOnlyColumn.implicitHeight + 2 * Theme.metrics.space(3)
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            Column {
                id: readOnlyColumn
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Row {
                    spacing: Theme.metrics.space(2)
                    TagChip {
                        visible: controller.isLimitedSource
                        text: "Limited Mode"
                        symbol: "lock.doc"
                        hue: "gray"
                    }
                    TagChip {
                        visible: controller.isTruncated
                        text: "Truncated"
                        symbol: "exclamationmark.triangle"
                        hue: "orange"
                    }
                }
                NoteDocumentView {
                    width: parent.width
                    document: controller.document
                    hashtags: controller.hashtags
                }
            }
        }

        // Editable.
        Flickable {
            id: scroller
            objectName: "editorScroll"
            visible: controller.appearance === "editable"
            width: parent.width
            height: visible ? parent.height - header.height - banner.height - toolbarHeight - 1 : 0
            readonly property real toolbarHeight: 34 + 2 * Theme.metrics.space(1) + 4
            clip: true
            contentHeight: editColumn.height + 2 * Theme.metrics.space(2)
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: editColumn
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(2)
                width: scroller.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)

                Column {
                    id: lines
                    objectName: "paragraphColumn"
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                    Repeater {
                        model: controller.session.rows
                        delegate: NotchNoteParagraphRow {
                            width: lines.width
                            session: controller.session
                        }
                    }
                }
                // Below the last paragraph: a tap puts the caret at the end.
                Item {
                    objectName: "tapArea"
                    width: parent.width
                    height: Math.max(60, scroller.height - lines.height - 3 * Theme.metrics.space(2))
                    HoverHandler {
                        cursorShape: Qt.IBeamCursor
                    }
                    TapHandler {
                        onTapped: controller.focusEndOfNote()
                    }
                }
            }
        }
    }
}
