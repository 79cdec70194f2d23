import QtQuick
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Scenes.ItemLinks

// A card whose item has no links.
CanvasBackground {
    implicitWidth: 420
    implicitHeight: 180

    LinkedItemsCard {
        x: 24
        y: 24
        width: 372
        item: ItemLinksScene.item
    }
}
