import QtQuick
import Vantle.Theming
import Vantle.NotchKit
import Vantle.Scenes

// The collapsed virtual notch at the top of a screen, alone and widened for
// a running focus timer, over a desktop-coloured backdrop.
Rectangle {
    id: root

    implicitWidth: 520
    implicitHeight: 150
    color: Theme.isDark ? "#3a4256" : "#c9d3e6"

    Column {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 24

        NotchContentView {
            width: root.width
            height: 44
            context: SceneNotch.context(false, 180, 32, 192, 32, 0)
        }

        NotchContentView {
            width: root.width
            height: 44
            context: SceneNotch.context(false, 180, 32, 324, 32, 66)
            accessory: Component {
                Row {
                    spacing: 180
                    Text {
                        width: 66
                        horizontalAlignment: Text.AlignHCenter
                        anchors.verticalCenter: parent.verticalCenter
                        text: "●"
                        color: Theme.colors.accent
                        textFormat: Text.PlainText
                    }
                    Text {
                        width: 66
                        horizontalAlignment: Text.AlignHCenter
                        anchors.verticalCenter: parent.verticalCenter
                        text: "24:12"
                        color: "white"
                        font.pixelSize: 12
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
