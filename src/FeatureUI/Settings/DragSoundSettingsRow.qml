import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The drag-sounds row: a preview of the cues (disabled while the sounds are
// off) and the switch, bound both ways to `isOn` through toggled(on).
SettingsRow {
    id: root

    property bool isOn: true

    signal toggled(bool on)

    label: "Drag sounds"
    description: "Piano notes as you pick up an event or reminder, move it to another day or past another reminder, and drop it."

    Row {
        spacing: Theme.metrics.space(2)
        CircleIconButton {
            objectName: "dragSoundPreview"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "play.fill"
            diameter: 28
            enabled: root.isOn
            Accessible.name: qsTr("Preview drag sounds")
            ToolTip.text: qsTr("Preview")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            onClicked: SettingsEnvironment.previewDragSounds()
        }
        SettingsSwitch {
            objectName: "dragSoundSwitch"
            Accessible.name: root.label
            anchors.verticalCenter: parent.verticalCenter
            value: root.isOn
            onWrite: on => root.toggled(on)
        }
    }
}
