pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Notes
import Vantle.Style
import Vantle.Theming

// The notes list card: the title with the folder menu, the filter pills,
// the search capsule with the sort menu, and the notes of the current
// folder, filter and search, one row each (only rows near the viewport
// exist). A click selects a note; a right click opens the row's menu.
GlassCard {
    id: root

    required property NotesPageModel page
    readonly property NotesModel model: root.page.model
    // The note whose row menu is open: its row is lit.
    property string menuNoteID

    objectName: "notesListCard"
    radius: Theme.metrics.cornerRadiusLarge
    shadow: true

    function openRowMenu(row: Item, noteID: string, isPinned: bool, x: real, y: real) {
        const menu = rowMenuComponent.createObject(row, { noteID: noteID, isPinned: isPinned }) as NoteRowMenu;
        menu.popup(row, x, y);
        if (menu.visible)
            root.menuNoteID = noteID;
        return menu;
    }

    Component {
        id: rowMenuComponent
        NoteRowMenu {
            id: rowMenu
            page: root.page
            onClosed: {
                if (root.menuNoteID === rowMenu.noteID)
                    root.menuNoteID = "";
                destroy();
            }
        }
    }

    Column {
        id: stack
        width: root.width - 2 * root.effectivePadding
        height: root.height - 2 * root.effectivePadding
        spacing: Theme.metrics.space(3)

        Item {
            id: headerRow
            width: stack.width
            height: Math.max(cardHeader.implicitHeight, folderButton.implicitHeight)

            CardHeader {
                id: cardHeader
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, headerRow.width - folderButton.width)
                title: "Notes"
            }
            PlainHandButton {
                id: folderButton
                objectName: "folderMenuButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Folder")
                onClicked: folderMenu.popup(folderButton, 0, folderButton.height)
                contentItem: Row {
                    spacing: Theme.metrics.space(1)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "folder"
                        pointSize: Theme.metrics.iconSize * 0.8
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        objectName: "folderMenuLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, Math.max(0, headerRow.width * 0.6 - Theme.metrics.iconSize))
                        text: root.page.folderLabel
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }

                Menu {
                    id: folderMenu
                    objectName: "folderMenu"
                    Repeater {
                        model: root.page.folderMenu
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "folderMenu_" + (modelData.kind === "folder" ? modelData.id : modelData.kind)
                            text: modelData.title
                            icon.name: modelData.symbol
                            enabled: modelData.kind !== "section"
                            font: modelData.kind === "section" ? Fonts.weighted(Theme.typography.caption, Font.DemiBold) : Theme.typography.body
                            onTriggered: root.page.selectFolder(modelData.kind === "folder" ? modelData.id : "")
                        }
                    }
                }
            }
        }

        PillSegmentedControl {
            objectName: "notesFilter"
            width: stack.width
            accessibilityLabel: "Filter"
            options: root.page.filterOptions
            selection: root.model.filter
            onActivated: value => root.model.filter = String(value)
        }

        Rectangle {
            id: search
            objectName: "notesSearch"
            width: stack.width
            height: searchRow.implicitHeight + 2 * Theme.metrics.space(2)
            radius: height / 2
            color: Theme.colors.surfaceMuted

            Row {
                id: searchRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.metrics.space(3)
                anchors.rightMargin: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.textTertiary
                }
                TextField {
                    id: field
                    objectName: "notesSearchField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: searchRow.width - x - sortButton.width - searchRow.spacing
                    placeholderText: qsTr("Search notes")
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    text: root.page.searchText
                    onTextEdited: root.page.searchText = field.text
                }
                PlainHandButton {
                    id: sortButton
                    objectName: "sortMenuButton"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Sort")
                    onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
                    contentItem: Symbol {
                        name: "arrow.up.arrow.down"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textSecondary
                    }

                    Menu {
                        id: sortMenu
                        objectName: "sortMenu"
                        readonly property var marks: root.page.sortMarks

                        MenuItem {
                            objectName: "sortRecent"
                            text: "Recent"
                            icon.name: sortMenu.marks.recent ? "checkmark" : ""
                            onTriggered: root.page.chooseSort("recent")
                        }
                        MenuItem {
                            objectName: "sortTitle"
                            text: "Title"
                            icon.name: sortMenu.marks.title ? "checkmark" : ""
                            onTriggered: root.page.chooseSort("title")
                        }
                        Menu {
                            id: createdMenu
                            objectName: "sortCreated"
                            title: "Created"
                            symbol: sortMenu.marks.created ? "checkmark" : ""

                            MenuItem {
                                objectName: "sortNewestFirst"
                                text: "Newest First"
                                icon.name: sortMenu.marks.newestFirst ? "checkmark" : ""
                                onTriggered: root.page.chooseCreatedOrder("reverse")
                            }
                            MenuItem {
                                objectName: "sortOldestFirst"
                                text: "Oldest First"
                                icon.name: sortMenu.marks.oldestFirst ? "checkmark" : ""
                                onTriggered: root.page.chooseCreatedOrder("forward")
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: stack.width
            height: Theme.metrics.borderWidth
            color: Theme.colors.separator
        }

        Item {
            id: area
            objectName: "notesArea"
            width: stack.width
            height: Math.max(0, stack.height - y)

            EmptyStateView {
                objectName: "notesEmptyState"
                anchors.fill: parent
                visible: root.model.isDisplayedEmpty && root.model.hasLoaded
                symbol: "note.text"
                message: "No notes here yet"
            }

            ListView {
                id: list
                objectName: "notesList"
                anchors.fill: parent
                visible: !(root.model.isDisplayedEmpty && root.model.hasLoaded)
                clip: true
                spacing: Theme.metrics.space(1)
                topMargin: Theme.metrics.space(1)
                bottomMargin: Theme.metrics.space(1)
                boundsBehavior: Flickable.StopAtBounds
                model: root.model.displayedNotes
                reuseItems: false
                // One Tab stop: the arrows choose the note, which holds the
                // keys; Return opens it, Delete deletes it (after the dialog),
                // the menu key opens its menu.
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Notes")
                RowCursor {
                    id: notesCursor
                    view: list
                    count: list.count
                    pageRows: Math.floor(list.height / (Theme.metrics.rowHeight * 2))
                }

                delegate: Item {
                    id: rowItem

                    required property string noteID
                    required property string title
                    required property string storedTitle
                    required property string snippet
                    required property var modified
                    required property bool isPinned
                    required property bool isLocked
                    required property var tags
                    required property string thumbnail
                    required property int index

                    objectName: "noteRow_" + noteID
                    readonly property bool isCurrent: rowArea.RowCursor.isCurrent
                    onIsCurrentChanged: if (isCurrent && notesCursor.active) root.page.selectNote(rowItem.noteID)
                    // The note chosen some other way is where the keys start.
                    readonly property bool isSelectedNote: root.page.selectedNoteID === rowItem.noteID
                    function followSelection() {
                        if (rowItem.isSelectedNote && !notesCursor.active)
                            notesCursor.current = rowItem.index;
                    }
                    onIsSelectedNoteChanged: rowItem.followSelection()
                    Component.onCompleted: rowItem.followSelection()
                    width: list.width
                    height: row.implicitHeight

                    NoteRowView {
                        id: row
                        width: rowItem.width
                        title: rowItem.title
                        storedTitle: rowItem.storedTitle
                        snippet: rowItem.snippet
                        timeText: root.page.relativeText(rowItem.modified, root.page.minute)
                        isPinned: rowItem.isPinned
                        isLocked: rowItem.isLocked
                        tags: rowItem.tags
                        thumbnail: rowItem.thumbnail
                        isSelected: root.page.selectedNoteID === rowItem.noteID
                    }
                    ContextMenuTargetHighlight {
                        objectName: "rowMenuHighlight"
                        anchors.fill: parent
                        z: 1
                        visible: root.menuNoteID === rowItem.noteID
                        cornerRadius: Theme.metrics.cornerRadiusMedium
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        cursorShape: Qt.PointingHandCursor
                        // What a tool reads of the row in the list: the note as the row shows it.
                        Accessible.role: Accessible.ListItem
                        Accessible.name: rowItem.title + (row.timeText.length > 0 ? ", " + row.timeText : "")
                            + (rowItem.snippet.length > 0 ? ", " + rowItem.snippet : "")
                        Accessible.selected: root.page.selectedNoteID === rowItem.noteID
                        Accessible.focusable: true
                        RowCursor.cursor: notesCursor
                        RowCursor.index: rowItem.index
                        RowCursor.onOpened: root.page.selectNote(rowItem.noteID)
                        RowCursor.onToggled: root.page.selectNote(rowItem.noteID)
                        RowCursor.onDeleted: root.page.requestDelete(rowItem.noteID)
                        RowCursor.onMenuRequested: root.openRowMenu(rowItem, rowItem.noteID, rowItem.isPinned, rowItem.width / 2, rowItem.height)
                        onClicked: mouse => {
                            if (mouse.button === Qt.RightButton) {
                                root.openRowMenu(rowItem, rowItem.noteID, rowItem.isPinned, mouse.x, mouse.y);
                            } else {
                                notesCursor.take(rowItem.index);
                                root.page.selectNote(rowItem.noteID);
                            }
                        }
                    }
                    FocusRing {
                        shown: rowArea.RowCursor.showsRing
                        innerRadius: Theme.metrics.cornerRadiusMedium
                    }
                }
            }
        }
    }
}
