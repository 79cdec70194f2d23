import QtQuick
import Vantle.Design
import Vantle.CommandPalette
import Vantle.Scenes.CommandPalette

// Nothing to show: "No matching commands".
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 560

    CommandPaletteView {
        anchors.fill: parent
        palette: PaletteScene.palette
    }
}
