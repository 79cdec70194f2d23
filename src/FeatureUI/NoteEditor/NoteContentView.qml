pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor

// The main window's editor of one note: the locked view, a spinner while the
// first body loads, the read-only document for bodies it cannot edit, or the
// editing surface with the banner for changes made elsewhere, the Save
// command, the paragraphs and the append row.
Item {
    id: root

    required property NoteContentController controller
    // The note's hashtags as its list row has them (the read-only view).
    property var hashtags: []

    implicitWidth: 480
    implicitHeight: 480

    Shortcut {
        sequence: "Ctrl+S"
        enabled: surface.visible && root.controller.isDirty
        onActivated: root.controller.requestSave()
    }
    // The style commands; each does nothing while no paragraph is focused.
    Shortcut {
        sequence: "Ctrl+Shift+T"
        enabled: surface.visible
        onActivated: root.controller.setStyle("title")
    }
    Shortcut {
        sequence: "Ctrl+Shift+H"
        enabled: surface.visible
        onActivated: root.controller.setStyle("heading")
    }
    Shortcut {
        sequence: "Ctrl+Shift+J"
        enabled: surface.visible
        onActivated: root.controller.setStyle("subheading")
    }
    Shortcut {
        sequence: "Ctrl+Shift+B"
        enabled: surface.visible
        onActivated: root.controller.setStyle("body")
    }
    Shortcut {
        sequence: "Ctrl+Shift+L"
        enabled: surface.visible
        onActivated: root.controller.toggleChecklist()
    }
    // Input methods take Ctrl+Shift+U, so the check command moves to K.
    Shortcut {
        sequence: "Ctrl+Shift+K"
        enabled: surface.visible
        onActivated: root.controller.toggleCheckedItem()
    }

    component ToolbarCommand: NoteToolbarButton {
        property string help
        ToolTip.text: help
        ToolTip.visible: hovered
        ToolTip.delay: 600
        Accessible.name: help
    }

    EmptyStateView {
        anchors.fill: parent
        visible: root.controller.isLocked
        symbol: "lock.fill"
        message: "This note is locked"
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: !root.controller.isLocked && root.controller.isLoading
        running: visible
    }

    EmptyStateView {
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && !root.controller.hasContent
        symbol: "exclamationmark.triangle"
        message: "Couldn't load this note"
    }

    Flickable {
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && root.controller.hasContent && !root.controller.isEditable
        contentHeight: viewer.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        NoteDocumentView {
            id: viewer
            width: parent.width
            document: visible ? root.controller.document : undefined
            hashtags: root.hashtags
        }
    }

    Column {
        id: surface
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && root.controller.hasContent && root.controller.isEditable
        spacing: 0

        Rectangle {
            objectName: "externalChangeBanner"
            visible: root.controller.externalChangeAvailable
            width: parent.width
            height: visible ? bannerRow.implicitHeight + 2 * Theme.metrics.space(2) : 0
            color: Theme.colors.surfaceMuted
            Row {
                id: bannerRow
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Symbol {
                    id: bannerSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: "exclamationmark.triangle.fill"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.warning
                }
                Text {
                    id: bannerText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Note changed in Notes"
                    font: Theme.typography.caption
                    color: Theme.colors.textPrimary
                }
                Item {
                    width: Math.max(Theme.metrics.space(2), bannerRow.width - bannerSymbol.width - bannerText.width - reload.width - 3 * bannerRow.spacing)
                    height: 1
                }
                SecondaryButton {
                    id: reload
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Reload"
                    onClicked: root.controller.reloadDroppingEdits()
                }
            }
        }

        Item {
            id: toolbarRow
            width: parent.width
            height: editingTools.implicitHeight + 2 * Theme.metrics.space(2)
            NoteToolbarGroup {
                id: editingTools
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                ToolbarCommand {
                    objectName: "checklistButton"
                    symbol: "checklist"
                    help: "Checklist (Ctrl+Shift+L)"
                    isOn: root.controller.focusedIsChecklist
                    enabled: root.controller.hasFocusedParagraph
                    onClicked: root.controller.toggleChecklist()
                }
                ToolbarCommand {
                    objectName: "tableButton"
                    symbol: "tablecells"
                    help: "Table"
                    enabled: root.controller.hasFocusedParagraph
                    onClicked: root.controller.insertTable()
                }
                ToolbarCommand {
                    objectName: "dividerButton"
                    symbol: "minus"
                    help: "Divider"
                    enabled: root.controller.hasFocusedParagraph
                    onClicked: root.controller.insertDivider()
                }
            }
            PrimaryButton {
                objectName: "saveButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                text: "Save"
                enabled: root.controller.isDirty
                onClicked: root.controller.requestSave()
            }
        }

        NoteParagraphList {
            x: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            height: parent.height - y - appendRow.height - 1
            session: root.controller.session
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }

        Row {
            id: appendRow
            objectName: "appendRow"
            width: parent.width
            padding: Theme.metrics.space(3)
            spacing: Theme.metrics.space(2)
            TextField {
                id: appendField
                objectName: "appendField"
                anchors.verticalCenter: parent.verticalCenter
                width: appendRow.width - 2 * appendRow.padding - addButton.width - appendRow.spacing
                placeholderText: "Add text to end…"
                text: root.controller.appendText
                onTextEdited: root.controller.appendText = text
            }
            SecondaryButton {
                id: addButton
                objectName: "appendButton"
                anchors.verticalCenter: parent.verticalCenter
                text: "Add"
                enabled: root.controller.appendText.length > 0
                onClicked: root.controller.appendToNote()
            }
        }
    }
}
