import QtQuick

// A place for content most views never show: it is made from `component`
// the first time `wanted` is true (by default, the first time the slot is
// shown), then kept, so showing it again makes nothing. The slot's height
// follows the content's; its width is the host's to give, and the content
// anchors to the slot (a popover in it hangs from the slot, so fill the
// host with it).
//
// The content is made with the component's own createObject, which keeps
// the context the component was declared in: an inline component of a
// `ComponentBehavior: Bound` file works here, where Qt 6.4's Loader
// refuses it (docs/STYLE.md).
Item {
    id: root

    property Component component
    property bool wanted: root.visible
    // Set by the slot once made (a child of the slot); null until wanted.
    property Item content: null

    implicitHeight: root.content ? root.content.implicitHeight : 0

    function make() {
        if (root.wanted && !root.content && root.component)
            root.content = root.component.createObject(root) as Item;
    }
    // Only once complete: while the slot is made, `wanted` passes through
    // its default (shown) before the host's value arrives.
    Component.onCompleted: {
        root.make();
        root.wantedChanged.connect(root.make);
        root.componentChanged.connect(root.make);
    }
}
