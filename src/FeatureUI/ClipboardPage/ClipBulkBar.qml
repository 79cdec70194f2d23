pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// The floating bar over a multiple selection: its count, Select All, Copy
// Together, Pin or Unpin, Delete (which asks first) and Done.
Item {
    id: root

    required property ClipboardPageModel page

    signal deleteRequested()

    implicitWidth: bar.implicitWidth + 2 * Theme.metrics.space(4)
    implicitHeight: bar.implicitHeight + 2 * Theme.metrics.space(3)
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: root.page.selectionAccessibleLabel

    component BarButton: PlainHandButton {
        id: button
        property string label
        property string symbol
        property color tint: Theme.colors.accent
        property int weight: Font.Medium
        property string help
        Accessible.name: label
        ToolTip.text: help
        ToolTip.visible: hovered && help.length > 0
        ToolTip.delay: 600
        contentItem: Row {
            spacing: Theme.metrics.space(1)
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.symbol.length > 0
                name: button.symbol
                pointSize: Theme.typography.callout.pixelSize
                color: button.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textFormat: Text.PlainText
                font.family: Theme.typography.callout.family
                font.pixelSize: Theme.typography.callout.pixelSize
                font.weight: button.weight
                color: button.tint
            }
        }
    }

    component Divider: Rectangle {
        objectName: "clipboardBulkDivider"
        width: Theme.metrics.borderWidth
        height: 0.6 * Theme.metrics.rowHeight
        color: Theme.colors.separator
        Accessible.ignored: true
    }

    ShadowRect {
        anchors.fill: parent
        shape: ShadowRect.Capsule
        blur: 24
        offsetY: 10
        color: Qt.rgba(0, 0, 0, 0.28)
    }
    Rectangle {
        objectName: "clipboardBulkCapsule"
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.background
        border.color: Theme.colors.cardBorder
        border.width: Theme.metrics.borderWidth
    }

    Row {
        id: bar
        anchors.centerIn: parent
        spacing: Theme.metrics.space(4)

        Text {
            objectName: "clipboardSelectedCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.page.selectedText
            textFormat: Text.PlainText
            font.family: Theme.typography.callout.family
            font.pixelSize: Theme.typography.callout.pixelSize
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        BarButton {
            objectName: "clipboardSelectAll"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Select All")
            onClicked: root.page.selectAll()
        }
        Divider { anchors.verticalCenter: parent.verticalCenter }
        BarButton {
            objectName: "clipboardCopyTogether"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Copy Together")
            symbol: "doc.on.doc"
            enabled: root.page.canCopyTogether
            tint: enabled ? Theme.colors.accent : Theme.colors.textTertiary
            help: root.page.copyTogetherHelp
            onClicked: root.page.copyTogether()
        }
        BarButton {
            objectName: "clipboardPinSelection"
            anchors.verticalCenter: parent.verticalCenter
            label: root.page.selectionAllPinned ? qsTr("Unpin") : qsTr("Pin")
            symbol: root.page.selectionAllPinned ? "pin.slash" : "pin"
            onClicked: root.page.pinSelection()
        }
        Divider { anchors.verticalCenter: parent.verticalCenter }
        BarButton {
            objectName: "clipboardDeleteSelection"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Delete")
            tint: Theme.colors.danger
            onClicked: root.deleteRequested()
        }
        Divider { anchors.verticalCenter: parent.verticalCenter }
        BarButton {
            objectName: "clipboardDone"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Done")
            tint: Theme.colors.textSecondary
            weight: Font.DemiBold
            help: qsTr("Clear the selection (Esc)")
            onClicked: root.page.clearSelection()
        }
    }
}
