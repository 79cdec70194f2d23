pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Theming

// The card of an inspector that lists the items linked to `item`: its
// header with "Link" (the picker), then one row per linked item, newest
// first, or "No linked items yet.". It follows the link store while shown.
GlassCard {
    id: root

    // {"kind": "event"|"reminder", "id": key} of the inspected item.
    property var item: ({})
    property string title: qsTr("Linked Items")
    readonly property alias model: cardModel

    objectName: "linkedItemsCard"

    LinkedItemsCardModel {
        id: cardModel
        item: root.item
    }

    Column {
        width: root.width - 2 * root.effectivePadding
        spacing: Theme.metrics.space(3)

        CardHeader {
            width: parent.width
            title: root.title
            CardHeaderAction {
                objectName: "linkAction"
                text: qsTr("Link")
                symbol: "link.badge.plus"
                onClicked: cardModel.requestLink()
            }
        }

        Text {
            objectName: "emptyText"
            visible: cardModel.isEmpty
            width: parent.width
            text: qsTr("No linked items yet.")
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textTertiary
        }

        Column {
            visible: !cardModel.isEmpty
            width: parent.width
            spacing: Theme.metrics.space(2)

            Repeater {
                model: cardModel.rows
                delegate: LinkedItemRow {
                    required property string key
                    required property var title
                    required property var subtitle
                    required property var symbol
                    required property var hue
                    required property var exists

                    width: parent ? parent.width : 0
                    objectName: "linkedItemRow_" + key
                    row: ({ "title": title, "subtitle": subtitle, "symbol": symbol, "hue": hue, "exists": exists })
                    onOpenRequested: cardModel.open(key)
                    onUnlinkRequested: cardModel.unlink(key)
                }
            }
        }
    }

    Component.onCompleted: cardModel.appear()
    Component.onDestruction: cardModel.disappear()
    onVisibleChanged: visible ? cardModel.appear() : cardModel.disappear()
}
