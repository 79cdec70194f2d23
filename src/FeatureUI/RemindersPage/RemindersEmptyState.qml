import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Theming

// What the main column shows when a selection has nothing to list: the
// buddy over a title, a message and, where the selection offers one, the
// add button. Its texts are the page model's emptyState; the buddy starts
// afresh each time the view is made.
Item {
    id: root

    // { title, message, badgeSymbol, hue, addTitle } (no addTitle: no button).
    property var state: ({})
    signal add

    readonly property alias buddy: buddy

    objectName: "remindersEmptyState"
    implicitWidth: buddy.width + 2 * Theme.metrics.space(6)
    implicitHeight: stack.implicitHeight + 2 * Theme.metrics.space(6)

    Column {
        id: stack
        anchors.centerIn: parent
        width: Math.max(buddy.width, root.width - 2 * Theme.metrics.space(6))
        spacing: Theme.metrics.space(4)

        RemindersBuddy {
            id: buddy
            anchors.horizontalCenter: parent.horizontalCenter
            hue: String(root.state.hue ?? "green")
            badgeSymbol: String(root.state.badgeSymbol ?? "checkmark")
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: Theme.metrics.space(1)
            Text {
                objectName: "emptyStateTitle"
                width: parent.width
                text: String(root.state.title ?? "")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Fonts.weighted(Theme.typography.title, Font.Bold)
                color: Theme.colors.textPrimary
            }
            Text {
                id: message
                // As many lines as the widest measure needs, each about as
                // long, so that no word is left alone on the last line.
                readonly property real widest: Math.min(300, parent.width)
                // Before the column has its width there is nothing to wrap in:
                // one line, not the Infinity a division by zero would hand an int.
                readonly property int lines: widest > 0 ? Math.max(1, Math.ceil(messageMetrics.advanceWidth / widest)) : 1
                objectName: "emptyStateMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(widest, Math.ceil(messageMetrics.advanceWidth / lines) + Theme.metrics.space(6))
                text: String(root.state.message ?? "")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textSecondary
            }
            TextMetrics {
                id: messageMetrics
                font: message.font
                text: message.text
            }
        }

        PrimaryButton {
            objectName: "emptyStateAdd"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: String(root.state.addTitle ?? "").length > 0
            text: String(root.state.addTitle ?? "")
            symbol: "plus"
            onClicked: root.add()
        }
    }
}
