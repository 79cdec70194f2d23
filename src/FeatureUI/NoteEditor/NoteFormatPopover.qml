pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The format popover's content: inline toggles, highlight swatches, the
// paragraph styles and the block quote. It shows the state it is given and
// reports each choice; it keeps nothing of its own.
Column {
    id: root

    property bool isBold
    property bool isItalic
    property bool isUnderline
    property bool isStrikethrough
    // -1: none; else the emphasis number (1 purple … 5 blue).
    property int highlight: -1
    // A style name: "title", "heading", … "checklist".
    property string style: "body"
    property bool isBlockQuote
    // The fill of each swatch, by emphasis number.
    property var swatchColor: emphasis => "transparent"

    signal toggleBold()
    signal toggleItalic()
    signal toggleUnderline()
    signal toggleStrikethrough()
    signal highlightChosen(int emphasis)
    signal styleChosen(string style)
    signal toggleBlockQuote()

    width: 260 - 2 * Theme.metrics.space(3)
    spacing: Theme.metrics.space(3)

    component InlineToggle: PlainHandButton {
        id: toggle
        property string symbol
        property bool isOn
        contentItem: Rectangle {
            implicitWidth: 28
            implicitHeight: 24
            radius: Theme.metrics.cornerRadiusSmall
            color: toggle.isOn ? Theme.colors.surfaceMuted : "transparent"
            Symbol {
                anchors.centerIn: parent
                name: toggle.symbol
                pointSize: 15
                color: toggle.isOn ? Theme.colors.accent : Theme.colors.textSecondary
            }
        }
    }

    component StyleRow: PlainHandButton {
        id: styleRow
        property string title
        property string value
        objectName: "formatStyle_" + value
        width: root.width
        contentItem: Text {
            text: styleRow.title
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        // Beside the content item, which holds no ids (it is deferred).
        Symbol {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: styleRow.value === root.style
            name: "checkmark"
            pointSize: 13
            color: Theme.colors.accent
        }
        onClicked: root.styleChosen(value)
    }

    Row {
        spacing: Theme.metrics.space(2)
        InlineToggle {
            objectName: "formatBold"
            symbol: "bold"
            isOn: root.isBold
            Accessible.name: qsTr("Bold")
            onClicked: root.toggleBold()
        }
        InlineToggle {
            objectName: "formatItalic"
            symbol: "italic"
            isOn: root.isItalic
            Accessible.name: qsTr("Italic")
            onClicked: root.toggleItalic()
        }
        InlineToggle {
            objectName: "formatUnderline"
            symbol: "underline"
            isOn: root.isUnderline
            Accessible.name: qsTr("Underline")
            onClicked: root.toggleUnderline()
        }
        InlineToggle {
            objectName: "formatStrikethrough"
            symbol: "strikethrough"
            isOn: root.isStrikethrough
            Accessible.name: qsTr("Strikethrough")
            onClicked: root.toggleStrikethrough()
        }
    }

    Row {
        spacing: Theme.metrics.space(2)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Highlight")
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Repeater {
            model: [{ e: 1, name: "Purple" }, { e: 2, name: "Pink" }, { e: 3, name: "Orange" }, { e: 4, name: "Mint" }, { e: 5, name: "Blue" }]
            delegate: PlainHandButton {
                id: swatch
                required property var modelData
                objectName: "swatch_" + modelData.name
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: modelData.name
                ToolTip.text: modelData.name
                ToolTip.visible: hovered
                ToolTip.delay: 600
                contentItem: Rectangle {
                    implicitWidth: 18
                    implicitHeight: 18
                    radius: 9
                    color: root.swatchColor(swatch.modelData.e)
                    border.width: root.highlight === swatch.modelData.e ? 2 : 0
                    border.color: Theme.colors.accent
                }
                // The colour already set comes off again.
                onClicked: root.highlightChosen(root.highlight === modelData.e ? -1 : modelData.e)
            }
        }
        PlainHandButton {
            objectName: "swatchNone"
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text {
                text: qsTr("None")
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
            onClicked: root.highlightChosen(-1)
        }
    }

    Rectangle {
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    Column {
        width: root.width
        spacing: Theme.metrics.space(1)
        StyleRow { title: "Title"; value: "title" }
        StyleRow { title: "Heading"; value: "heading" }
        StyleRow { title: "Subheading"; value: "subheading" }
        StyleRow { title: "Body"; value: "body" }
        StyleRow { title: "Monostyled"; value: "monospaced" }
        StyleRow { title: "Bulleted List"; value: "bulleted" }
        StyleRow { title: "Dashed List"; value: "dashed" }
        StyleRow { title: "Numbered List"; value: "numbered" }
    }

    Rectangle {
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    PlainHandButton {
        id: quoteRow
        objectName: "formatBlockQuote"
        width: root.width
        contentItem: ButtonLabel {
            symbol: "quote.opening"
            text: qsTr("Block Quote")
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        Symbol {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isBlockQuote
            name: "checkmark"
            pointSize: 13
            color: Theme.colors.accent
        }
        onClicked: root.toggleBlockQuote()
    }
}
