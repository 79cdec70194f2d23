import QtQuick
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Scenes.ItemLinks

// The Linked Items page over a store without links.
CanvasBackground {
    implicitWidth: 960
    implicitHeight: 640

    LinkedItemsRootView {
        anchors.fill: parent
        page: ItemLinksScene.page
    }
}
