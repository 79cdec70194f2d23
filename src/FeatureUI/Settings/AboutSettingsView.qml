import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The About section: the brand mark, name, version and build with the
// one-line description, the way to the release notes, and the picker of
// the application's icon.
SettingsColumn {
    id: root

    // Shown when the page can lead to the release notes.
    property bool showsReleaseNotes: true
    // The application's icon model (none: the card is left out).
    property AppIconModel appIcon: SettingsEnvironment.appIcon

    // Selecting Release Notes: the window's settings page follows.
    SettingsPageModel {
        id: sections
    }

    objectName: "aboutSettingsView"

    SettingsCard {
        title: "About"

        Row {
            spacing: Theme.metrics.space(4)
            ArtworkImage {
                objectName: "brandMark"
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
                slot: "brandMark"
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(1)
                Text {
                    text: qsTr("Vantle")
                    font: Theme.typography.title
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "aboutVersion"
                    text: "Version " + AppVersion.shownText
                    textFormat: Text.PlainText
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                }
                Text {
                    text: qsTr("Your calendar, reminders and notes, right where you look — in the notch.")
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
        SettingsRow {
            visible: root.showsReleaseNotes
            label: "Release notes"
            description: "What's new in every version of Vantle."
            SecondaryButton {
                objectName: "viewReleaseNotesButton"
                text: qsTr("View")
                onClicked: sections.select("releaseNotes")
            }
        }
    }

    SettingsCard {
        visible: root.appIcon !== null
        title: "App Icon"
        footer: "Changes the icon of Vantle's windows in taskbars and window switchers that show it. Automatic uses the installed icon; Accent uses the accent color from Appearance. Launchers and the app menu keep the standard icon."

        AppIconPicker {
            model: root.appIcon
        }
    }
}
