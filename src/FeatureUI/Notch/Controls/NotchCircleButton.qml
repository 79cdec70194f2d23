pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// A plain pointing-hand button whose label is a NotchCircleIcon: clicks in the
// square's corners outside the circle do not reach it.
PlainHandButton {
    id: root

    property string symbol
    property real diameter
    property alias pointSize: icon.pointSize

    containmentMask: icon.hitShape
    contentItem: NotchCircleIcon {
        id: icon
        symbol: root.symbol
        diameter: root.diameter
    }
}
