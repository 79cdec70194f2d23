pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Permissions
import Vantle.Settings
import Vantle.Theming

// The Permissions section: calendars, reminders, contacts and the notes
// library with their states and the one next step each, and under them how
// Vantle works. The center polls every 2 s while the page shows. `center`
// is the application's permission center unless one is given.
SettingsColumn {
    id: root

    property var center: null
    readonly property alias model: pageModel

    objectName: "permissionsSettingsView"

    PermissionsPageModel {
        id: pageModel
        center: root.center
        active: root.visible && root.Window.window !== null && root.Window.window.visible
    }

    SettingsCard {
        objectName: "permissionsCard"
        title: "Permissions"

        // The rows are made anew whenever a state changes (a grant, a
        // revoke), and the keys of a row's action then fall to the page's
        // pane: they go back to that row's new action, or on to the next
        // control while that action is hidden.
        RemadeRowKeys {
            view: root
            controlName: "permissionAction"
            keyProperty: "permission"
            // The shared rule hands them over (or on, while the action is hidden).
            onHandBack: control => FocusHandBack.request(control, FocusHandBack.PopupClosed, control)
        }
        Repeater {
            id: rows
            model: pageModel.rows
            delegate: PermissionRowItem {
                id: row
                objectName: "permissionRow_" + modelData.permission
                label: modelData.title
                description: modelData.description

                Row {
                    spacing: Theme.metrics.space(3)

                    TagChip {
                        objectName: "permissionChip"
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.chipText
                        symbol: row.modelData.chipSymbol
                        hue: row.modelData.chipHue
                    }
                    BusyIndicator {
                        objectName: "permissionRevoking"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.action === "progress"
                        running: visible
                        padding: 2
                        width: 20
                        height: 20
                    }
                    SecondaryButton {
                        id: actionButton
                        objectName: "permissionAction"
                        readonly property string permission: row.modelData.permission
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property string step: row.modelData.action
                        visible: step === "revoke" || step === "grant" || step === "showFolder"
                        destructive: step === "revoke"
                        text: step === "revoke" ? "Revoke" : (step === "grant" ? "Grant" : "Show Folder")
                        Accessible.name: text + " " + row.modelData.title
                        onClicked: {
                            if (step === "revoke")
                                pageModel.askRevoke(row.modelData.permission);
                            else if (step === "grant")
                                pageModel.grant(row.modelData.permission);
                            else
                                pageModel.showFolder(row.modelData.permission);
                        }
                    }
                }
            }
        }
    }

    LocalDataFlowCard {}

    component PermissionRowItem: SettingsRow {
        required property var modelData
    }

    ConfirmationDialog {
        id: revokeDialog
        objectName: "revokeDialog"
        opensOnCancel: true
        title: pageModel.confirmationTitle
        message: pageModel.confirmationMessage
        buttons: [
            { text: "Revoke", role: "destructive" },
            { text: "Cancel", role: "cancel" }
        ]
        onTriggered: index => index === 0 ? pageModel.confirmRevoke() : pageModel.cancelRevoke()
        onDismissed: pageModel.cancelRevoke()
    }
    ConfirmationDialog {
        id: failureAlert
        objectName: "revokeFailedAlert"
        title: pageModel.failureTitle
        message: pageModel.failureMessage
        buttons: [{ text: "OK", role: "cancel" }]
        onTriggered: pageModel.dismissFailure()
        onDismissed: pageModel.dismissFailure()
    }
    // The dialogs follow the model's single slots, both ways.
    Connections {
        target: pageModel
        function onPendingRevokeChanged() {
            if (pageModel.pendingRevoke.length > 0)
                revokeDialog.open();
            else if (revokeDialog.opened)
                revokeDialog.close();
        }
        function onFailedRevokeChanged() {
            if (pageModel.failedRevoke.length > 0)
                failureAlert.open();
            else if (failureAlert.opened)
                failureAlert.close();
        }
    }
}
