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
        layer.enabled: true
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
