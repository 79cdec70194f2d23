import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The recorder of one hotkey: a button that shows its shortcut, or the held
// modifiers / "Press shortcut…" while it records, and a round reset button,
// enabled while recording or while a shortcut is stored. Thin over the
// model: every press goes to it.
Row {
    id: root

    property HotkeyRecorderModel model
    property string name
    property string title

    readonly property bool isRecording: root.model !== null && root.model.revision >= 0 && root.model.recording === root.name
    readonly property bool isEmpty: root.model === null || (root.model.revision >= 0 && !root.model.hasShortcut(root.name))
    readonly property string buttonText: root.model !== null && root.model.revision >= 0 ? root.model.buttonText(root.name) : ""

    spacing: Theme.metrics.space(2)

    T.AbstractButton {
        id: recorderButton
        objectName: "recorderButton"
        anchors.verticalCenter: parent.verticalCenter
        text: root.buttonText
        font: Fonts.weighted(Theme.typography.callout, root.isRecording || !root.isEmpty ? Font.DemiBold : Font.Normal)
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        topPadding: Theme.metrics.space(2) - 1
        bottomPadding: Theme.metrics.space(2) - 1
        implicitWidth: Math.max(150, implicitContentWidth) + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        // Tab reaches it and Space starts recording; while it records the keys
        // go to the model first, never to this button.
        focusPolicy: Qt.TabFocus
        Accessible.name: root.isRecording ? qsTr("Recording %1. Press a shortcut, or Escape to cancel").arg(root.title)
                                          : qsTr("Record shortcut for %1").arg(root.title)
        Accessible.description: root.model !== null && root.model.revision >= 0 && root.model.hasShortcut(root.name)
                                ? root.model.shortcutText(root.name) : qsTr("Not set")

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Text {
            text: recorderButton.text
            textFormat: Text.PlainText
            font: recorderButton.font
            color: root.isRecording ? Theme.colors.accent : (root.isEmpty ? Theme.colors.textSecondary : Theme.colors.textPrimary)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideNone
        }
        background: Rectangle {
            objectName: "recorderFill"
            radius: Theme.metrics.cornerRadiusMedium
            color: root.isRecording ? Theme.colors.accentSoft : (recorderButton.down ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated)
            border.color: root.isRecording ? Theme.colors.accent : Theme.colors.separator
            border.width: root.isRecording ? 1.5 : Theme.metrics.borderWidth
            FocusRing {
                shown: recorderButton.visualFocus
                innerRadius: parent.radius
            }
        }
        onClicked: if (root.model) root.model.toggleRecording(root.name)
    }

    CircleIconButton {
        id: resetButton
        objectName: "recorderReset"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "arrow.counterclockwise"
        diameter: 28
        focusPolicy: Qt.TabFocus
        enabled: root.isRecording || !root.isEmpty
        Accessible.name: qsTr("Reset %1").arg(root.title)
        ToolTip.text: qsTr("Reset (remove this hotkey)")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        onClicked: if (root.model) root.model.reset(root.name)
    }
}
