import QtQuick
import QtQuick.Controls.Fusion as Fusion

// The system's RoundButton with the pointing hand over it, as every button of a
// window that sets no style of its own.
Fusion.RoundButton {
    HoverHandler {
        objectName: "handCursor"
        cursorShape: Qt.PointingHandCursor
    }
}
