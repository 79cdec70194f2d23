import QtQuick
import Vantle.Design
import Vantle.Settings

// The Feedback section while a file is dragged over the screenshot control:
// the tile in the accent with a solid-coloured dashed border.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 1000

    function find(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    CanvasBackground {
        anchors.fill: parent
    }
    FeedbackSettingsView {
        id: page
        x: 24
        y: 24
        width: root.width - 48
    }
    Component.onCompleted: {
        const control = find(page, "feedbackScreenshotControl");
        if (control)
            control.isDropTargeted = true;
    }
}
