pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Activity
import Vantle.Design
import Vantle.Theming

// The recently edited or the trash page: the header, the filter bar (trash:
// its note), and the day sections, or the mode's empty state. The model
// loads once when the page is shown and again after every change of the log.
Item {
    id: root

    // "recentlyEdited" or "trash"; the main window sets it from its section.
    property string mode: "recentlyEdited"
    // Made over the installed services; a test or a scene may hand in its own.
    property ActivityPageModel page: ActivityPageModel {}

    objectName: "activityPage"

    onModeChanged: root.page.mode = root.mode
    Component.onCompleted: {
        root.page.mode = root.mode;
        root.page.appear();
    }
    Component.onDestruction: root.page.disappear()

    Column {
        id: stack
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(4)
        spacing: Theme.metrics.space(4)

        PageHeader {
            id: header
            width: stack.width
            symbol: root.page.symbol
            hue: root.page.hue
            title: root.page.title
            subtitle: root.page.subtitle
        }

        ActivityFilterBar {
            id: filterBar
            visible: !root.page.isTrash
            page: root.page
        }

        Text {
            id: trashNote
            objectName: "trashNote"
            visible: root.page.isTrash
            width: stack.width
            text: root.page.trashNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }

        Item {
            width: stack.width
            height: Math.max(0, stack.height - header.height - (root.page.isTrash ? trashNote.height : filterBar.height) - 2 * stack.spacing)

            EmptyStateView {
                objectName: "activityEmptyState"
                anchors.fill: parent
                visible: root.page.isEmpty
                symbol: root.page.emptySymbol
                message: root.page.emptyMessage
            }

            // Reaches into the page's padding, so the cards' shadows are not
            // cut off at the list's edges.
            ListView {
                id: days
                objectName: "activityDays"
                anchors.fill: parent
                anchors.leftMargin: -days.shadowRoom
                anchors.rightMargin: -days.shadowRoom
                anchors.bottomMargin: -days.shadowRoom
                readonly property real shadowRoom: Theme.metrics.space(4)
                visible: !root.page.isEmpty
                clip: true
                spacing: Theme.metrics.space(4)
                topMargin: Theme.metrics.space(2)
                bottomMargin: Theme.metrics.space(2) + days.shadowRoom
                model: root.page.sections
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }
                delegate: ActivityDaySection {
                    x: days.shadowRoom
                    width: days.width - 2 * days.shadowRoom
                    page: root.page
                }
            }
        }
    }
}
