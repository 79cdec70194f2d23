import QtQuick
import Vantle.Theming
import Vantle.Notch
// The header with typed search text.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 60

    QtObject {
        id: typed
        property string fieldText: "lunch with sam"
    }
    NotchHeaderView {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        model: typed
        notchGap: 200
        controlHeight: 28
    }
}
