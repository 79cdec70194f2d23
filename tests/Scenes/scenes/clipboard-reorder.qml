import QtQuick
import Vantle.ClipboardPage
import Vantle.Design

// The pinned clips being dragged into a new order: the first clip lifted and
// carried over the third slot, a dashed placeholder where it moved to.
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
                model.filter = "pinned";
            }
        }
    }

    // Once the slots are laid out: press inside the first card and carry it
    // just past the third slot's top left corner.
    Timer {
        running: true
        interval: 0
        onTriggered: {
            const controller = scene.find(view, "clipboardPinnedBoard")?.reorder ?? null;
            const board = scene.find(view, "pinnedBoard");
            const first = scene.find(view, "pinnedSlot-" + model.displayedID(0));
            const third = scene.find(view, "pinnedSlot-" + model.displayedID(2));
            if (!controller || !board || !first || !third)
                return;
            const press = first.mapToItem(board, 40, 40);
            const over = third.mapToItem(board, 28, 18);
            controller.drag(model.displayedID(0), press, Qt.point(press.x + 6, press.y));
            controller.drag(model.displayedID(0), press, over);
        }
    }
}
