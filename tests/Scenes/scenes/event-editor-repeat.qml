import QtQuick
import Vantle.Design
import Vantle.EventEditor

// Advanced Repeat of a weekly rule on Monday and Thursday, every 2 weeks,
// ending on a date (the event starts on a Wednesday).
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
        editor.title = "Piano lesson";
        editor.setFrequency(1);
        editor.setRepeatInterval(2);
        editor.toggleRepeatDay(2);
        editor.toggleRepeatDay(5);
        editor.toggleRepeatDay(4);
        editor.chooseRepeatEnd("until");
        editor.showsMoreOptions = true;
        scroller.start();
    }
}
