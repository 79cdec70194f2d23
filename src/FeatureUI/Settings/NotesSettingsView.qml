pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Style

// The Notes section: where new notes and meeting notes go, the link into
// the event's notes, and how the notes library can be reached. Loaded each
// time the page shows; every change is saved at once.
SettingsColumn {
    id: root

    property NotesSettingsModel model: NotesSettingsModel {}

    objectName: "notesSettingsView"
    Component.onCompleted: root.model.appear()
    Component.onDestruction: root.model.disappear()

    SettingsCard {
        title: "Defaults"

        SettingsRow {
            label: "Default folder"
            SettingsMenu {
                objectName: "defaultFolderMenu"
                menuWidth: 200
                options: root.model.folderOptions
                value: root.model.defaultFolderID
                onPicked: value => root.model.defaultFolderID = value
            }
        }
        SettingsRow {
            label: "Meeting notes folder"
            TextField {
                objectName: "meetingNotesFolderField"
                implicitWidth: 200
                text: root.model.meetingNotesFolderName
                onTextEdited: root.model.meetingNotesFolderName = text
            }
        }
        SettingsRow {
            label: "Also write link into event notes"
            description: "Appends a reference to the meeting note inside the event's own notes."
            SettingsSwitch {
                objectName: "writeLinkSwitch"
                value: root.model.writeLinkIntoEventNotes
                onWrite: on => root.model.writeLinkIntoEventNotes = on
            }
        }
    }

    SettingsCard {
        title: "Access"

        SettingsRow {
            objectName: "notesAccessRow"
            label: root.model.accessText
            SecondaryButton {
                objectName: "notesOpenSettingsButton"
                visible: root.model.offersOpenSettings
                text: qsTr("Open Settings")
                onClicked: root.model.openPermissions()
            }
        }
    }
}
