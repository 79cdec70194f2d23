pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.RemindersPage
import Vantle.Theming

// The lists as a bar of chips above the columns: New List, Filters, List
// Options, a rule, then a scrolling row of each account's list chips (with
// the account's title when there are several) and the tag chips.
GlassCard {
    id: root

    required property RemindersFrameModel frame
    required property DragFrameRegistry targets
    property Component iconPicker: null
    // Whether the strip is the lists' surface on screen.
    property bool active: true

    readonly property RemindersModel model: root.frame.model

    signal listMenuRequested(Item row, string listID, real x, real y)

    padding: 0
    radius: Theme.metrics.cornerRadiusLarge
    implicitHeight: Theme.metrics.rowHeight + 4 * Theme.metrics.space(1)

    DragFrameRegistry {
        id: widths
        root: scroller.contentItem
    }
    ListStripReorder {
        id: chipReorder
        widths: widths
        spacing: Theme.metrics.space(2)
        reduceMotion: Theme.motion.reduceMotion
        onCommitted: (section, id, index) => section === "tags" ? root.model.moveTag(id, index) : root.model.moveList(id, index)
    }

    Row {
        id: bar
        x: Theme.metrics.space(3)
        width: root.width - Theme.metrics.space(3) - Theme.metrics.space(2)
        height: root.height
        spacing: Theme.metrics.space(2)

        RemindersNewListButton { anchors.verticalCenter: parent.verticalCenter; frame: root.frame; inRail: false; active: root.active }
        RemindersFiltersButton { anchors.verticalCenter: parent.verticalCenter; frame: root.frame }
        RemindersListOptionsButton { id: optionsButton; anchors.verticalCenter: parent.verticalCenter; frame: root.frame }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.metrics.borderWidth
            height: Theme.metrics.rowHeight * 0.8
            color: Theme.colors.separator
        }

        Flickable {
            id: scroller
            objectName: "stripScroller"
            width: Math.max(0, bar.width - x)
            height: bar.height
            contentWidth: chips.implicitWidth + 2 * Theme.metrics.space(1)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: !chipReorder.dragging
            clip: true

            Row {
                id: chips
                x: Theme.metrics.space(1)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                Repeater {
                    model: root.model.listRows
                    delegate: Row {
                        id: chipEntry
                        required property string listID
                        required property string title
                        required property string accountTitle
                        required property string hue
                        required property string iconKind
                        required property string iconText
                        required property int count
                        required property int groupIndex
                        required property bool firstInGroup
                        spacing: Theme.metrics.space(2)
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined

                        Rectangle {
                            visible: chipEntry.firstInGroup && chipEntry.groupIndex > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.metrics.borderWidth
                            height: Theme.metrics.rowHeight * 0.6
                            color: Theme.colors.separator
                        }
                        Text {
                            objectName: "stripAccountHeading"
                            visible: chipEntry.firstInGroup && root.model.groupCount > 1
                            anchors.verticalCenter: parent.verticalCenter
                            text: chipEntry.accountTitle
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                            color: Theme.colors.textTertiary
                        }
                        RemindersStripChip {
                            id: chip
                            objectName: "stripChip_" + chipEntry.listID
                            frame: root.frame
                            reorder: chipReorder
                            section: "lists." + chipEntry.accountTitle
                            chipId: chipEntry.listID
                            ids: root.model.listIDsByAccount[chipEntry.accountTitle] || []
                            isList: true
                            title: chipEntry.title
                            hue: chipEntry.hue
                            iconKind: chipEntry.iconKind
                            iconText: chipEntry.iconText
                            count: chipEntry.count
                            isSelected: root.model.selectionKind === "list" && root.model.selectionValue === chipEntry.listID
                            iconPicker: root.iconPicker
                            active: root.active
                            onClicked: root.model.selectList(chipEntry.listID)
                            onMenuRequested: (x, y) => root.listMenuRequested(chip, chipEntry.listID, x, y)
                            Component.onCompleted: root.targets.setItem("strip/" + chipEntry.listID, chip)
                            Component.onDestruction: root.targets.removeItem("strip/" + chipEntry.listID, chip)
                        }
                    }
                }

                Rectangle {
                    visible: root.model.tagRows.count > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.metrics.borderWidth
                    height: Theme.metrics.rowHeight * 0.6
                    color: Theme.colors.separator
                }
                Repeater {
                    model: root.model.tagRows
                    delegate: RemindersStripChip {
                        id: tagChip
                        required property string name
                        required property string tagKey
                        required property var model
                        objectName: "tagChip_" + tagKey
                        count: tagChip.model.count
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        frame: root.frame
                        reorder: chipReorder
                        section: "tags"
                        chipId: tagChip.tagKey
                        ids: root.model.tagKeyList
                        title: "#" + tagChip.name
                        hue: "gray"
                        isSelected: root.model.selectionKind === "tag" && root.model.selectionValue === tagChip.name
                        onClicked: root.model.selectTag(tagChip.name)
                    }
                }
            }
        }
    }
}
