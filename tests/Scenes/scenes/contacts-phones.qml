import QtQuick
import Vantle.Design
import Vantle.Contacts
import Vantle.Scenes.Contacts

// A card with five phones and its popover of all of them open.
CanvasBackground {
    id: root
    implicitWidth: 1100
    implicitHeight: 760

    function find(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ContactsRootView {
        id: view
        anchors.fill: parent
        page: ContactsScene.page
    }

    // Once the cards are laid out, the five-phone card opens its list.
    Timer {
        interval: 300
        running: true
        onTriggered: {
            const chip = root.find(view, "morePhonesButton");
            if (chip)
                chip.clicked();
        }
    }
}
