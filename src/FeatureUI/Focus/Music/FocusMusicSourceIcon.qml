pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The square icon of a music service: the installed application's icon
// (never for a web player), else its drawn mark (a pink note tile for Apple
// Music), with a globe badge overhanging the bottom-right corner for a web
// player. Hidden from accessibility: the buttons around it are labelled.
Item {
    id: root

    property string service
    property real size: 30
    property bool isWeb: false
    // An installed application's icon ("image://appicon/<id>"); empty: the mark.
    property string iconSource
    readonly property bool showsAppIcon: !isWeb && appIcon.status === Image.Ready

    readonly property real badgeDiameter: 0.46 * size

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        id: appIcon
        objectName: "installedAppIcon"
        anchors.fill: parent
        visible: root.showsAppIcon
        source: root.isWeb ? "" : root.iconSource
        sourceSize.width: 128
        sourceSize.height: 128
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: true
        layer.enabled: visible
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: appIcon.width
                height: appIcon.height
                radius: 0.22 * root.size
            }
        }
    }
    Rectangle {
        objectName: "appleMusicTile"
        visible: !root.showsAppIcon && root.service === "appleMusic"
        anchors.fill: parent
        radius: 0.22 * root.size
        color: Theme.palette.fill("pink")
        Symbol {
            anchors.centerIn: parent
            name: "music.note"
            pointSize: 0.5 * root.size
            color: "white"
        }
    }
    FocusSpotifyMark {
        visible: !root.showsAppIcon && root.service === "spotify"
        size: root.size
    }
    FocusYouTubeMusicMark {
        visible: !root.showsAppIcon && root.service === "youTubeMusic"
        size: root.size
    }

    Rectangle {
        objectName: "webBadge"
        visible: root.isWeb
        width: root.badgeDiameter
        height: root.badgeDiameter
        radius: width / 2
        // Bottom-right corner, then 0.2 of the badge further out each way.
        x: root.size - width + 0.2 * width
        y: root.size - height + 0.2 * height
        color: Theme.colors.surfaceElevated
        border.color: Theme.colors.cardBorder
        border.width: 1
        Symbol {
            anchors.centerIn: parent
            name: "globe"
            pointSize: 0.62 * root.badgeDiameter
            color: Theme.colors.textSecondary
        }
    }
}
