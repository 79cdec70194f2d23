import QtQuick
import Vantle.Design

// A card button's label, centred in the share of the row its button takes.
Item {
    id: root

    property alias text: label.text
    property alias symbol: label.symbol
    property alias font: label.font
    property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    baselineOffset: label.y + label.baselineOffset
    clip: label.implicitWidth > width

    ButtonLabel {
        id: label
        anchors.centerIn: parent
    }
}
