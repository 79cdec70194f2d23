import QtQuick
import QtQuick.Controls

// What a HoverToolTip loads: the item the controls' tooltip attaches to.
Item {
    property string text
    property bool shown: false
    property int delay: 600

    ToolTip.visible: shown && text !== ""
    ToolTip.delay: delay
    ToolTip.text: text
}
