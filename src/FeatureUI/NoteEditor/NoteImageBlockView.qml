pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor

// An image paragraph: the picture decoded from its local file (a placeholder
// while there is none), the caption of an image not yet saved, and size and
// delete controls on hover and in the context menu. The picture is decoded
// at the window's pixel size.
PixelRatioItem {
    id: root

    // The local file the picture is read from; empty for the placeholder.
    property url source
    // "small", "medium" or "large".
    property string size: "large"
    property string altText
    // Shown under the picture while the image is not yet in the note.
    property string caption

    signal sizeChosen(string size)
    signal deleteRequested()

    readonly property var sizes: ["small", "medium", "large"]
    readonly property var titles: ({ small: "Small", medium: "Medium", large: "Large" })
    readonly property var pictureCaps: ({ small: 180, medium: 360, large: Infinity })
    readonly property var placeholderCaps: ({ small: 180, medium: 360, large: 480 })
    readonly property var placeholderHeights: ({ small: 100, medium: 160, large: 220 })
    readonly property bool isHovered: hover.hovered
    readonly property real displayScale: Math.max(1, root.devicePixelRatio)
    readonly property alias picture: picture

    implicitHeight: column.height
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Image, ") + root.titles[root.size]

    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    Column {
        id: column
        width: root.width
        spacing: Theme.metrics.space(1)

        Item {
            id: frame
            readonly property real pictureWidth: Math.min(root.width, picture.pixelWidth / root.displayScale, root.pictureCaps[root.size])
            readonly property real placeholderWidth: Math.max(160, Math.min(root.width, root.placeholderCaps[root.size]))
            readonly property real pictureRatio: picture.pixelWidth > 0 ? picture.pixelHeight / picture.pixelWidth : 0
            width: picture.hasImage ? pictureWidth : placeholderWidth
            // A picture's height follows the width as drawn, also while that
            // animates, so the frame always has the picture's own shape.
            height: picture.hasImage ? width * pictureRatio : root.placeholderHeights[root.size]
            Behavior on width {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
            Behavior on height {
                enabled: !picture.hasImage
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }

            Rectangle {
                objectName: "imagePlaceholder"
                anchors.fill: parent
                visible: !picture.hasImage
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.metrics.space(2)
                    spacing: Theme.metrics.space(1)
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "photo"
                        pointSize: 22
                        color: Theme.colors.textTertiary
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.altText.length > 0 ? root.altText : "Image"
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textTertiary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }

            NotePicture {
                id: picture
                objectName: "imagePicture"
                anchors.fill: parent
                visible: hasImage
                source: root.source
            }
            // The rounded corners and the hairline border over the picture.
            Rectangle {
                anchors.fill: parent
                visible: picture.hasImage
                radius: Theme.metrics.cornerRadiusSmall
                color: "transparent"
                border.width: Theme.metrics.borderWidth
                border.color: Theme.colors.separator
            }

            NoteToolbarGroup {
                id: controls
                objectName: "imageControls"
                x: Theme.metrics.space(2)
                y: Theme.metrics.space(2)
                opacity: root.isHovered ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
                }
                Repeater {
                    model: root.sizes
                    delegate: NoteToolbarButton {
                        required property string modelData
                        objectName: "imageSize_" + modelData
                        text: root.titles[modelData].charAt(0)
                        isOn: modelData === root.size
                        ToolTip.text: root.titles[modelData]
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        Accessible.name: root.titles[modelData] + qsTr(" size")
                        onClicked: root.sizeChosen(modelData)
                    }
                }
                NoteToolbarButton {
                    objectName: "imageDelete"
                    symbol: "trash"
                    ToolTip.text: qsTr("Delete image")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    Accessible.name: qsTr("Delete image")
                    onClicked: root.deleteRequested()
                }
            }
        }

        Text {
            objectName: "imageCaption"
            visible: root.caption.length > 0
            width: root.width
            text: root.caption
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
            elide: Text.ElideRight
        }
    }

    component SizeItem: MenuItem {
        required property string size
        text: root.titles[size]
        checkable: true
        checked: size === root.size
        // Switching off the size already on chooses nothing.
        onTriggered: {
            if (size !== root.size)
                root.sizeChosen(size);
            checked = Qt.binding(() => size === root.size);
        }
    }

    Menu {
        id: menu
        SizeItem { size: "small" }
        SizeItem { size: "medium" }
        SizeItem { size: "large" }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Delete Image")
            onTriggered: root.deleteRequested()
        }
    }
}
