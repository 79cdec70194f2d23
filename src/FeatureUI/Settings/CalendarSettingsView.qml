pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings

// The Calendar section: the week, the working hours and what new events
// get. Every control writes its preference at once; the default calendar is
// offered only with full calendar access, read each time the page shows.
SettingsColumn {
    id: root

    property CalendarSettingsModel model: CalendarSettingsModel {}

    objectName: "calendarSettingsView"
    Component.onCompleted: root.model.appear()

    SettingsCard {
        objectName: "calendarWeekCard"
        title: "Week"
        resettable: true
        onReset: root.model.resetWeek()

        SettingsRow {
            label: "Week starts on"
            SettingsMenu {
                objectName: "weekStartMenu"
                menuWidth: 140
                options: root.model.weekStartOptions
                value: root.model.weekStart
                onPicked: value => root.model.weekStart = value
            }
        }
        SettingsRow {
            label: "Week view"
            PillSegmentedControl {
                objectName: "weekViewControl"
                accessibilityLabel: "Week view"
                options: root.model.weekViewOptions
                selection: root.model.weekDayCount
                onActivated: value => root.model.weekDayCount = value
            }
        }
    }

    SettingsCard {
        objectName: "calendarHoursCard"
        title: "Working Hours"
        resettable: true
        onReset: root.model.resetWorkingHours()

        SettingsRow {
            label: "Start"
            SettingsMenu {
                objectName: "workdayStartMenu"
                menuWidth: 120
                options: root.model.startHourOptions
                value: root.model.workdayStartHour
                onPicked: value => root.model.workdayStartHour = value
            }
        }
        SettingsRow {
            label: "End"
            SettingsMenu {
                objectName: "workdayEndMenu"
                menuWidth: 120
                options: root.model.endHourOptions
                value: root.model.workdayEndHour
                onPicked: value => root.model.workdayEndHour = value
            }
        }
    }

    SettingsCard {
        objectName: "calendarNewEventsCard"
        title: "New Events"
        resettable: true
        onReset: root.model.resetNewEvents()

        SettingsRow {
            objectName: "defaultCalendarRow"
            visible: root.model.hasFullAccess
            label: "Default calendar"
            SettingsMenu {
                objectName: "defaultCalendarMenu"
                menuWidth: 200
                options: root.model.calendarOptions
                value: root.model.defaultCalendarID
                onPicked: value => root.model.defaultCalendarID = value
            }
        }
        SettingsAccessNotice {
            objectName: "calendarAccessNotice"
            visible: !root.model.hasFullAccess
            message: "Calendar access is needed to choose a default calendar."
            onGranted: root.model.grantAccess()
        }
        SettingsRow {
            label: "Default duration"
            SettingsMenu {
                objectName: "defaultDurationMenu"
                menuWidth: 120
                options: root.model.durationOptions
                value: root.model.defaultEventMinutes
                onPicked: value => root.model.defaultEventMinutes = value
            }
        }
        SettingsRow {
            label: "Default alert"
            SettingsMenu {
                objectName: "defaultAlertMenu"
                menuWidth: 120
                options: root.model.alertOptions
                value: root.model.defaultAlertMinutes
                onPicked: value => root.model.defaultAlertMinutes = value
            }
        }
        SettingsRow {
            label: "Use calendar colors"
            description: "Event blocks use each calendar's own color instead of the accent palette."
            SettingsSwitch {
                objectName: "usesCalendarColorsSwitch"
                value: root.model.usesCalendarColors
                onWrite: on => root.model.usesCalendarColors = on
            }
        }
    }
}
