import QtQuick
import Vantle.Design
import Vantle.Theming

// The two multi-select tips as the reminders screen and the clipboard page
// show them, past their second opening.
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 240

    Column {
        x: 40
        y: 40
        width: 480
        spacing: Theme.metrics.space(4)

        ThemedTipView {
            width: parent.width
            tip: Tips.remindersMultiSelect
        }
        ThemedTipView {
            width: parent.width
            tip: Tips.clipboardMultiSelect
        }
    }
}
