pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Contacts
import Vantle.Design
import Vantle.Theming

// The contacts page: the header with the count and the search, then by the
// model's state a spinner, the access card, an empty, error or no-match
// card, or one list of rows of cards (a header row per section; only rows
// near the viewport exist) with the letter rail beside it.
Item {
    id: root

    // The app's page makes one over the installed services; tests and scenes hand in their own.
    required property ContactsPageModel page
    readonly property ContactsModel model: root.page.model

    Component.onCompleted: root.page.appear()

    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(5)
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.topMargin: Theme.metrics.space(4)
        anchors.bottomMargin: Theme.metrics.space(5)

        PageHeader {
            id: header
            objectName: "contactsHeader"
            width: body.width
            symbol: "person.crop.circle"
            hue: "teal"
            title: "Contacts"
            subtitle: "Everyone in your address book, in one place."

            Row {
                objectName: "contactsHeaderTrailing"
                visible: root.model.showsHeaderTrailing
                spacing: Theme.metrics.space(3)

                TagChip {
                    objectName: "contactsCount"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "person.2.fill"
                    hue: "teal"
                    text: root.model.countText
                }
                ContactsSearchField {
                    anchors.verticalCenter: parent.verticalCenter
                    model: root.model
                }
            }
        }

        // The files the last read could not take in whole, named above the list.
        ContactsReadNotice {
            id: notice
            objectName: "contactsReadNotice"
            y: header.height + Theme.metrics.space(4)
            width: body.width
            visible: root.model.readNotice.length > 0
            message: root.model.readNotice
        }

        Item {
            id: content
            objectName: "contactsContent"
            y: (notice.visible ? notice.y + notice.height : header.height) + Theme.metrics.space(4)
            width: body.width
            height: Math.max(0, body.height - y)

            BusyIndicator {
                objectName: "contactsLoading"
                anchors.centerIn: parent
                visible: root.model.pageState === "loading"
                running: visible
                width: 28
                height: 28
            }

            ContactsAccessSlot {
                objectName: "contactsAccessSlot"
                anchors.fill: parent
                page: root.page
            }

            GlassCard {
                objectName: "contactsEmptyCard"
                anchors.fill: parent
                visible: root.model.pageState === "error" || root.model.pageState === "empty" || root.model.pageState === "noMatch"
                radius: Theme.metrics.cornerRadiusXLarge
                shadow: true

                EmptyStateView {
                    objectName: "contactsEmptyState"
                    anchors.fill: parent
                    symbol: root.model.pageState === "error" ? "exclamationmark.triangle"
                        : (root.model.pageState === "noMatch" ? "magnifyingglass" : "person.crop.circle")
                    message: root.model.pageState === "error" ? root.model.errorText
                        : (root.model.pageState === "noMatch" ? root.model.noMatchText : "No contacts yet")
                }
            }

            Item {
                id: listArea
                anchors.fill: parent
                visible: root.model.pageState === "list"

                AdaptiveGridRows {
                    id: grid
                    source: root.model.listingRows
                    groupRole: "group"
                    width: list.width
                    minimumColumnWidth: 280
                    spacing: Theme.metrics.space(4)
                }

                ListView {
                    id: list
                    objectName: "contactsList"
                    x: Theme.metrics.space(1)
                    y: Theme.metrics.space(1)
                    width: Math.max(0, listArea.width - rail.width - Theme.metrics.space(3) - 2 * Theme.metrics.space(1))
                    height: Math.max(0, listArea.height - Theme.metrics.space(1))
                    bottomMargin: Theme.metrics.space(1) + Theme.metrics.space(3)
                    clip: true
                    model: grid.rows
                    reuseItems: false
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    // The section of the row at the top of the viewport, read
                    // once the view has laid out its rows for a new position.
                    property string topSection
                    function updateTopSection() {
                        if (grid.rows.count === 0) {
                            list.topSection = "";
                            return;
                        }
                        const row = list.indexAt(list.width / 2, list.contentY + 1);
                        const section = grid.firstValue(row >= 0 ? row : 0, "section");
                        list.topSection = section === undefined ? "" : String(section);
                    }
                    onContentYChanged: Qt.callLater(list.updateTopSection) // qmllint disable type
                    onCountChanged: Qt.callLater(list.updateTopSection) // qmllint disable type
                    Component.onCompleted: list.updateTopSection()

                    delegate: Item {
                        id: rowItem
                        required property var items
                        required property bool lastInGroup
                        readonly property bool isHeader: rowItem.items.length > 0 && rowItem.items[0].kind === "header"
                        readonly property real tallest: {
                            let tallest = 0;
                            for (let i = 0; i < cards.count; ++i) {
                                const card = cards.itemAt(i);
                                if (card)
                                    tallest = Math.max(tallest, card.implicitHeight);
                            }
                            return tallest;
                        }

                        width: list.width
                        height: rowItem.isHeader ? sectionHeader.implicitHeight + Theme.metrics.space(3)
                            : rowItem.tallest + (rowItem.lastInGroup ? Theme.metrics.space(5) : Theme.metrics.space(4))

                        Row {
                            id: sectionHeader
                            objectName: "sectionHeader_" + (rowItem.isHeader ? rowItem.items[0].section : "")
                            visible: rowItem.isHeader
                            spacing: Theme.metrics.space(1)
                            Accessible.role: Accessible.Heading
                            Accessible.name: rowItem.isHeader ? rowItem.items[0].title : ""

                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: rowItem.isHeader && rowItem.items[0].symbol.length > 0
                                name: rowItem.isHeader ? rowItem.items[0].symbol : ""
                                pointSize: Theme.typography.caption.pixelSize > 0 ? Theme.typography.caption.pixelSize
                                    : Theme.typography.caption.pointSize * 4 / 3
                                color: Theme.colors.textSecondary
                            }
                            Text {
                                text: rowItem.isHeader ? rowItem.items[0].title : ""
                                textFormat: Text.PlainText
                                font: Theme.typography.headline
                                color: Theme.colors.textSecondary
                            }
                        }

                        Row {
                            spacing: grid.spacing
                            Repeater {
                                id: cards
                                model: rowItem.isHeader ? [] : rowItem.items
                                ContactCardView {
                                    required property var modelData
                                    width: grid.columnWidth
                                    height: rowItem.tallest
                                    card: modelData.card
                                    model: root.model
                                }
                            }
                        }
                    }
                }

                ContactLetterIndex {
                    id: rail
                    objectName: "contactsIndex"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: Math.min(implicitHeight, listArea.height)
                    entries: root.model.indexEntries
                    current: list.topSection
                    onJump: entry => {
                        const row = grid.rowOfKey("h:" + entry);
                        if (row >= 0)
                            list.positionViewAtIndex(row, ListView.Beginning);
                    }
                }
            }
        }
    }
}
