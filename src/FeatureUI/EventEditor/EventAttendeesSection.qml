pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The loaded event's organizer and attendees under the notes, read-only:
// one chip each with the answer's symbol, wrapping onto further lines, and
// a hand-off to the calendar app, where invites can be edited. Names and
// e-mails come from invitations and are shown as plain text. Takes no room
// for an event without people.
ColumnLayout {
    id: root

    property EventEditorModel editor

    visible: root.editor.attendees.length > 0
    spacing: Theme.metrics.space(2)

    RowLayout {
        Layout.fillWidth: true
        EditorSectionLabel {
            title: qsTr("Attendees")
            systemImage: "person.2"
            tint: Theme.palette.color("purple")
        }
        Item {
            Layout.fillWidth: true
        }
        PlainHandButton {
            objectName: "attendeesOpenInCalendar"
            visible: root.editor.canOpenInCalendar
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Open in Calendar")
            Accessible.description: qsTr("Invite editing is not supported; opens your calendar app")
            onClicked: root.editor.openInCalendar()
            contentItem: Text {
                text: qsTr("Open in Calendar")
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                color: Theme.colors.accent
            }
        }
    }

    Flow {
        id: chips
        objectName: "attendeeChips"
        Layout.fillWidth: true
        spacing: Theme.metrics.space(2)
        Repeater {
            model: root.editor.attendees
            delegate: EditorPillChrome {
                id: chip
                required property var modelData
                required property int index
                objectName: "attendeeChip" + chip.index
                width: Math.min(implicitWidth, chips.width)
                Accessible.role: Accessible.StaticText
                Accessible.name: [String(chip.modelData.name), String(chip.modelData.label), String(chip.modelData.statusWord)].filter(
                    part => part !== "").join(", ")
                RowLayout {
                    width: parent ? parent.width : implicitWidth
                    height: parent ? parent.height : implicitHeight
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        objectName: "attendeeStatus"
                        name: String(chip.modelData.symbol)
                        pointSize: Theme.typography.callout.pixelSize
                        color: Theme.colors[String(chip.modelData.colorRole)]
                    }
                    Text {
                        objectName: "attendeeName"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: String(chip.modelData.name)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        visible: String(chip.modelData.label) !== ""
                        text: String(chip.modelData.label)
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textTertiary
                    }
                }
            }
        }
    }
}
