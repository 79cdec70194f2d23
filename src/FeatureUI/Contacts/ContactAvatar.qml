pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A contact's picture, or a circle in the contact's hue holding the building
// for a company, else the initials, else a person; always a circle `size` across.
// The picture is decoded at the window's pixel size.
PixelRatioItem {
    id: root

    // The card texts of the contact (isCompany, initials, hue).
    required property var card
    // The thumbnail's image source; empty while there is none.
    property string source
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    readonly property color hueColor: Theme.palette.color(root.card.hue)
    // The picture on screen. A new source takes its place once it has
    // loaded, so a reload's new thumbnail never blinks the initials between.
    property string shownSource: ""
    readonly property bool showsImage: root.shownSource.length > 0 && picture.status === Image.Ready

    onSourceChanged: {
        if (root.source.length === 0)
            root.shownSource = "";
    }

    Rectangle {
        objectName: "avatarDisc"
        anchors.fill: parent
        radius: width / 2
        visible: !root.showsImage
        color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)

        Symbol {
            anchors.centerIn: parent
            visible: root.card.isCompany || root.card.initials.length === 0
            name: root.card.isCompany ? "building.2.fill" : "person.fill"
            pointSize: (root.card.isCompany ? 0.4 : 0.42) * root.size
            color: root.hueColor
        }
        Text {
            objectName: "avatarInitials"
            anchors.centerIn: parent
            visible: !root.card.isCompany && root.card.initials.length > 0
            text: root.card.initials
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, Math.round(0.38 * root.size))
            font.weight: Font.DemiBold
            color: root.hueColor
        }
    }

    Image {
        id: incoming
        visible: false
        asynchronous: true
        source: root.source === root.shownSource ? "" : root.source
        sourceSize: picture.sourceSize
        onStatusChanged: {
            if (incoming.status === Image.Ready)
                root.shownSource = root.source;
            else if (incoming.status === Image.Error)
                root.shownSource = "";
        }
    }

    Image {
        id: picture
        objectName: "avatarImage"
        anchors.fill: parent
        visible: root.showsImage
        asynchronous: true
        source: root.shownSource
        fillMode: Image.PreserveAspectCrop
        // The provider crops and rounds at this size.
        sourceSize.width: Math.ceil(root.size * root.devicePixelRatio)
        sourceSize.height: Math.ceil(root.size * root.devicePixelRatio)
    }
}
