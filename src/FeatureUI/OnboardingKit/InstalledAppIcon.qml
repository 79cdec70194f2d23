pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.OnboardingKit

// The icon of the installed application that fills a bundle's role, filling
// side × side; when none is installed (or it has no icon), the hue's symbol
// tile at 0.84 × side, centred. Decorative. The icon is decoded at the
// window's pixel size.
PixelRatioItem {
    id: root

    property string bundleID
    property string fallbackSymbol
    property string hue
    property real side: 32

    readonly property string source: OnboardingLook.installedAppIcon(root.bundleID)
    readonly property bool showsIcon: root.source !== "" && icon.status !== Image.Error

    implicitWidth: root.side
    implicitHeight: root.side
    Accessible.ignored: true

    Image {
        id: icon
        objectName: "appIcon"
        anchors.fill: parent
        visible: root.showsIcon
        source: root.source
        sourceSize.width: Math.ceil(root.side * root.devicePixelRatio)
        sourceSize.height: Math.ceil(root.side * root.devicePixelRatio)
        fillMode: Image.Stretch
        smooth: true
        mipmap: true
    }
    IconTile {
        objectName: "appIconFallback"
        anchors.centerIn: parent
        visible: !root.showsIcon
        symbol: root.fallbackSymbol
        hue: root.hue
        size: 0.84 * root.side
    }
}
