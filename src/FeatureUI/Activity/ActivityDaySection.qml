pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Activity
import Vantle.Design
import Vantle.Theming

// One day of the activity list: its title with "Undo All" when the rule
// allows it, and a card of the day's rows.
Column {
    id: root

    required property ActivityPageModel page
    required property string key
    required property string title
    required property bool showsUndoAll
    required property string groupID
    required property var rows

    objectName: "activityDay_" + root.key
    spacing: Theme.metrics.space(2)

    Item {
        width: root.width
        height: Math.max(dayTitle.implicitHeight, undoAll.implicitHeight)

        Text {
            id: dayTitle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (undoAll.visible ? undoAll.width + Theme.metrics.space(2) : 0)
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
            color: Theme.colors.textSecondary
        }

        CardHeaderAction {
            id: undoAll
            objectName: "undoAll"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsUndoAll
            text: qsTr("Undo All")
            symbol: "arrow.uturn.backward"
            onClicked: root.page.undoGroup(root.groupID)
        }
    }

    GlassCard {
        width: root.width
        height: rowStack.implicitHeight + 2 * effectivePadding
        padding: Theme.metrics.space(2)
        shadow: true

        Column {
            id: rowStack
            width: parent.width
            spacing: Theme.metrics.space(1)

            Repeater {
                model: root.rows
                delegate: ActivityRow {
                    required property var modelData
                    width: rowStack.width
                    row: modelData
                    FocusStage.staged: true
                    onUndoRequested: root.page.undo(modelData.key)
                }
            }
        }
    }
}
