pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The event editor's surface: its columns on a rounded card of the window
// colour, cut to the corners (a mask: `clip` would cut only the box), with
// a 1-point inner border over the content and a soft shadow. It adds no
// space: the content brings its own margins. The sheet it sits in is bare
// (`sheetBare: true`), so the card is the sheet's whole chrome.
Item {
    id: root

    default property alias content: contentArea.data
    // Off for content that never reaches into the corners' curves: the card
    // then only clips to its box. The mask draws the whole card a second
    // time on every frame that changes anything in it.
    property bool masksContent: true

    readonly property real radius: 26
    readonly property var look: EventEditorLooks.look(EventEditorLooks.EditorCard, 0, "transparent", Theme.colors, Theme.isDark,
        Theme.metrics.borderWidth)
    readonly property Item firstChild: contentArea.children.length > 0 ? contentArea.children[0] : null

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    ShadowRect {
        objectName: "cardShadow"
        anchors.fill: parent
        radius: root.radius
        color: root.look.shadow
        blur: 24
        offsetY: 10
    }
    Item {
        id: card
        anchors.fill: parent
        clip: !root.masksContent
        layer.enabled: root.masksContent
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: root.radius
            }
        }
        Rectangle {
            objectName: "cardFill"
            anchors.fill: parent
            radius: root.radius
            color: root.look.fill
        }
        // An opaque copy of the fill, inside the rounding: the renderer draws
        // it first and skips what lies beneath it there (the dimmed window,
        // the shadow, the fill's own blending), which a software rasteriser
        // would pay again on every frame.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 9
            visible: root.look.fill.a >= 1
            color: root.look.fill
            antialiasing: false
        }
        Item {
            id: contentArea
            objectName: "cardContent"
            anchors.fill: parent
        }
    }
    // Rectangle borders lie inside the shape.
    Rectangle {
        objectName: "cardBorder"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
}
