import QtQuick
import Vantle.Design
import Vantle.Settings

// The Home section: how far ahead the home page's agenda reaches.
SettingsColumn {
    id: root

    property HomeSettingsModel model: HomeSettingsModel {}

    objectName: "homeSettingsView"

    SettingsCard {
        title: "Events & Reminders"
        resettable: true
        onReset: root.model.reset()

        SettingsRow {
            label: "Show"
            PillSegmentedControl {
                objectName: "homeRangeControl"
                accessibilityLabel: "Home range"
                options: root.model.rangeOptions
                selection: root.model.range
                onActivated: value => root.model.range = value
            }
        }
    }
}
