pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window

// A symbol from the interface's table, tinted, at a point size. `fill` draws
// the fill variant where the table has one. A new name cross-fades when
// `animatesReplace` is set; bounce() plays the bounce keyframes.
Item {
    id: root

    property string name
    property real pointSize: 16
    property color color: "black"
    property bool fill: false
    property bool animatesReplace: false

    function bounce() {
        bounceAnimation.restart();
    }

    function sourceFor(name: string): string {
        if (name.length === 0)
            return "";
        return "image://symbol/" + encodeURIComponent(name) + "?color=" + encodeURIComponent(root.color.toString()) + (root.fill ? "&fill=1" : "");
    }

    readonly property int pixelSide: Math.max(1, Math.ceil(root.pointSize * Screen.devicePixelRatio))

    implicitWidth: pointSize
    implicitHeight: pointSize
    Accessible.ignored: true

    // A new name or variant cross-fades when asked to; a new colour never.
    function replaceSource() {
        if (!root.animatesReplace || String(front.source).length === 0) {
            front.source = root.sourceFor(root.name);
            return;
        }
        back.source = front.source;
        back.opacity = 1;
        front.source = root.sourceFor(root.name);
        front.opacity = 0;
        replaceAnimation.restart();
    }

    onNameChanged: replaceSource()
    onFillChanged: replaceSource()
    onColorChanged: front.source = root.sourceFor(root.name)
    Component.onCompleted: front.source = root.sourceFor(root.name)

    Image {
        id: back
        anchors.centerIn: parent
        width: root.pointSize
        height: root.pointSize
        // A size of reals, which the image takes as whole pixels.
        sourceSize: Qt.size(root.pixelSide, root.pixelSide) // qmllint disable type
        opacity: 0
        visible: opacity > 0
        smooth: true
        scale: front.scale
    }
    Image {
        id: front
        objectName: "symbolImage"
        anchors.centerIn: parent
        width: root.pointSize
        height: root.pointSize
        // A size of reals, which the image takes as whole pixels.
        sourceSize: Qt.size(root.pixelSide, root.pixelSide) // qmllint disable type
        smooth: true
    }

    ParallelAnimation {
        id: replaceAnimation
        NumberAnimation { target: front; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: back; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation {
        id: bounceAnimation
        NumberAnimation { target: front; property: "scale"; to: 1.2; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: front; property: "scale"; to: 0.94; duration: 110; easing.type: Easing.InOutQuad }
        NumberAnimation { target: front; property: "scale"; to: 1; duration: 130; easing.type: Easing.OutQuad }
    }
}
