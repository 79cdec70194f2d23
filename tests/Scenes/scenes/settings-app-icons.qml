import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The twelve application icons at 256 points, in the current accent and
// appearance, each under its title.
Item {
    id: root
    implicitWidth: 4 * 256 + 5 * 16
    implicitHeight: 3 * (256 + 24) + 4 * 16

    CanvasBackground {
        anchors.fill: parent
    }
    Grid {
        x: 16
        y: 16
        columns: 4
        spacing: 16
        Repeater {
            model: ["automatic", "light", "dark", "accent", "accentTile", "midnight", "nightLights", "terracotta", "kleinBlue", "forest", "plum", "mono"]
            delegate: Column {
                required property string modelData
                VantleIcon {
                    width: 256
                    height: 256
                    choice: parent.modelData
                    accent: Theme.engine !== null ? Theme.engine.accentSwatch(Theme.engine.accent) : Theme.colors.accent
                    dark: Theme.engine !== null && Theme.engine.effectiveAppearance === "dark"
                }
                Text {
                    width: 256
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
    }
}
