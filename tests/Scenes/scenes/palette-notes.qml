import QtQuick
import Vantle.Design
import Vantle.CommandPalette
import Vantle.Scenes.CommandPalette

// "plan": the create rows, the matching catalogue and two notes found.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 560

    CommandPaletteView {
        anchors.fill: parent
        palette: PaletteScene.palette
    }
}
