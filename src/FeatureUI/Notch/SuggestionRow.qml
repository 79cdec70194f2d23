pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One row of the search overlay: an accent symbol, a title and an optional
// second line; the Return-default row is drawn selected and ends in "↩".
PlainHandButton {
    id: root

    property string title
    property string subtitle
    property string symbol
    property bool isReturnDefault: false

    readonly property bool twoLines: root.subtitle.length > 0

    implicitHeight: content.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
    Accessible.name: root.title
    Accessible.description: root.isReturnDefault ? qsTr("Return also runs this") : ""

    background: Rectangle {
        objectName: "suggestionRowFill"
        radius: Theme.metrics.cornerRadiusSmall
        color: root.isReturnDefault ? Theme.colors.selection
            : root.down ? Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.12)
            : root.hovered ? Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.07)
            : "transparent"
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: content.implicitHeight

        Row {
            id: content
            x: Theme.metrics.space(2)
            width: parent.width - 2 * Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(2)

            Item {
                width: Theme.metrics.iconSize
                height: texts.height
                Symbol {
                    anchors.centerIn: parent
                    name: root.symbol
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.accent
                }
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - Theme.metrics.iconSize - content.spacing - (cap.visible ? cap.width + Theme.metrics.space(2) + content.spacing : 0)
                spacing: 1
                Text {
                    objectName: "suggestionTitle"
                    width: parent.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.callout
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "suggestionSubtitle"
                    visible: root.twoLines
                    width: parent.width
                    text: root.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
            Item {
                width: Theme.metrics.space(2)
                height: 1
                visible: cap.visible
            }
            KeyCap {
                id: cap
                objectName: "suggestionReturnCap"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isReturnDefault
                key: "\u21A9"
            }
        }
    }
}
