pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import QtQuick.Layouts
import Vantle.Theming

// A page's title row: the hued symbol disc, the large title with an optional
// subtitle, and trailing content pushed to the trailing edge (children of
// the header). `hue` empty tints with the accent; `subtitle` null shows none.
RowLayout {
    id: root

    property string symbol
    property string hue
    property string title
    property var subtitle: null
    default property alias trailing: trailingRow.data

    readonly property color tint: hue.length > 0 ? Theme.palette.color(hue) : Theme.colors.accent
    readonly property real discSide: 4 * Theme.metrics.iconSize

    spacing: Theme.metrics.space(4)
    FocusStage.staged: true

    Item {
        objectName: "headerDisc"
        Layout.preferredWidth: root.discSide
        Layout.preferredHeight: root.discSide
        Layout.alignment: Qt.AlignVCenter
        Accessible.ignored: true

        ShadowRect {
            anchors.fill: parent
            shape: ShadowRect.Circle
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.35)
            blur: 10
            offsetY: 4
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.85) }
                GradientStop { position: 1; color: root.tint }
            }
            // The gradient runs corner to corner: rotate the vertical one.
            rotation: -45
        }
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            pointSize: 1.7 * Theme.metrics.iconSize
            color: "white"
        }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        spacing: Theme.metrics.space(1)

        Text {
            objectName: "headerTitle"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.largeTitle
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Text {
            objectName: "headerSubtitle"
            Layout.fillWidth: true
            visible: root.subtitle !== null && root.subtitle !== undefined
            text: visible ? root.subtitle : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.body
            color: Theme.colors.textSecondary
        }
    }

    // The spacer keeps at least space(4) before the trailing content.
    Item {
        Layout.preferredWidth: Theme.metrics.space(4)
        Layout.minimumWidth: Theme.metrics.space(4)
    }

    RowLayout {
        id: trailingRow
        objectName: "headerTrailing"
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: false
        spacing: Theme.metrics.space(2)
    }
}
