pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Clipboard

// A text clip too long to edit in its sheet: the start of it, the reason, and Copy and Delete.
CanvasBackground {
    id: root

    implicitWidth: 900
    implicitHeight: 640

    SheetHost {
        id: host
    }

    Component {
        id: editor
        ClipTextEditor {}
    }

    Component.onCompleted: host.present(editor, { history: Clipboard.history, clipID: Clipboard.summaryRowID(0) })
}
