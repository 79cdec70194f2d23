import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// Under Links, the website picker open: its search field and the sites the
// links came from, most clips first.
CanvasBackground {
    id: scene
    implicitWidth: 1100
    implicitHeight: 760

    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = scene.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ClipboardPageView {
        id: view
        anchors.fill: parent
        page: ClipboardPageModel {
            id: model
            Component.onCompleted: {
                model.layout = "gallery";
                model.filter = "links";
            }
        }
    }

    // Once the window is drawn at its size, as a click on the capsule opens it.
    property bool opened: false
    Connections {
        target: scene.Window.window
        enabled: !scene.opened
        function onFrameSwapped() {
            scene.opened = true;
            scene.find(scene.find(view, "clipboardWebsitePicker"), "clipSourcePickerButton")?.clicked();
        }
    }
}
