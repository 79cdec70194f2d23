pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Settings

// A titled settings card: the header (with the optional header action),
// the rows (the card's children), and the optional footer under the card.
// Rows are space(3) above and below each, with a separator line between two
// rows that show: a Repeater's rows count one by one, and a hidden row or a
// Repeater itself counts as none. `resettable` shows an enabled "Reset"
// action that emits reset(); `action` ({title, symbol, isEnabled, perform})
// shows that action instead.
Column {
    id: root

    property string title
    property var footer: null
    property var action: null
    property bool resettable: false
    default property alias rows: rowColumn.data
    // Where each separator lies in the rows' column (for tests and the scene).
    property var separatorOffsets: []
    // The rows that show.
    property int rowCount: 0
    readonly property int separatorCount: separatorOffsets.length
    readonly property var headerAction: root.resettable ? ({
            "title": "Reset",
            "description": qsTr("Restores the %1 settings to their defaults").arg(root.title),
            "symbol": "arrow.counterclockwise",
            "isEnabled": true,
            "perform": () => root.reset()
        }) : root.action
    readonly property real rowInset: Theme.metrics.space(3)

    signal reset()

    width: parent ? parent.width : implicitWidth
    spacing: Theme.metrics.space(2)

    function placeSeparators() {
        root.separatorOffsets = SettingsCardRows.separatorOffsets(rowColumn, root.rowInset + Theme.metrics.borderWidth);
        root.rowCount = SettingsCardRows.shownRows(rowColumn);
    }

    GlassCard {
        objectName: "settingsCardSurface"
        width: root.width
        padding: 0

        Item {
            id: cardContent
            width: parent.width
            implicitWidth: Math.max(header.implicitWidth, rowColumn.implicitWidth) + 2 * Theme.metrics.space(5)
            implicitHeight: Theme.metrics.space(4) + header.height + Theme.metrics.space(1) + rowColumn.height + Theme.metrics.space(1)
            height: implicitHeight

            CardHeader {
                id: header
                objectName: "settingsCardHeader"
                x: Theme.metrics.space(5)
                y: Theme.metrics.space(4)
                width: parent.width - 2 * Theme.metrics.space(5)
                height: implicitHeight
                title: root.title

                CardHeaderAction {
                    objectName: "settingsCardAction"
                    visible: root.headerAction !== null && root.headerAction !== undefined
                    text: visible ? root.headerAction.title : ""
                    symbol: visible && root.headerAction.symbol ? root.headerAction.symbol : ""
                    // A bare "Reset" says nothing of what it resets.
                    AccessibleHint.text: visible && root.headerAction.description ? root.headerAction.description : ""
                    enabled: visible && root.headerAction.isEnabled !== false
                    opacity: enabled ? 1 : 0.45
                    onClicked: root.headerAction.perform()
                }
            }
            Column {
                id: rowColumn
                objectName: "settingsCardRows"
                x: Theme.metrics.space(5)
                y: header.y + header.height + Theme.metrics.space(1)
                width: parent.width - 2 * Theme.metrics.space(5)
                // An empty card keeps only its header and insets.
                topPadding: root.rowCount > 0 ? root.rowInset : 0
                bottomPadding: root.rowCount > 0 ? root.rowInset : 0
                spacing: 2 * root.rowInset + Theme.metrics.borderWidth
                onPositioningComplete: root.placeSeparators()
            }
            Repeater {
                model: root.separatorOffsets
                delegate: Rectangle {
                    required property real modelData
                    objectName: "settingsCardSeparator"
                    x: rowColumn.x
                    y: rowColumn.y + modelData
                    width: rowColumn.width
                    height: Theme.metrics.borderWidth
                    color: Theme.colors.separator
                }
            }
        }
    }

    Text {
        objectName: "settingsCardFooter"
        x: Theme.metrics.space(5)
        width: root.width - 2 * Theme.metrics.space(5)
        visible: root.footer !== null && root.footer !== undefined && String(root.footer).length > 0
        text: visible ? String(root.footer) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }
}
