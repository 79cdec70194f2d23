pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Style
import Vantle.Design
import Vantle.Theming

// One service's icon in the music invitation. A service with one source
// picks it on click; one with an app and a web player opens a small menu of
// the two. Each choice is reported once through `picked`.
PlainHandButton {
    id: root

    // { id, title, sources: [{ id, menuTitle, isWeb }] }
    required property var service
    property bool isHovering: false
    // The installed application's icon; empty: the drawn mark.
    property string iconSource
    readonly property alias menu: menu

    signal picked(string source)

    objectName: "musicPicker_" + service.id
    Accessible.name: service.title
    ToolTip.visible: hovered
    ToolTip.text: service.title
    ToolTip.delay: 600

    contentItem: FocusMusicSourceIcon {
        service: root.service.id
        iconSource: root.iconSource
        size: 30
        scale: root.isHovering ? 1.08 : 1
        Behavior on scale {
            enabled: Transaction.active
            NumberAnimation {
                duration: Transaction.duration
                easing: Transaction.easing
            }
        }
        // Behind the icon's own layers, scaled with it.
        ShadowRect {
            z: -1
            anchors.fill: parent
            radius: 0.22 * 30
            visible: root.isHovering
            color: Qt.rgba(0, 0, 0, 0.18)
            blur: 4
            offsetY: 2
        }
    }

    HoverHandler {
        onHoveredChanged: {
            const inside = hovered;
            if (Theme.motion.enableMicroAnimations)
                Transaction.animate(Theme.motion.quick, () => root.isHovering = inside);
            else
                root.isHovering = inside;
        }
    }

    onClicked: {
        const sources = root.service.sources;
        if (sources.length === 1) {
            root.picked(sources[0].id);
            return;
        }
        root.openMenu();
    }

    function openMenu() {
        menu.popup(root, 0, root.height + 4);
    }

    Menu {
        id: menu
        objectName: "musicPickerMenu_" + root.service.id
        Repeater {
            model: root.service.sources
            delegate: MenuItem {
                required property var modelData
                objectName: "musicPickerItem_" + modelData.id
                text: modelData.menuTitle
                onTriggered: root.picked(modelData.id)
            }
        }
    }
}
