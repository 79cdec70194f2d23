import QtQuick
import Vantle.Design
import Vantle.CommandPalette
import Vantle.Scenes.CommandPalette

// "cal" typed: the matching go-to and action rows, create rows last, the third row selected.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 560

    CommandPaletteView {
        anchors.fill: parent
        palette: PaletteScene.palette
    }
}
