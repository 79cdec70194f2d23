import QtQuick
import Vantle.Design
import Vantle.CommandPalette
import Vantle.Scenes.CommandPalette

// "milk #": the reminder lists completing the token, then the create rows.
CanvasBackground {
    implicitWidth: 900
    implicitHeight: 560

    CommandPaletteView {
        anchors.fill: parent
        palette: PaletteScene.palette
    }
}
