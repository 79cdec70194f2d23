import QtQuick
import Vantle.NotchKit
import Vantle.Notch

// The notch panel's root: the silhouette and, while expanded, the panel's
// content. Until the panel content exists the expanded notch names the
// selected tab.
Item {
    id: root

    property notchContext context
    property NotchPanelModel panelModel

    NotchContentView {
        anchors.fill: parent
        context: root.context
        content: Component {
            Item {
                Text {
                    objectName: "notchStubContent"
                    anchors.centerIn: parent
                    // The notch view instantiates this component in its own
                    // context, so it cannot be bound; the root stays in scope.
                    text: root.panelModel ? root.panelModel.selectedTab : "" // qmllint disable unqualified
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    font.capitalization: Font.Capitalize
                }
            }
        }
    }
}
