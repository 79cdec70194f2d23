pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// A symbol from the interface's table, tinted, at a point size. `fill` draws
// the fill variant where the table has one. A new name cross-fades when
// `animatesReplace` is set; bounce() plays the bounce keyframes. Its image
// is drawn at the window's pixel size (see PixelRatioItem).
PixelRatioItem {
    id: root

    property string name
    property real pointSize: 16
    property color color: "black"
    property bool fill: false
    property bool animatesReplace: false

    function bounce() {
        root.motionParts().bounce();
    }

    function sourceFor(name: string): string {
        if (name.length === 0)
            return "";
        return "image://symbol/" + encodeURIComponent(name) + "?color=" + encodeURIComponent(root.color.toString()) + (root.fill ? "&fill=1" : "");
    }

    readonly property int pixelSide: Math.max(1, Math.ceil(root.pointSize * root.devicePixelRatio))

    implicitWidth: pointSize
    implicitHeight: pointSize
    Accessible.ignored: true

    // The cross-fade's second image and both animations, made the first time
    // a symbol moves: most symbols never do, and a window holds many.
    property SymbolMotion motion: null

    function motionParts(): SymbolMotion {
        if (!root.motion)
            root.motion = Qt.createComponent("SymbolMotion.qml").createObject(root, { "front": front }) as SymbolMotion;
        return root.motion;
    }

    // A new name or variant cross-fades when asked to; a new colour never.
    function replaceSource() {
        if (!root.animatesReplace || String(front.source).length === 0) {
            front.source = root.sourceFor(root.name);
            return;
        }
        root.motionParts().crossFade(root.sourceFor(root.name));
    }

    // Requested once the first values are all in: while the symbol is being
    // made, each of them arrives on its own (the colour last), and every one
    // would otherwise render the image anew.
    property bool completed: false
    onNameChanged: if (root.completed) root.replaceSource()
    onFillChanged: if (root.completed) root.replaceSource()
    onColorChanged: if (root.completed) front.source = root.sourceFor(root.name)
    Component.onCompleted: {
        root.completed = true;
        front.source = root.sourceFor(root.name);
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
}
