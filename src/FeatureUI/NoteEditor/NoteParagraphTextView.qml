pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.NoteEditor
import Vantle.Style as Style

// The editable text of one paragraph; the attached AutoGrowingTextView keeps
// it equal to the paragraph's runs and hands edits to the host.
TextEdit {
    id: root

    property alias paragraphId: grower.paragraphId
    property alias host: grower.host
    property alias selection: grower.selection
    readonly property alias grower: grower

    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    persistentSelection: true
    selectByMouse: true
    font: grower.styleFont
    color: Theme.colors.textPrimary
    selectionColor: Theme.colors.selection
    selectedTextColor: Theme.colors.textPrimary
    height: grower.preferredHeight
    // The app's caret: it blinks while the user types and rests ten seconds
    // after, so a focused paragraph left alone draws nothing. A selection
    // across paragraphs hides it.
    cursorDelegate: Style.Caret {
        field: root
        stopsFieldBlink: true
        hidden: root.grower.caretHidden
    }

    Component.onCompleted: grower.textEditCompleted()

    AutoGrowingTextView {
        id: grower
        textEdit: root
    }

    // What a selection spanning paragraphs covers here, behind the text.
    Repeater {
        model: grower.paintedRects
        delegate: Rectangle {
            required property rect modelData
            z: -1
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: root.selectionColor
        }
    }
}
