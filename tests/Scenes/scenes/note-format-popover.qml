import QtQuick
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Scenes

// The format popover over a selection that is half bold: Bold shows off.
CanvasBackground {
    implicitWidth: 340
    implicitHeight: 380

    GlassCard {
        anchors.fill: parent
        anchors.margins: 24

        NoteFormatPopover {
            readonly property var format: NoteViewScene.controller.format
            x: 16
            y: 16
            isBold: format.bold === true
            isItalic: format.italic === true
            isUnderline: format.underline === true
            isStrikethrough: format.strikethrough === true
            highlight: format.highlight !== undefined ? format.highlight : -1
            style: format.style !== undefined ? format.style : "body"
            isBlockQuote: format.blockQuote === true
            swatchColor: emphasis => NoteViewScene.controller.highlightSwatch(emphasis)
        }
    }
}
