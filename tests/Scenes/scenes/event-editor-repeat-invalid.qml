import QtQuick
import Vantle.Design
import Vantle.EventEditor

// A daily rule whose end date lies before the start: the message under the
// end rows, and Save disabled.
CanvasBackground {
    implicitWidth: 1220
    implicitHeight: 900

    SheetHost {
        id: host
    }
    Component {
        id: sheetComponent
        EventEditorSheet {}
    }

    property EventEditorSheet sheet: null
    function found(item: Item, name: string): Item {
        if (!item || item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const hit = found(item.children[i], name);
            if (hit)
                return hit;
        }
        return null;
    }
    // The panel's sections scrolled to their end once laid out, so the end rows show.
    Timer {
        id: scroller
        interval: 50
        onTriggered: {
            const flick = found(sheet.panel, "moreOptionsScroller") as Flickable;
            flick.contentY = Math.max(0, flick.contentHeight - flick.height);
        }
    }

    Component.onCompleted: {
        sheet = host.present(sheetComponent, { "requestKind": "newEvent" }) as EventEditorSheet;
        const editor = sheet.editor;
        editor.title = "Morning run";
        editor.setFrequency(0);
        editor.chooseRepeatEnd("until");
        editor.setRepeatEndDate(new Date(editor.start.getTime() - 2 * 86400000));
        editor.showsMoreOptions = true;
        scroller.start();
    }
}
