import QtQuick
import Vantle.Design
import Vantle.CommandPalette
import Vantle.Scenes.CommandPalette

// The palette just opened: the whole catalogue, the first row selected.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 560

    CommandPaletteView {
        anchors.fill: parent
        palette: PaletteScene.palette
    }
}
