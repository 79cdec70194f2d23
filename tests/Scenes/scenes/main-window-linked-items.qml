import QtQuick
import Vantle.ItemLinks
import Vantle.MainWindow
import Vantle.Scenes.ItemLinks

// The main window on its Linked Items section, the page over the scene's links.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    pages: ({ "linkedItems": linkedItems })

    Component {
        id: linkedItems
        LinkedItemsRootView {
            page: ItemLinksScene.page
        }
    }
}
