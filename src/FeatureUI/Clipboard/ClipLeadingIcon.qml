pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// The 36-point square at a row's leading edge: the clip's thumbnail (links
// and images), the icon of its first file, else the kind's symbol on its hue.
Item {
    id: root

    required property var clip

    readonly property var kindStyle: ({
            "text": { symbol: "text.alignleft", hue: "indigo" },
            "link": { symbol: "link", hue: "blue" },
            "image": { symbol: "photo", hue: "pink" },
            "file": { symbol: "doc", hue: "orange" }
        })
    readonly property var style: kindStyle[clip.kind] ?? kindStyle["text"]
    readonly property var paths: clip.kind === "file" ? Clipboard.paths(clip.id) : []
    readonly property bool showsThumbnail: (clip.kind === "link" || clip.kind === "image") && clip.hasThumbnail
        && thumbnail.status !== Image.Error
    readonly property bool showsFileIcon: clip.kind === "file" && paths.length > 0

    implicitWidth: 36
    implicitHeight: 36
    Accessible.ignored: true

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        clip: true
        color: root.showsThumbnail || root.showsFileIcon ? "transparent"
            : Qt.rgba(Theme.palette.color(root.style.hue).r, Theme.palette.color(root.style.hue).g,
                Theme.palette.color(root.style.hue).b, Theme.palette.fillOpacity)

        Image {
            id: thumbnail
            anchors.fill: parent
            visible: root.showsThumbnail
            source: (root.clip.kind === "link" || root.clip.kind === "image") && root.clip.hasThumbnail
                ? "image://clipthumb/" + root.clip.id + "?" + root.clip.thumbnailRevision : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: false
            cache: false
        }
        Image {
            anchors.fill: parent
            visible: root.showsFileIcon
            source: root.showsFileIcon ? Clipboard.fileIconSource(root.paths[0]) : ""
            sourceSize.width: 72
            sourceSize.height: 72
            fillMode: Image.PreserveAspectFit
        }
        Symbol {
            anchors.centerIn: parent
            visible: !root.showsThumbnail && !root.showsFileIcon
            name: root.style.symbol
            pointSize: 15
            color: Theme.palette.color(root.style.hue)
        }
    }
}
