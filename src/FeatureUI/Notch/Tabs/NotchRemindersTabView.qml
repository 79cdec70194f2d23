pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// The reminders tab: the date strip marking every day with an open reminder,
// the panel's quick-add field, and the open reminders due on the selected
// day, each completed from its checkbox or opened in the main window.
// Completion goes through an action of the service container; the view
// never calls the provider.
Item {
    id: root

    // The panel model (selectedDay), the service container, the panel's
    // actions (openMainWindow, openSettings) and the reminders tab model.
    property var model
    property var services
    property var actions
    property NotchRemindersTabModel tabModel
    // The panel's quick-add field and day header, made by the shell.
    // A stand-in field and header (tests, scenes); without them, the shell's
    // own when the panel model is the real one.
    property Component quickAddField: null
    property Component dayHeader: null
    readonly property bool usesShellPieces: root.model instanceof NotchPanelModel

    // The shell's day header, made from its file (see NotchTabDayHeader).
    readonly property Component shellDayHeader: root.usesShellPieces ? Qt.createComponent(NotchTabInfo.viewUrl("NotchTabDayHeader")) : null

    signal openReminder(string key)
    signal openSettings()

    readonly property alias day: day

    MinuteClock {
        id: minute
    }

    NotchRemindersDay {
        id: day
        tabModel: root.tabModel
        selectedDay: root.model ? root.model.selectedDay : undefined
        now: minute.now
    }

    Column {
        id: stack
        anchors.fill: parent
        spacing: Theme.metrics.space(3)

        NotchDateStrip {
            id: strip
            width: parent.width
            model: root.model
            markedDays: day.markedDays
            now: minute.now
        }

        Loader {
            width: parent.width
            active: root.quickAddField !== null || root.usesShellPieces
            sourceComponent: root.quickAddField
            // The shell's field by its file: a component handed across files
            // cannot be made in this one's context.
            Component.onCompleted: if (root.quickAddField === null && root.usesShellPieces)
                setSource(NotchTabInfo.viewUrl("NotchQuickAddField"), { model: root.model })
        }

        Item {
            id: area
            width: parent.width
            height: Math.max(0, stack.height - y)

            QQC.BusyIndicator {
                objectName: "remindersProgress"
                anchors.centerIn: parent
                visible: day.state === "loading"
                running: visible
            }

            NotchAccessPrompt {
                objectName: "remindersAccess"
                anchors.fill: parent
                visible: day.state === "access"
                symbol: "checklist"
                message: "Vantle needs Reminders access to show what's due."
                access: day.access
                onRequestAccess: day.requestAccess()
                onOpenSettings: {
                    root.openSettings();
                    root.actions?.openPermissionSettings?.();
                }
            }

            EmptyStateView {
                objectName: "remindersEmpty"
                anchors.fill: parent
                visible: day.state === "empty"
                symbol: "checkmark.circle"
                message: day.emptyMessage
            }

            ListView {
                id: list
                objectName: "remindersList"
                anchors.fill: parent
                anchors.rightMargin: Theme.metrics.space(3)
                visible: day.state === "list"
                clip: true
                spacing: 0
                model: day.rows
                boundsBehavior: Flickable.StopAtBounds
                QQC.ScrollBar.vertical: QQC.ScrollBar { policy: QQC.ScrollBar.AsNeeded }
                header: root.dayHeader !== null ? root.dayHeader : root.shellDayHeader
                readonly property date headerDay: root.usesShellPieces ? root.model.selectedDayStart : minute.now
                delegate: NotchReminderRow {
                    id: row
                    required property var model
                    required property string key

                    width: list.width
                    objectName: "reminderRow-" + row.key
                    title: row.model.title
                    isCompleted: row.model.isCompleted
                    dueText: row.model.dueText
                    isOverdue: row.model.isOverdue
                    listTitle: row.model.listTitle
                    listHue: row.model.listHue
                    tags: row.model.tags
                    isFlagged: row.model.isFlagged
                    glyphSymbol: row.model.glyphSymbol
                    glyphHue: row.model.glyphHue
                    onToggled: completed => day.setCompleted(row.key, completed)
                    onOpened: {
                        root.openReminder(row.key);
                        root.actions?.openMainWindow?.("reminders", day.selection(row.key));
                    }
                }
            }
        }
    }
}
