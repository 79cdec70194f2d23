import QtQuick
import Vantle.Design
import Vantle.Theming

// The check mark on a selected clip.
Rectangle {
    objectName: "clipSelectionBadge"
    implicitWidth: 18
    implicitHeight: 18
    radius: 9
    color: Theme.colors.accent
    border.width: 1.5
    border.color: Theme.colors.background
    Accessible.ignored: true

    Symbol {
        anchors.centerIn: parent
        name: "checkmark"
        pointSize: 10
        color: Theme.colors.accentText
    }
}
