import QtQuick
import Vantle.Clipboard
import Vantle.Design
import Vantle.Theming

// A source's icon: the installed application's, found by its id, else the
// fallback symbol (a website, or a raw window class with no desktop entry).
Item {
    id: root

    property string bundleID
    property string fallbackSymbol: "app"
    property real size: Theme.metrics.iconSize

    readonly property string source: root.bundleID.length > 0 ? Clipboard.appIconSource(root.bundleID) : ""

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        visible: root.source.length > 0
        source: root.source
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Symbol {
        anchors.centerIn: parent
        visible: root.source.length === 0
        name: root.fallbackSymbol
        pointSize: root.size * 0.8
        color: Theme.colors.textSecondary
    }
}
