pragma ComponentBehavior: Bound
import QtQuick

// One line of text whose digits sit in cells as wide as the font's widest
// digit, so a changing countdown keeps its width; other characters keep
// their own. When the width offered is smaller than the text, the font
// shrinks, down to `minimumScale` of `pixelSize`, and the rest is clipped.
Item {
    id: root

    property string text
    property string fontFamily: "Inter"
    property real pixelSize: 14
    property int fontWeight: Font.Normal
    property color color: "black"
    property real minimumScale: 1
    property int horizontalAlignment: Text.AlignHCenter

    // Each width reads the metrics' font size first: the functions of
    // FontMetrics are not re-run when its font changes on their own.
    readonly property real naturalWidth: fullMetrics.font.pixelSize > 0 ? root.measure(fullMetrics, root.text) : 0
    readonly property real fitScale: root.width > 0 && root.naturalWidth > root.width
        ? Math.max(root.minimumScale, root.width / root.naturalWidth) : 1
    readonly property real shownPixelSize: root.pixelSize * root.fitScale

    function isDigit(character: string): bool {
        return character >= "0" && character <= "9";
    }
    function digitWidth(metrics: FontMetrics): real {
        let widest = 0;
        for (let d = 0; d <= 9; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }
    function measure(metrics: FontMetrics, text: string): real {
        const cell = root.digitWidth(metrics);
        let total = 0;
        for (let i = 0; i < text.length; ++i)
            total += root.isDigit(text[i]) ? cell : metrics.advanceWidth(text[i]);
        return total;
    }

    implicitWidth: root.naturalWidth
    implicitHeight: fullMetrics.height
    clip: root.naturalWidth * root.fitScale > root.width + 0.5

    FontMetrics {
        id: fullMetrics
        font.family: root.fontFamily
        font.pixelSize: root.pixelSize
        font.weight: root.fontWeight
    }
    FontMetrics {
        id: shownMetrics
        font.family: root.fontFamily
        font.pixelSize: root.shownPixelSize
        font.weight: root.fontWeight
    }

    Row {
        id: cells
        objectName: "tabularDigitsRow"
        readonly property real cellWidth: shownMetrics.font.pixelSize > 0 ? root.digitWidth(shownMetrics) : 0
        anchors.verticalCenter: parent.verticalCenter
        x: root.horizontalAlignment === Text.AlignLeft ? 0
            : root.horizontalAlignment === Text.AlignRight ? root.width - cells.width
            : (root.width - cells.width) / 2

        Repeater {
            model: root.text.length
            delegate: Text {
                required property int index
                readonly property string character: root.text[index]
                width: root.isDigit(character) ? cells.cellWidth : (shownMetrics.font.pixelSize > 0 ? shownMetrics.advanceWidth(character) : 0)
                horizontalAlignment: Text.AlignHCenter
                text: character
                textFormat: Text.PlainText
                color: root.color
                font.family: root.fontFamily
                font.pixelSize: root.shownPixelSize
                font.weight: root.fontWeight
            }
        }
    }
}
