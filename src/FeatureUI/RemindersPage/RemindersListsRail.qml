pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.RemindersPage
import Vantle.Theming

// The collapsed lists: the toggle, Filters, List Options and New List
// stacked, a rule, then the All button and one icon per list (reorderable
// within its account), with no headings and no tags.
Item {
    id: root

    required property RemindersFrameModel frame
    required property DragFrameRegistry targets
    property bool active: true
    property Component iconPicker: null

    readonly property RemindersModel model: root.frame.model
    readonly property real side: Theme.metrics.rowHeight

    signal listMenuRequested(Item row, string listID, real x, real y)

    SidebarReorderModel {
        id: rowReorder
    }

    Column {
        id: stack
        x: Theme.metrics.space(3)
        y: Theme.metrics.space(3)
        width: root.side
        spacing: Theme.metrics.space(2)

        RemindersListsToggle {
            objectName: "railListsToggle"
            anchors.horizontalCenter: parent.horizontalCenter
            frame: root.frame
            ownsShortcut: root.frame.railOwnsShortcut
        }
        RemindersFiltersButton { anchors.horizontalCenter: parent.horizontalCenter; frame: root.frame }
        RemindersListOptionsButton { anchors.horizontalCenter: parent.horizontalCenter; frame: root.frame }
        RemindersNewListButton { anchors.horizontalCenter: parent.horizontalCenter; frame: root.frame; inRail: true; active: root.active }
        Rectangle {
            width: root.side
            height: Theme.metrics.borderWidth
            color: Theme.colors.separator
        }

        Flickable {
            id: scroller
            width: root.side
            height: Math.max(0, root.height - y - 2 * Theme.metrics.space(3))
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height && !rowReorder.active

            Column {
                id: rows
                width: root.side
                spacing: Theme.metrics.space(1)

                RemindersRailButton {
                    objectName: "railAllRow"
                    symbolText: "tray.full"
                    hue: "indigo"
                    isSelected: root.model.selectionKind === "smart" && root.model.selectionValue === "all"
                    help: qsTr("All (") + root.model.allCount + ")"
                    Accessible.name: qsTr("All, ") + root.model.allCount + qsTr(" reminders")
                    onClicked: root.frame.selectAllRow()
                }

                Repeater {
                    model: root.model.listRows
                    delegate: SidebarReorderRow {
                        id: railEntry
                        required property string listID
                        required property string title
                        required property string accountTitle
                        required property string hue
                        required property string iconKind
                        required property string iconText
                        required property int count
                        required property int indexInGroup
                        required property int groupCount
                        objectName: "railRow_" + listID
                        reorder: rowReorder
                        section: "rail." + railEntry.accountTitle
                        itemID: railEntry.listID
                        rowIndex: railEntry.indexInGroup
                        rowCount: railEntry.groupCount
                        pitch: root.side + Theme.metrics.space(1)
                        width: root.side
                        height: root.side
                        onCommitted: newIndex => root.model.moveList(railEntry.listID, newIndex)

                        RemindersRailButton {
                            id: button
                            iconKind: railEntry.iconKind
                            symbolText: railEntry.iconText
                            hue: railEntry.hue
                            isSelected: root.model.selectionKind === "list" && root.model.selectionValue === railEntry.listID
                            drop: root.frame.listDropLook(railEntry.listID, true)
                            help: railEntry.title + " (" + railEntry.count + ")"
                            Accessible.name: railEntry.title + ", " + railEntry.count + qsTr(" reminders")
                            onClicked: root.model.selectList(railEntry.listID)

                            Connections {
                                target: root.frame
                                function onDropLooksChanged() {
                                    button.drop = root.frame.listDropLook(railEntry.listID, true);
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.RightButton
                                onPressed: mouse => root.listMenuRequested(button, railEntry.listID, mouse.x, mouse.y)
                            }
                            RemindersListPopovers {
                                frame: root.frame
                                listID: railEntry.listID
                                title: railEntry.title
                                hue: railEntry.hue
                                inRail: true
                                active: root.active
                                iconPicker: root.iconPicker
                            }
                        }
                        Component.onCompleted: root.targets.setItem("rail/" + railEntry.listID, railEntry)
                        Component.onDestruction: root.targets.removeItem("rail/" + railEntry.listID, railEntry)
                    }
                }
            }
        }
    }
}
