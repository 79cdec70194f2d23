pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// A pill button: optional icon, a title that shrinks to 80 % before it
// elides, an optional chevron (which makes it take the width it is offered).
// It keeps its own hover and feeds it to the chrome; the whole capsule takes
// clicks and hover.
PlainHandButton {
    id: root

    property string title
    property string systemImage
    property color iconTint: "transparent"
    property color tint: "transparent"
    property bool isSelected: false
    property bool fullWidth: false
    property bool showsChevron: false
    property string accessibilityHint
    property bool isHovered: false

    readonly property bool stretches: root.fullWidth || root.showsChevron

    onHoveredChanged: {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, () => root.isHovered = root.hovered);
        else
            root.isHovered = root.hovered;
    }

    Layout.fillWidth: root.stretches
    Accessible.name: root.title
    // The desktop's screen reader speaks no state of a button: it hears the
    // chosen one by its description.
    Accessible.description: !(root.isSelected && !root.showsChevron) ? root.accessibilityHint
        : root.accessibilityHint.length > 0 ? qsTr("Selected") + ", " + root.accessibilityHint : qsTr("Selected")
    Accessible.role: Accessible.Button
    // A choice reads as one of its group, selected while chosen (AT-SPI
    // carries Qt's selected state, not its checkable one); a pill with a
    // chevron opens a popover, and its title already says what it holds.
    Accessible.checkable: !root.showsChevron
    Accessible.checked: root.isSelected && !root.showsChevron
    Accessible.selectable: !root.showsChevron
    Accessible.selected: root.isSelected && !root.showsChevron
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    contentItem: EditorPillChrome { // qmllint disable deferred-property-id
        id: chrome
        tint: root.tint
        isSelected: root.isSelected
        isHovered: root.isHovered
        fullWidth: root.stretches

        RowLayout {
            anchors.fill: parent
            spacing: Theme.metrics.space(2)

            Symbol {
                visible: root.systemImage.length > 0
                Layout.minimumWidth: 18
                name: root.systemImage
                pointSize: Theme.typography.body.pixelSize
                color: root.iconTint.a > 0 ? root.iconTint : chrome.foreground
            }
            Text {
                id: label
                objectName: "pillTitle"
                // Never wider than its text; narrower when the pill is.
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                text: root.title
                textFormat: Text.PlainText
                color: chrome.foreground
                font: Fonts.weighted(Theme.typography.callout, root.isSelected ? Font.DemiBold : Font.Medium)
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(font.pixelSize * 0.8))
                elide: Text.ElideRight
            }
            Item {
                visible: root.stretches
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.metrics.space(1)
            }
            Symbol {
                visible: root.showsChevron
                name: "chevron.down"
                pointSize: Theme.typography.caption.pixelSize
                color: Theme.colors.textSecondary
            }
        }
    }
}
