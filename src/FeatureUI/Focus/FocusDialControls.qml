pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// Under the dial: the preset chips and Reset. Hidden members keep their
// place, so the row keeps its size between states; while running one Reset
// stands centred over the row.
Item {
    id: root

    required property FocusDialModel dial

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    component ResetButton: SecondaryButton {
        symbol: "arrow.counterclockwise"
        text: qsTr("Reset")
        AccessibleHint.text: qsTr("Sets the timer back to its full length")
        FocusStage.staged: true
        onClicked: root.dial.resetTimer()
    }

    Row {
        id: row
        spacing: Theme.metrics.space(2)

        Row {
            objectName: "dialPresets"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(2)
            opacity: root.dial.presetsShown ? 1 : 0
            enabled: root.dial.presetsShown
            Accessible.ignored: !root.dial.presetsShown

            Repeater {
                model: root.dial.presetMinutes
                delegate: PlainHandButton {
                    id: preset
                    required property int modelData
                    objectName: "preset" + modelData
                    FocusStage.staged: true
                    Accessible.name: qsTr("%1 minutes").arg(preset.modelData)
                    Accessible.checked: preset.modelData === root.dial.minutes
                    onClicked: root.dial.choosePreset(preset.modelData)
                    contentItem: TagChip {
                        text: qsTr("%1 min").arg(preset.modelData)
                        isSelected: preset.modelData === root.dial.minutes
                    }
                }
            }
        }
        ResetButton {
            objectName: "dialResetInRow"
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.dial.resetInRow ? 1 : 0
            enabled: root.dial.resetInRow
            Accessible.ignored: !root.dial.resetInRow
        }
    }
    ResetButton {
        objectName: "dialResetOverRow"
        anchors.centerIn: row
        visible: root.dial.resetOverRow
    }
}
