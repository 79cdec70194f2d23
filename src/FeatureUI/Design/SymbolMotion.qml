pragma ComponentBehavior: Bound
import QtQuick

// The moving parts of a Symbol: the image a replaced source fades out on,
// under the front image, and the bounce keyframes of the front image.
Image {
    id: back

    required property Image front

    function crossFade(source: string) {
        back.source = back.front.source;
        back.opacity = 1;
        back.front.source = source;
        back.front.opacity = 0;
        replaceAnimation.restart();
    }

    function bounce() {
        bounceAnimation.restart();
    }

    objectName: "symbolBackImage"
    anchors.centerIn: parent
    z: -1
    width: back.front.width
    height: back.front.height
    sourceSize: back.front.sourceSize
    opacity: 0
    visible: opacity > 0
    smooth: true
    scale: back.front.scale

    ParallelAnimation {
        id: replaceAnimation
        NumberAnimation { target: back.front; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: back; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation {
        id: bounceAnimation
        NumberAnimation { target: back.front; property: "scale"; to: 1.2; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: back.front; property: "scale"; to: 0.94; duration: 110; easing.type: Easing.InOutQuad }
        NumberAnimation { target: back.front; property: "scale"; to: 1; duration: 130; easing.type: Easing.OutQuad }
    }
}
