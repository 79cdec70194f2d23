pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Theming

// The Linked Items page: the header, the search field and type menu, and
// one pair row per link, newest first, or the empty state. The model loads
// once when the page is shown and again after every change of the links.
Item {
    id: root

    // Made over the installed services; a test or a scene may hand in its own.
    property LinkedItemsPageModel page: LinkedItemsPageModel {}

    objectName: "linkedItemsPage"

    Component.onCompleted: root.page.appear()
    Component.onDestruction: root.page.disappear()

    Column {
        id: stack
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(4)
        spacing: Theme.metrics.space(4)

        PageHeader {
            id: header
            width: stack.width
            symbol: "link"
            hue: "teal"
            title: qsTr("Linked Items")
            subtitle: root.page.subtitle
        }

        Row {
            id: filterBar
            spacing: Theme.metrics.space(2)

            Rectangle {
                id: searchCapsule
                width: Math.min(260, stack.width - typeMenu.width - filterBar.spacing)
                height: searchField.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
                radius: height / 2
                color: Theme.colors.surfaceMuted
                anchors.verticalCenter: parent.verticalCenter

                Symbol {
                    id: glass
                    x: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    color: Theme.colors.textTertiary
                }
                TextField {
                    id: searchField
                    objectName: "linkedItemsSearch"
                    x: glass.x + glass.width + Theme.metrics.space(2)
                    width: searchCapsule.width - x - Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    background: null
                    placeholderText: qsTr("Search linked items")
                    font: Theme.typography.body
                    text: root.page.query
                    onTextEdited: root.page.query = searchField.text
                }
            }

            TagChipMenu {
                id: typeMenu
                objectName: "typeMenu"
                anchors.verticalCenter: parent.verticalCenter
                label: root.page.typeLabel
                symbol: "tag"
                isSelected: root.page.typeFilter.length > 0
                options: root.page.typeOptions
                onChosen: value => root.page.typeFilter = value
            }
        }
    }

    EmptyStateView {
        objectName: "linkedItemsEmpty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: stack.y + filterBar.y + filterBar.height + Theme.metrics.space(4)
        anchors.bottom: parent.bottom
        visible: root.page.isEmpty
        symbol: "link"
        message: root.page.emptyMessage
    }

    ListView {
        id: list
        objectName: "linkedItemsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: stack.y + filterBar.y + filterBar.height + Theme.metrics.space(4)
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.metrics.space(4)
        anchors.rightMargin: Theme.metrics.space(4)
        visible: !root.page.isEmpty
        clip: true
        spacing: Theme.metrics.space(2)
        topMargin: Theme.metrics.space(2)
        bottomMargin: Theme.metrics.space(4)
        boundsBehavior: Flickable.StopAtBounds
        model: root.page.rows
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: LinkedPairRow {
            required property string key

            width: list.width
            objectName: "linkedPairRow_" + key
            onOpenRequested: end => root.page.open(key, end)
            onUnlinkRequested: root.page.unlink(key)
        }
    }
}
