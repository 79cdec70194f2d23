import QtQuick
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.HomePage

// The range menu open over the toolbar.
CanvasBackground {
    id: scene

    implicitWidth: 1180
    implicitHeight: 820

    // The menu opens once the page has laid out, as a click would open it.
    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = scene.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 50
        running: true
        onTriggered: scene.find(view, "rangeMenuButton").clicked()
    }

    HomeView {
        id: view
        anchors.fill: parent
        page: HomePageScene.page
    }
}
