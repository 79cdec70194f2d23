import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming

// Stands in a card for a control whose access is missing: the warning
// symbol, what is missing and why, and "Grant Access", which calls granted().
RowLayout {
    id: root

    property string message

    signal granted()

    width: parent ? parent.width : implicitWidth
    spacing: Theme.metrics.space(3)

    Symbol {
        name: "exclamationmark.triangle.fill"
        pointSize: Theme.metrics.iconSize
        color: Theme.colors.warning
        Layout.alignment: Qt.AlignVCenter
    }
    Text {
        Layout.fillWidth: true
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.callout
        color: Theme.colors.textSecondary
    }
    Item {
        Layout.minimumWidth: Theme.metrics.space(2)
    }
    SecondaryButton {
        objectName: "grantAccessButton"
        text: qsTr("Grant Access")
        onClicked: root.granted()
    }
}
