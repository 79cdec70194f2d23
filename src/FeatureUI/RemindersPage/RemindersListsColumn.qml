pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Theming

// The expanded lists column: the header with New List, Filters, List
// Options and the lists toggle; then the All row, one section per account
// (its heading and its lists, reorderable within it) and the tags. Rows are
// a Column of a Repeater: each row owns its popovers and its drop frame.
Item {
    id: root

    required property RemindersFrameModel frame
    required property DragFrameRegistry targets
    property bool active: true
    // The icon picker popover's content, when the picker exists.
    property Component iconPicker: null

    readonly property RemindersModel model: root.frame.model
    readonly property real pitch: Theme.metrics.rowHeight + Theme.metrics.space(1)

    signal listMenuRequested(Item row, string listID, real x, real y)

    SidebarReorderModel {
        id: rowReorder
    }

    Column {
        id: stack
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: root.width - 2 * Theme.metrics.space(4)
        spacing: Theme.metrics.space(3)

        Item {
            id: header
            width: stack.width
            height: Math.max(cardHeader.implicitHeight, buttons.implicitHeight)

            CardHeader {
                id: cardHeader
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, header.width - buttons.width)
                title: qsTr("Lists")
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(1)
                RemindersNewListButton { frame: root.frame; inRail: false; active: root.active }
                RemindersFiltersButton { frame: root.frame }
                RemindersListOptionsButton { frame: root.frame }
                RemindersListsToggle {
                    objectName: "columnListsToggle"
                    frame: root.frame
                    ownsShortcut: root.frame.columnOwnsShortcut
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "listsScroller"
            width: stack.width
            height: root.height - header.height - 3 * Theme.metrics.space(3) - Theme.metrics.space(4)
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height && !rowReorder.active

            Column {
                id: rows
                width: scroller.width
                spacing: Theme.metrics.space(3)

                RemindersSidebarRow {
                    objectName: "allRow"
                    width: rows.width
                    title: qsTr("All")
                    iconText: "tray.full"
                    hue: "indigo"
                    count: root.model.allCount
                    isSelected: root.model.selectionKind === "smart" && root.model.selectionValue === "all"
                    accessibleName: qsTr("All, ") + count + qsTr(" reminders")
                    onClicked: root.frame.selectAllRow()
                }

                Column {
                    width: rows.width
                    spacing: Theme.metrics.space(1)
                    Repeater {
                        model: root.model.listRows
                        delegate: Column {
                            id: listEntry
                            required property string listID
                            required property string title
                            required property string accountTitle
                            required property string hue
                            required property string iconKind
                            required property string iconText
                            required property int count
                            required property int indexInGroup
                            required property int groupCount
                            required property bool firstInGroup
                            required property int index
                            width: rows.width
                            spacing: Theme.metrics.space(1)

                            Text {
                                objectName: "accountHeading"
                                visible: listEntry.firstInGroup
                                topPadding: Theme.metrics.space(1) + (listEntry.index > 0 ? Theme.metrics.space(2) : 0)
                                text: listEntry.accountTitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                width: parent.width
                                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                                color: Theme.colors.textTertiary
                            }
                            SidebarReorderRow {
                                id: reorderRow
                                objectName: "listRow_" + listEntry.listID
                                reorder: rowReorder
                                section: "lists." + listEntry.accountTitle
                                itemID: listEntry.listID
                                rowIndex: listEntry.indexInGroup
                                rowCount: listEntry.groupCount
                                pitch: root.pitch
                                width: rows.width
                                height: Theme.metrics.rowHeight
                                onCommitted: newIndex => root.model.moveList(listEntry.listID, newIndex)

                                RemindersSidebarRow {
                                    id: row
                                    width: reorderRow.width
                                    height: reorderRow.height
                                    isList: true
                                    title: listEntry.title
                                    iconKind: listEntry.iconKind
                                    iconText: listEntry.iconText
                                    hue: listEntry.hue
                                    count: listEntry.count
                                    isSelected: root.model.selectionKind === "list" && root.model.selectionValue === listEntry.listID
                                    drop: root.frame.listDropLook(listEntry.listID, false)
                                    accessibleName: listEntry.title + ", " + listEntry.count + qsTr(" reminders")
                                    onClicked: root.model.selectList(listEntry.listID)
                                    onIconClicked: root.frame.openIconPicker(listEntry.listID)

                                    Connections {
                                        target: root.frame
                                        function onDropLooksChanged() {
                                            row.drop = root.frame.listDropLook(listEntry.listID, false);
                                        }
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        acceptedButtons: Qt.RightButton
                                        onPressed: mouse => root.listMenuRequested(row, listEntry.listID, mouse.x, mouse.y)
                                    }
                                    RemindersListPopovers {
                                        frame: root.frame
                                        listID: listEntry.listID
                                        title: listEntry.title
                                        hue: listEntry.hue
                                        inRail: false
                                        active: root.active
                                        iconPicker: root.iconPicker
                                        iconAnchor: row.iconItem
                                    }
                                }
                                Component.onCompleted: root.targets.setItem("column/" + listEntry.listID, reorderRow)
                                Component.onDestruction: root.targets.removeItem("column/" + listEntry.listID, reorderRow)
                            }
                        }
                    }
                }

                Column {
                    objectName: "tagsSection"
                    visible: root.model.tagRows.count > 0
                    width: rows.width
                    spacing: Theme.metrics.space(1)

                    Text {
                        topPadding: Theme.metrics.space(1)
                        text: qsTr("Tags")
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                        color: Theme.colors.textTertiary
                    }
                    Repeater {
                        model: root.model.tagRows
                        delegate: SidebarReorderRow {
                            id: tagEntry
                            required property string name
                            required property string tagKey
                            required property int count
                            required property int index
                            objectName: "tagRow_" + tagKey
                            reorder: rowReorder
                            section: "tags"
                            itemID: tagEntry.tagKey
                            rowIndex: tagEntry.index
                            rowCount: root.model.tagRows.count
                            pitch: root.pitch
                            width: rows.width
                            height: Theme.metrics.rowHeight
                            onCommitted: newIndex => root.model.moveTag(tagEntry.name, newIndex)

                            RemindersSidebarRow {
                                width: tagEntry.width
                                height: tagEntry.height
                                title: "#" + tagEntry.name
                                iconText: "tag"
                                hue: "gray"
                                count: tagEntry.count
                                isSelected: root.model.selectionKind === "tag" && root.model.selectionValue === tagEntry.name
                                accessibleName: "#" + tagEntry.name + ", " + tagEntry.count + qsTr(" reminders")
                                onClicked: root.model.selectTag(tagEntry.name)
                            }
                        }
                    }
                }
            }
        }
    }
}
