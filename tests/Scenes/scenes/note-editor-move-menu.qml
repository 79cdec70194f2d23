import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// The note editor's Move to Folder menu open: the account's other regular folders.
CanvasBackground {
    id: root

    implicitWidth: 640
    implicitHeight: 520

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        NoteContentView {
            id: editor
            anchors.fill: parent
            controller: NoteViewScene.controller
            hashtags: NoteViewScene.hashtags
        }
    }
    Timer {
        interval: 300
        running: true
        onTriggered: {
            const button = root.findChild(editor, "moveButton");
            if (button)
                button.clicked();
        }
    }
    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findChild(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
}
