import QtQuick
import Vantle.CommandPalette
import Vantle.MainWindow
import Vantle.Scenes.CommandPalette

// The main window with the command palette open over it, "cal" typed.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    commandPalette: palette

    Component {
        id: palette
        CommandPaletteView {
            palette: PaletteScene.palette
        }
    }
}
