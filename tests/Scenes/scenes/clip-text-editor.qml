pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Clipboard

// Editing a text clip in its sheet.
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

    Component.onCompleted: host.present(editor, { history: Clipboard.history, clipID: Clipboard.summaryRowID(4) })
}
