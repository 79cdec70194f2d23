import QtQuick
import Vantle.Design
import Vantle.Theming

// A read-only text the user can select and copy, wrapped at its width and
// cut after `maximumLineCount` lines (0: every line). It is drawn as a
// plain text until the pointer first comes over it; from then on a
// selectable text takes its place, laid out the same: a page of many cards
// makes the editing machinery only for the texts a selection can start in.
Item {
    id: root

    property string text
    property font font
    property color color
    property int maximumLineCount: 0

    // Once hovered, kept: a selection outlives the pointer's leaving.
    property bool used: false

    implicitWidth: plain.implicitWidth
    implicitHeight: editor.content ? editor.content.height : plain.height
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        id: plain
        visible: !editor.content
        width: root.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: root.maximumLineCount > 0 ? root.maximumLineCount : 2147483647
        font: root.font
        color: root.color
        Accessible.ignored: true
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.used = true
    }

    // A slot rather than a Loader: a card makes one per text, and the
    // slot is a plain item until it is wanted.
    FirstUseSlot {
        id: editor
        width: root.width
        wanted: root.used
        // qmllint disable unqualified
        component: TextEdit {
            objectName: "selectableTextEditor"
            width: root.width
            height: root.maximumLineCount > 0 ? Math.min(contentHeight, root.maximumLineCount * metrics.lineSpacing) : contentHeight
            clip: root.maximumLineCount > 0
            text: root.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: root.font
            color: root.color
            selectionColor: Theme.colors.accentSoft
            selectedTextColor: Theme.colors.textPrimary
            Accessible.ignored: true

            FontMetrics {
                id: metrics
                font: root.font
            }
        }
        // qmllint enable unqualified
    }
}
