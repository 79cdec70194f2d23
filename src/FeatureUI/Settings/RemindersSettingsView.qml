pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings

// The Reminders section: the list new reminders go to (offered only with
// full reminders access, read each time the page shows), how the lists
// show, completed reminders and the completion sound.
SettingsColumn {
    id: root

    property RemindersSettingsModel model: RemindersSettingsModel {}

    objectName: "remindersSettingsView"
    Component.onCompleted: root.model.appear()

    SettingsCard {
        objectName: "remindersNewCard"
        title: "New Reminders"
        resettable: true
        onReset: root.model.resetNewReminders()

        SettingsRow {
            objectName: "defaultListRow"
            visible: root.model.hasFullAccess
            label: "Default list"
            SettingsMenu {
                objectName: "defaultListMenu"
                menuWidth: 200
                options: root.model.listOptions
                value: root.model.defaultListID
                onPicked: value => root.model.defaultListID = value
            }
        }
        SettingsAccessNotice {
            objectName: "remindersAccessNotice"
            visible: !root.model.hasFullAccess
            message: "Reminders access is needed to choose a default list."
            onGranted: root.model.grantAccess()
        }
    }

    SettingsCard {
        objectName: "remindersBehaviorCard"
        title: "Behavior"
        resettable: true
        onReset: root.model.resetBehavior()

        SettingsRow {
            label: "Show lists"
            description: "In a column beside your reminders, or in a horizontal bar above them you can scroll sideways."
            PillSegmentedControl {
                objectName: "listsLayoutControl"
                accessibilityLabel: "Show lists"
                options: root.model.listsLayoutOptions
                selection: root.model.listsLayout
                onActivated: value => root.model.listsLayout = value
            }
        }
        SettingsRow {
            label: "Show completed reminders"
            description: "Keep finished reminders in lists and smart views, checked off."
            SettingsSwitch {
                objectName: "showCompletedSwitch"
                value: root.model.showCompleted
                onWrite: on => root.model.showCompleted = on
            }
        }
        SettingsRow {
            label: "Completion sound"
            description: "Play a sound when a reminder is checked off."
            SettingsSwitch {
                objectName: "completionSoundSwitch"
                value: root.model.playsCompletionSound
                onWrite: on => root.model.playsCompletionSound = on
            }
        }
    }
}
