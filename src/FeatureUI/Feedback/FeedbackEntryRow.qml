pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One report sent from this computer: the kind's tile, the title with the
// status chip, the kind and sending time, and the description, three lines
// while collapsed. "Show More" / "Show Less" for a long description and
// "Screenshot" for a report with one form the footer, present only when it
// holds a button. Every text is the service's, shown as plain text.
Item {
    id: root

    property string title
    property string details
    property string kindSymbol
    property string kindHue
    property string statusText
    property string statusHue
    property string metaText
    property bool isLong: false
    property bool hasScreenshot: false
    property bool isExpanded: false
    readonly property bool hasFooter: root.isLong || root.hasScreenshot

    signal showScreenshot()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(tile.height, textColumn.implicitHeight)
    Accessible.role: Accessible.Grouping
    Accessible.name: root.title

    IconTile {
        id: tile
        symbol: root.kindSymbol
        hue: root.kindHue
    }

    Column {
        id: textColumn
        x: tile.width + Theme.metrics.space(3)
        width: root.width - x
        spacing: Theme.metrics.space(1)

        // The chip sits level with the title's first line.
        Item {
            width: textColumn.width
            height: Math.max(titleText.implicitHeight, chip.y + chip.height)

            TextEdit {
                id: titleText
                objectName: "feedbackEntryTitle"
                width: Math.max(0, parent.width - chip.width - Theme.metrics.space(2))
                text: root.title
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
                selectionColor: Theme.colors.selection
                selectedTextColor: Theme.colors.textPrimary
            }
            FontMetrics {
                id: titleLine
                font: Theme.typography.bodyEmphasized
            }
            TagChip {
                id: chip
                objectName: "feedbackStatusChip"
                x: parent.width - width
                y: Math.max(0, (titleLine.height - height) / 2)
                width: Math.min(implicitWidth, parent.width / 2)
                text: root.statusText
                hue: root.statusHue
            }
        }
        Text {
            objectName: "feedbackEntryMeta"
            width: textColumn.width
            text: root.metaText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        // Collapsed: three lines cut with an ellipsis; expanded: the whole
        // text, selectable.
        Text {
            objectName: "feedbackEntryDescription"
            visible: !root.isExpanded
            topPadding: Theme.metrics.space(1)
            width: textColumn.width
            text: root.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
        TextEdit {
            objectName: "feedbackEntryFullDescription"
            visible: root.isExpanded
            topPadding: Theme.metrics.space(1)
            width: textColumn.width
            height: visible ? implicitHeight : 0
            text: root.details
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            selectionColor: Theme.colors.selection
            selectedTextColor: Theme.colors.textPrimary
        }
        Row {
            objectName: "feedbackEntryFooter"
            visible: root.hasFooter
            topPadding: Theme.metrics.space(1)
            spacing: Theme.metrics.space(4)

            CardHeaderAction {
                objectName: "feedbackShowMore"
                visible: root.isLong
                text: root.isExpanded ? qsTr("Show Less") : qsTr("Show More")
                onClicked: root.isExpanded = !root.isExpanded
            }
            CardHeaderAction {
                objectName: "feedbackShowScreenshot"
                visible: root.hasScreenshot
                text: qsTr("Screenshot")
                symbol: "photo"
                onClicked: root.showScreenshot()
            }
        }
    }
}
