pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming
import Vantle.Notch

// The composer of a new note: a title field and a body over the panel
// model's draft, which outlives the view. Save (Ctrl+Return) creates the
// note in the default folder; a second press while a save runs does nothing.
Item {
    id: root

    required property NotchPanelModel panelModel
    readonly property bool canSave: panelModel.canSaveNoteDraft && !saver.isSaving

    function save() {
        saver.save()
    }
    function animated(change) {
        Transaction.animate(Motion.curve(Easing.OutQuad, 0.16), change)
    }

    NotchNoteDraftSaver {
        id: saver
        panelModel: root.panelModel
    }

    Component.onCompleted: (root.panelModel.noteDraftTitle.length === 0 ? titleField : bodyEditor).forceActiveFocus()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.canSave
        context: Qt.WindowShortcut
        onActivated: root.save()
    }

    Column {
        anchors.fill: parent
        spacing: Theme.metrics.space(2)

        Item {
            id: header
            width: parent.width
            height: backGroup.implicitHeight

            NoteToolbarGroup {
                id: backGroup
                anchors.verticalCenter: parent.verticalCenter
                NotchLabeledToolbarButton {
                    objectName: "composerBack"
                    symbol: "chevron.left"
                    text: "Notes"
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "Back to notes; the draft is kept"
                    onClicked: root.animated(() => root.panelModel.isComposingNote = false)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                PlainHandButton {
                    id: discardButton
                    objectName: "composerDiscard"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.panelModel.canSaveNoteDraft
                    height: saveButton.height
                    text: "Discard"
                    font: Theme.typography.callout
                    contentItem: Text {
                        text: discardButton.text
                        textFormat: Text.PlainText
                        font: discardButton.font
                        color: Theme.colors.textSecondary
                        verticalAlignment: Text.AlignVCenter
                    }
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "Throw this draft away"
                    onClicked: root.animated(() => {
                        root.panelModel.isComposingNote = false
                        root.panelModel.noteDraftTitle = ""
                        root.panelModel.noteDraftBody = ""
                    })
                }
                PrimaryButton {
                    id: saveButton
                    objectName: "composerSave"
                    anchors.verticalCenter: parent.verticalCenter
                    // One height with the back button's group beside it.
                    height: backGroup.implicitHeight
                    text: "Save"
                    symbol: "checkmark"
                    enabled: root.canSave
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "Save to your default Notes folder (Ctrl+Return)"
                    onClicked: root.save()
                }
            }
        }

        Rectangle {
            objectName: "composerCard"
            width: parent.width
            height: parent.height - header.height - parent.spacing
            radius: Theme.metrics.cornerRadiusMedium
            color: Qt.rgba(Theme.colors.surfaceMuted.r, Theme.colors.surfaceMuted.g, Theme.colors.surfaceMuted.b,
                Theme.colors.surfaceMuted.a * 0.5)

            Column {
                anchors.fill: parent
                anchors.margins: Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)

                TextField {
                    id: titleField
                    objectName: "composerTitle"
                    width: parent.width
                    placeholderText: "Title"
                    text: root.panelModel.noteDraftTitle
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    onTextEdited: root.panelModel.noteDraftTitle = text
                    Keys.onReturnPressed: event => {
                        if (event.modifiers & Qt.ControlModifier) {
                            event.accepted = false
                            return
                        }
                        bodyEditor.forceActiveFocus()
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.colors.separator
                }
                Item {
                    width: parent.width
                    height: parent.height - titleField.height - 1 - 2 * parent.spacing

                    Text {
                        objectName: "composerPlaceholder"
                        x: 5
                        visible: root.panelModel.noteDraftBody.length === 0
                        text: "Write your note…"
                        font: Theme.typography.body
                        color: Theme.colors.textTertiary
                    }
                    Flickable {
                        anchors.fill: parent
                        contentHeight: bodyEditor.implicitHeight
                        clip: true
                        TextArea.flickable: TextArea {
                            id: bodyEditor
                            objectName: "composerBody"
                            text: root.panelModel.noteDraftBody
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font: Theme.typography.body
                            color: Theme.colors.textPrimary
                            background: null
                            padding: 0
                            leftPadding: 5
                            onTextChanged: if (text !== root.panelModel.noteDraftBody) root.panelModel.noteDraftBody = text
                        }
                    }
                }
            }
        }
    }
}
