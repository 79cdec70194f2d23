pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// The page's search field: every change of its text searches at once;
// Return does nothing more than typing does. It takes the focus as it
// opens; Escape closes it.
Rectangle {
    id: root

    required property CalendarPageModel page

    implicitHeight: row.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
    implicitWidth: 320
    radius: height / 2
    color: Theme.colors.surfaceMuted
    Accessible.name: "Search events"

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.metrics.space(2)
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(1)

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - (clear.visible ? clear.width + row.spacing : 0)
            placeholderText: "Search events"
            placeholderTextColor: Theme.colors.textTertiary
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            background: null
            padding: 0
            text: root.page.searchText
            Accessible.name: "Search events"
            onTextEdited: root.page.searchText = field.text
            Keys.onEscapePressed: root.page.toggleSearchField()
            Component.onCompleted: field.forceActiveFocus()
        }
        PlainHandButton {
            id: clear
            objectName: "clearSearch"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.page.searchText.length > 0
            Accessible.name: "Clear Search"
            onClicked: root.page.searchText = ""
            contentItem: Symbol {
                name: "xmark.circle.fill"
                pointSize: Theme.metrics.iconSize
                color: Theme.colors.textTertiary
            }
        }
    }
}
