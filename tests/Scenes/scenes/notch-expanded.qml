import QtQuick
import Vantle.Theming
import Vantle.NotchKit
import Vantle.Scenes

// The expanded notch panel, 640 by 432 points, with the stub content that
// names the selected tab, over a desktop-coloured backdrop.
Rectangle {
    id: root

    implicitWidth: 720
    implicitHeight: 480
    color: Theme.isDark ? "#3a4256" : "#c9d3e6"

    NotchContentView {
        anchors.fill: parent
        context: SceneNotch.context(true, 180, 32, 640, 432, 0)
        content: Component {
            Item {
                Text {
                    objectName: "notchStubContent"
                    anchors.centerIn: parent
                    text: "Calendar"
                    textFormat: Text.PlainText
                    color: Theme.colors.textPrimary
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
