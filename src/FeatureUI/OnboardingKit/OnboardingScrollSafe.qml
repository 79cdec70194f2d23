pragma ComponentBehavior: Bound
import QtQuick

// A page at least as large as this frame, centred in it, scrolling vertically
// (without indicators) when taller; never horizontally.
Flickable {
    id: root

    default property alias content: page.data
    readonly property Item firstChild: page.children.length > 0 ? page.children[0] : null

    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: page.height

    Item {
        id: page
        objectName: "scrollSafePage"
        width: root.width
        height: Math.max(root.height, root.firstChild ? root.firstChild.implicitHeight : 0)
        // The content at its natural width (the frame's when it has none, or
        // when that is narrower), centred in at least the frame's size.
        onChildrenChanged: {
            for (let i = 0; i < page.children.length; ++i) {
                const child = page.children[i];
                child.anchors.centerIn = page;
                child.width = Qt.binding(() => child.implicitWidth > 0 ? Math.min(child.implicitWidth, page.width) : page.width);
                child.height = Qt.binding(() => child.implicitHeight);
            }
        }
    }
}
