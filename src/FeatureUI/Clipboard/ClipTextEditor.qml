pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// The sheet content that edits a text clip or types a new one; present it
// on the window's SheetHost. It closes by the close button, Escape, Cancel
// or a save that went through (`closed` is emitted each time).
ColumnLayout {
    id: root

    required property ClipboardHistory history
    // 0 types a new clip.
    property double clipID: 0
    readonly property alias model: editorModel

    signal closed()

    function close() {
        root.closed();
    }

    spacing: Theme.metrics.space(3)

    ClipTextEditorModel {
        id: editorModel
        history: root.history
        clipID: root.clipID
        onCloseRequested: root.close()
    }

    Keys.onEscapePressed: root.close()
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: editorModel.canSave
        onActivated: editorModel.save()
    }

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "clipEditorTitle"
            text: editorModel.title
            textFormat: Text.PlainText
            font: Theme.typography.title
            color: Theme.colors.textPrimary
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: Theme.metrics.space(2)
        }
        CircleIconButton {
            objectName: "clipEditorClose"
            symbol: "xmark"
            Accessible.name: "Close"
            onClicked: root.close()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 520
        Layout.minimumHeight: 320
        radius: Theme.metrics.cornerRadiusMedium
        color: Theme.colors.surfaceMuted

        ScrollView {
            anchors.fill: parent
            anchors.margins: Theme.metrics.space(2)
            visible: !editorModel.isTooLong
            TextArea {
                id: editor
                objectName: "clipEditorText"
                text: editorModel.text
                onTextChanged: editorModel.text = text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font: Theme.typography.body
                color: Theme.colors.textPrimary
                background: null
                Accessible.name: qsTr("Clip text")
                focus: true
                Keys.onEscapePressed: root.close()
                Component.onCompleted: forceActiveFocus()
            }
        }

        // A text area takes minutes to lay out megabytes of wrapped text:
        // such a clip shows its start and says why it is not edited here.
        Column {
            objectName: "clipEditorTooLong"
            anchors.fill: parent
            anchors.margins: Theme.metrics.space(2)
            spacing: Theme.metrics.space(2)
            visible: editorModel.isTooLong
            clip: true
            Text {
                objectName: "clipEditorTooLongText"
                width: parent.width
                text: editorModel.tooLongText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
            Text {
                width: parent.width
                text: editorModel.preview
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textTertiary
            }
        }
    }

    Row {
        spacing: Theme.metrics.space(1)
        Image {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: status === Image.Ready
            source: Clipboard.appIconSource(editorModel.sourceBundleID)
            sourceSize.width: 28
            sourceSize.height: 28
            Accessible.ignored: true
        }
        Text {
            objectName: "clipEditorSource"
            anchors.verticalCenter: parent.verticalCenter
            text: editorModel.sourceText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
    }

    SheetButtons {
        objectName: "clipEditorButtons"
        Layout.alignment: Qt.AlignRight
        SecondaryButton {
            objectName: "clipEditorCancel"
            text: "Cancel"
            onClicked: root.close()
        }
        SecondaryButton {
            objectName: "clipEditorDelete"
            visible: editorModel.isTooLong
            text: "Delete"
            onClicked: editorModel.deleteClip()
        }
        PrimaryButton {
            objectName: "clipEditorCopy"
            visible: editorModel.isTooLong
            text: "Copy"
            onClicked: editorModel.copyClip()
        }
        PrimaryButton {
            objectName: "clipEditorSave"
            visible: !editorModel.isTooLong
            text: "Save"
            enabled: editorModel.canSave && !editorModel.isSaving
            onClicked: editorModel.save()
        }
    }
}
