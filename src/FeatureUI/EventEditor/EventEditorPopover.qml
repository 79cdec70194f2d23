import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// A popover of the editor's date column or timeline: the calendar of the
// start day ("date") or the times ("times"), open while the editor's flag
// says so. Its content is built by the popover's loader, so this file is no
// bound-component file: the content finds the editor through its creation
// context.
StablePopover {
    id: root

    property EventEditorModel editor
    property bool shown: false
    property string kind: "times"

    // The date column's popover hangs from its button, the times' from the card.
    title: root.kind === "date" ? (root.host?.Accessible.name ?? "") : qsTr("Times")

    onShownChanged: shown ? open() : close()
    // Made on demand, often because it is wanted at once.
    Component.onCompleted: if (shown) open()

    content: root.kind === "date" ? dateContent : timesContent

    Component {
        id: timesContent
        EventTimesPopoverContent { editor: root.editor } // qmllint disable unqualified
    }
    Component {
        id: dateContent
        EditorPopoverSurface {
            implicitWidth: 288
            implicitHeight: picker.implicitHeight + 2 * Theme.metrics.space(3)
            ThemedDatePicker {
                id: picker
                objectName: "eventDatePicker"
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: 288 - 2 * Theme.metrics.space(3)
                timeZone: root.editor.shownTimeZone // qmllint disable unqualified
                selection: root.editor.start // qmllint disable unqualified
                onSelectionEdited: value => root.editor.setStartDate(value) // qmllint disable unqualified
            }
        }
    }
}
