pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming
import Vantle.Notch

// The list mode of the notes tab: the recent or pinned switch and the new
// note button, the access banner, and the notes as a two-column grid of
// cards (or an empty state). Back at the top whenever the list changes.
Item {
    id: root

    required property NotchNotesTabModel tabModel
    property NotchPanelActions actions: null
    readonly property bool showsPinned: tabModel.list === "pinned"

    signal newNoteRequested()
    signal openRequested(string noteId)

    Column {
        objectName: "notesList"
        anchors.fill: parent
        spacing: Theme.metrics.space(3)

        Row {
            id: header
            width: parent.width
            spacing: Theme.metrics.space(2)

            NoteToolbarGroup {
                id: switcher
                objectName: "listSwitcher"
                Repeater {
                    model: [
                        { list: "recent", title: "Recent", symbol: "clock", help: "Recently edited notes" },
                        { list: "pinned", title: "Pinned", symbol: "pin", help: "Pinned notes" }
                    ]
                    delegate: NotchLabeledToolbarButton {
                        required property var modelData
                        objectName: "list-" + modelData.list
                        readonly property bool selected: root.tabModel.list === modelData.list
                        isOn: selected
                        symbol: selected ? modelData.symbol + ".fill" : modelData.symbol
                        text: modelData.title
                        Accessible.name: modelData.title
                        Accessible.checked: selected
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: modelData.help
                        onClicked: root.tabModel.list = modelData.list
                    }
                }
            }
            Item {
                width: header.width - 2 * header.spacing - switcher.width - newNoteGroup.width
                height: 1
            }
            NoteToolbarGroup {
                id: newNoteGroup
                NoteToolbarButton {
                    objectName: "newNoteButton"
                    symbol: "plus"
                    Accessible.name: "New note"
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "New note (Ctrl+N)"
                    onClicked: root.newNoteRequested()
                }
            }
        }

        Item {
            width: parent.width
            height: root.tabModel.isLoading ? parent.height - header.height - parent.spacing : 0
            visible: root.tabModel.isLoading
            BusyIndicator {
                anchors.centerIn: parent
                running: parent.visible
            }
        }
        Column {
            width: parent.width
            height: parent.height - header.height - parent.spacing
            visible: !root.tabModel.isLoading
            spacing: Theme.metrics.space(2)

            Rectangle {
                id: banner
                objectName: "accessBanner"
                visible: root.tabModel.bannerText.length > 0
                width: parent.width
                height: visible ? bannerRow.implicitHeight + 2 * Theme.metrics.space(1) : 0
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted
                ToolTip.visible: bannerHover.hovered
                ToolTip.text: root.tabModel.bannerText

                HoverHandler {
                    id: bannerHover
                }
                Row {
                    id: bannerRow
                    x: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.metrics.space(2)
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "exclamationmark.triangle.fill"
                        color: Theme.colors.warning
                        pointSize: 12
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 12 - parent.spacing
                        text: root.tabModel.bannerText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.typography.caption
                        color: Theme.colors.textPrimary
                    }
                }
            }

            GridView {
                id: grid
                objectName: "notesGrid"
                readonly property real gap: Theme.metrics.space(2)
                width: parent.width - Theme.metrics.space(3)
                height: parent.height - (banner.visible ? banner.height + parent.spacing : 0)
                visible: count > 0
                clip: true
                cellWidth: Math.max(10, width / 2)
                // A card's three lines (or its thumbnail, if taller) and its padding.
                cellHeight: Math.max(36, titleMetrics.height + 2 * captionMetrics.height + 2) + 2 * Theme.metrics.space(2) + gap
                FontMetrics {
                    id: titleMetrics
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                }
                FontMetrics {
                    id: captionMetrics
                    font: Theme.typography.caption
                }
                model: root.tabModel.cards
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: cell
                    required property string noteId
                    required property string title
                    required property string snippet
                    required property bool isLocked
                    required property string relativeTime
                    required property url thumbnailURL
                    required property int index
                    width: grid.cellWidth
                    height: grid.cellHeight

                    NoteCard {
                        objectName: "noteCard-" + cell.noteId
                        x: cell.index % 2 === 0 ? 0 : grid.gap / 2
                        width: grid.cellWidth - grid.gap / 2
                        height: grid.cellHeight - grid.gap
                        noteId: cell.noteId
                        title: cell.title
                        snippet: cell.snippet
                        isLocked: cell.isLocked
                        relativeTime: cell.relativeTime
                        thumbnailURL: cell.thumbnailURL
                        onOpenNote: id => root.openRequested(id)
                        TapHandler {
                            acceptedButtons: Qt.RightButton
                            onTapped: cardMenu.popup()
                        }
                        Menu {
                            id: cardMenu
                            MenuItem {
                                text: "Open in Vantle"
                                onTriggered: if (root.actions) root.actions.openMainWindow("notes", root.tabModel.noteSelection(cell.noteId))
                            }
                        }
                    }
                }
                // Another list starts at the top.
                Connections {
                    target: root.tabModel
                    function onListChanged() { grid.positionViewAtBeginning() }
                }
            }

            EmptyStateView {
                objectName: "notesEmpty"
                visible: grid.count === 0
                width: parent.width
                height: grid.height
                symbol: root.showsPinned ? "pin" : "note.text"
                message: root.showsPinned ? "No pinned notes. Pin a note in Notes to keep it here." : "No notes yet. Click + to add one."
            }
        }
    }
}
