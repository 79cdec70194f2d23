pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// One clip as a gallery card of fixed height: kind chip and controls, the
// preview, the source; lifted while hovered.
Item {
    id: root

    required property var clip
    required property ClipActions actions
    property bool isSelected: false
    // Shown as hovered whatever the pointer does (scenes, previews).
    property bool showsHover: false
    // Outside a list: the card is a Tab stop of its own.
    property bool standalone: false
    // Its buttons take the hover from the surface when pointed at.
    readonly property bool isHovered: surface.hoverShown || showsHover || cardButtons.hovered || copyFab.hovered
    readonly property bool reduceMotion: Theme.engine ? Theme.engine.reduceMotion : false

    readonly property var kindChip: ({
            "text": { word: "Text", symbol: "text.alignleft", hue: "indigo" },
            "link": { word: "Link", symbol: "link", hue: "blue" },
            "image": { word: "Image", symbol: "photo", hue: "pink" },
            "file": { word: "File", symbol: "doc", hue: "orange" }
        })
    readonly property var chip: kindChip[clip.kind] ?? kindChip["text"]

    implicitWidth: 240
    implicitHeight: 210
    z: isHovered ? 1 : 0

    Item {
        id: lifted
        objectName: "clipCardLift"
        anchors.fill: parent
        readonly property bool moves: root.isHovered && !root.reduceMotion
        scale: moves ? 1.02 : 1
        rotation: moves ? -1.2 : 0
        transform: Translate {
            y: lifted.moves ? -3 : 0
        }
        Behavior on scale {
            enabled: Transaction.active
            NumberAnimation {
                duration: Transaction.duration
                easing: Transaction.easing
            }
        }
        Behavior on rotation {
            enabled: Transaction.active
            NumberAnimation {
                duration: Transaction.duration
                easing: Transaction.easing
            }
        }

        // The hover lift's own shadow; the card surface draws none.
        ShadowRect {
            objectName: "clipCardShadow"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: Qt.rgba(0, 0, 0, root.isHovered ? 0.22 : 0)
            blur: root.isHovered ? 16 : 0
            offsetY: root.isHovered ? 8 : 0
        }
        GlassCard {
            anchors.fill: parent
            padding: 0
            radius: Theme.metrics.cornerRadiusLarge
            shadow: false
            Item {}
        }
        ClipSurface {
            id: surface
            anchors.fill: parent
            actions: root.actions
            isSelected: root.isSelected
            showsHover: root.showsHover
            standalone: root.standalone
            radius: Theme.metrics.cornerRadiusLarge
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.metrics.space(4)
            spacing: Theme.metrics.space(2)
            RowLayout {
                Layout.fillWidth: true
                TagChip {
                    text: root.chip.word
                    symbol: root.chip.symbol
                    hue: root.chip.hue
                }
                Item {
                    Layout.fillWidth: true
                }
                ClipButtons {
                    id: cardButtons
                    actions: root.actions
                    isVisible: root.isHovered
                }
            }
            ClipPreview {
                objectName: "clipPreview"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: root.clip
            }
            // The badge and the copy button lie over the card's bottom
            // corners: the source line keeps clear of them, and the preview
            // ends above the copy button, so neither covers text.
            Item {
                readonly property real inset: Theme.metrics.space(4) - Theme.metrics.space(3)
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(sourceLine.implicitHeight, copyFab.visible ? copyFab.height - inset : 0)
                ClipSourceLine {
                    id: sourceLine
                    objectName: "clipCardSource"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: root.isSelected ? badge.width + Theme.metrics.space(1) - parent.inset : 0
                    anchors.rightMargin: copyFab.visible ? copyFab.width + Theme.metrics.space(1) - parent.inset : 0
                    clip: root.clip
                }
            }
        }

        ClipCopyFAB {
            id: copyFab
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.metrics.space(3)
            visible: root.actions.clickAction === ClipActions.Open
            actions: root.actions
            isVisible: root.isHovered
        }
        ClipSelectionBadge {
            id: badge
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.metrics.space(3)
            visible: root.isSelected
        }
    }
}
