pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Theming

// "View All" with an arrow at the right end of the tab row; the whole label
// takes clicks, the gap between text and arrow too.
PlainHandButton {
    id: root

    property string help

    objectName: "notchViewAll"
    Accessible.name: qsTr("View All")
    Basic.ToolTip.visible: root.hovered
    Basic.ToolTip.delay: 700
    Basic.ToolTip.text: root.help

    contentItem: Row {
        spacing: Theme.metrics.space(1)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("View All")
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.callout, Font.Medium)
            color: Theme.colors.accent
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.right"
            pointSize: Theme.metrics.iconSize * 0.8
            color: Theme.colors.accent
        }
    }
}
