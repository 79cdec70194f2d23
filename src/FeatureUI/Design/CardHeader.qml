pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A card's title row: the headline title, then trailing content (children)
// at the trailing edge on the title's first baseline.
Item {
    id: root

    property string title
    default property alias trailing: trailingRow.data
    readonly property real spacerMinimum: Theme.metrics.space(2)
    // The trailing item whose first baseline lines up with the title.
    readonly property Item trailingItem: trailingRow.children.length > 0 ? trailingRow.children[0] : null
    readonly property real trailingBaseline: trailingItem ? baselineOf(trailingItem) : 0

    function baselineOf(item: Item): real {
        if (item.baselineOffset > 0)
            return item.baselineOffset;
        // Controls: their content's baseline inside their padding.
        const control = item as T.Control;
        if (control && control.contentItem && control.contentItem.baselineOffset > 0)
            return control.contentItem.y + control.contentItem.baselineOffset;
        return item.implicitHeight;
    }

    readonly property real rowBaseline: Math.max(titleText.baselineOffset, trailingBaseline)

    implicitWidth: titleText.implicitWidth + spacerMinimum + trailingRow.implicitWidth
    implicitHeight: Math.max(rowBaseline - titleText.baselineOffset + titleText.implicitHeight, rowBaseline - trailingBaseline + trailingRow.implicitHeight)
    baselineOffset: rowBaseline
    FocusStage.staged: true

    Text {
        id: titleText
        objectName: "cardHeaderTitle"
        y: root.rowBaseline - baselineOffset
        width: Math.max(0, root.width - root.spacerMinimum - trailingRow.implicitWidth)
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.headline
        color: Theme.colors.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
    Row {
        id: trailingRow
        objectName: "cardHeaderTrailing"
        x: root.width - width
        y: root.rowBaseline - root.trailingBaseline
        spacing: 8
    }
}
