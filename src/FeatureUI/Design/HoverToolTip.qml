pragma ComponentBehavior: Bound
import QtQuick

// The controls' tooltip over the item it fills, made the first time it is
// to show: a window's many buttons load neither the tooltips nor the
// controls style before anyone points at one. `shown` says when it shows
// (after `delay` ms; typically the owner's hover), `text` what it says.
Loader {
    id: root

    property string text
    property bool shown: false
    property int delay: 600

    anchors.fill: parent
    active: false
    Accessible.ignored: true

    onShownChanged: root.load()

    function load() {
        if (root.active || !root.shown || root.text === "")
            return;
        root.setSource("HoverToolTipAnchor.qml", {
            "text": Qt.binding(() => root.text),
            "shown": Qt.binding(() => root.shown),
            "delay": Qt.binding(() => root.delay)
        });
        root.active = true;
    }
}
