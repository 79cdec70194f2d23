import QtQuick
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Scenes.ItemLinks

// An event's linked-items card: an event, a reminder, a note (newest first)
// and a deleted reminder, dimmed with "Remove link".
CanvasBackground {
    implicitWidth: 420
    implicitHeight: 360

    LinkedItemsCard {
        x: 24
        y: 24
        width: 372
        item: ItemLinksScene.item
    }
}
