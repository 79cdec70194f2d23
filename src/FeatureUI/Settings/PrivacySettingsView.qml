pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Permissions
import Vantle.Settings

// The Privacy section: what may leave this computer (crash reports, usage
// statistics) and the upkeep of what stays on it (the activity log, the
// search index). The switches write the user defaults at once; the rebuild's
// running state is the application's, so every page shows the same one.
SettingsColumn {
    id: root

    readonly property alias model: pageModel

    objectName: "privacySettingsView"

    PrivacyPageModel {
        id: pageModel
    }

    SettingsCard {
        objectName: "reportingCard"
        title: "Crash Reports and Usage"
        footer: pageModel.reportingFooter

        SettingsRow {
            label: "Send crash reports"
            description: "If Vantle crashes, send where in its code it happened and Vantle's version, so the bug can be fixed."
            SettingsSwitch {
                objectName: "crashReportsSwitch"
                value: pageModel.sendsCrashReports
                onWrite: on => pageModel.sendsCrashReports = on
            }
        }
        SettingsRow {
            label: "Share usage statistics"
            description: "Send anonymous counts of which pages and features you use, such as \u201Copened Calendar\u201D or \u201Ccreated a reminder\u201D."
            SettingsSwitch {
                objectName: "usageStatisticsSwitch"
                value: pageModel.sharesUsageStatistics
                onWrite: on => pageModel.sharesUsageStatistics = on
            }
        }
    }

    SettingsCard {
        objectName: "activityLogCard"
        title: "Activity Log"

        SettingsRow {
            label: "Clear activity log"
            description: "Removes every recorded action. Undo history is lost."
            SecondaryButton {
                objectName: "clearActivityLogButton"
                text: "Clear\u2026"
                destructive: true
                onClicked: pageModel.askClear()
            }
        }
    }

    SettingsCard {
        objectName: "searchIndexCard"
        title: "Search Index"
        footer: "Retention: the activity log and search index live only on this computer and are never uploaded."

        SettingsRow {
            label: "Rebuild search index"
            description: "Clears and re-indexes every event, reminder and note."
            Item {
                implicitWidth: pageModel.isRebuilding ? rebuilding.width : rebuildButton.implicitWidth
                implicitHeight: rebuildButton.implicitHeight
                SecondaryButton {
                    id: rebuildButton
                    objectName: "rebuildSearchIndexButton"
                    anchors.right: parent.right
                    visible: !pageModel.isRebuilding
                    text: "Rebuild"
                    onClicked: pageModel.rebuild()
                }
                BusyIndicator {
                    id: rebuilding
                    objectName: "searchIndexRebuilding"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pageModel.isRebuilding
                    running: visible
                    padding: 2
                    width: 20
                    height: 20
                }
            }
        }
    }

    ConfirmationDialog {
        id: clearDialog
        objectName: "clearActivityLogDialog"
        title: "Clear the entire activity log?"
        buttons: [
            { text: "Clear Activity Log", role: "destructive" },
            { text: "Cancel", role: "cancel" }
        ]
        onTriggered: index => index === 0 ? pageModel.confirmClear() : pageModel.cancelClear()
        onDismissed: pageModel.cancelClear()
    }
    Connections {
        target: pageModel
        function onShowClearConfirmationChanged() {
            if (pageModel.showClearConfirmation)
                clearDialog.open();
            else if (clearDialog.opened)
                clearDialog.close();
        }
    }
}
