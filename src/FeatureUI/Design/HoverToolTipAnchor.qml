import QtQuick
import QtQuick.Controls

// What a HoverToolTip makes: the item over its owner that the controls'
// tooltip attaches to.
Item {
    property string text
    property bool shown: false
    property int delay: 600

    anchors.fill: parent
    ToolTip.visible: shown && text !== ""
    ToolTip.delay: delay
    ToolTip.text: text
}
