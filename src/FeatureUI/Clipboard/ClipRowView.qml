pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// One clip as a list row: icon, summary over its source, and the hover
// controls at the trailing end.
Item {
    id: root

    required property var clip
    required property ClipActions actions
    property bool hasShadow: false
    property bool isSelected: false
    // Shown as hovered whatever the pointer does (scenes, previews).
    property bool showsHover: false
    // A row outside a list is a Tab stop of its own; in a list that holds the
    // keys, the list's current row shows the focus ring (see ClipSurface).
    property alias standalone: surface.standalone
    property alias keyboardCurrent: surface.keyboardCurrent
    // Return or Space on the row: its click.
    function press() {
        surface.press();
    }
    // The context-menu key on the row: its menu.
    function openMenu() {
        surface.openMenu(true);
    }
    // Its buttons take the hover from the surface when pointed at.
    readonly property bool isHovered: surface.hoverShown || showsHover || copyButton.hovered || trailingButtons.hovered

    implicitWidth: 420
    implicitHeight: content.implicitHeight + 2 * Theme.metrics.space(2)

    GlassCard {
        anchors.fill: parent
        padding: 0
        radius: Theme.metrics.cornerRadiusMedium
        shadow: root.hasShadow
        Item {}
    }
    Rectangle {
        objectName: "clipRowBorder"
        anchors.fill: parent
        visible: !root.hasShadow
        radius: Theme.metrics.cornerRadiusMedium
        color: "transparent"
        border.width: Theme.metrics.borderWidth
        border.color: Theme.isDark ? Theme.colors.cardBorder
            : Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.1)
    }

    ClipSurface {
        id: surface
        anchors.fill: parent
        actions: root.actions
        isSelected: root.isSelected
        showsHover: root.showsHover
        radius: Theme.metrics.cornerRadiusMedium
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(3)
        anchors.rightMargin: Theme.metrics.space(3)
        anchors.topMargin: Theme.metrics.space(2)
        anchors.bottomMargin: Theme.metrics.space(2)
        spacing: Theme.metrics.space(3)

        ClipLeadingIcon {
            Layout.alignment: Qt.AlignVCenter
            clip: root.clip
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Text {
                objectName: "clipSummary"
                Layout.fillWidth: true
                text: Clipboard.summary(root.clip.id)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
            ClipSourceLine {
                Layout.fillWidth: true
                clip: root.clip
            }
        }
        Row {
            Layout.alignment: Qt.AlignBottom | Qt.AlignRight
            spacing: Theme.metrics.space(1)
            ClipCopyButton {
                id: copyButton
                visible: root.actions.clickAction === ClipActions.Open
                actions: root.actions
                isVisible: root.isHovered
            }
            ClipButtons {
                id: trailingButtons
                actions: root.actions
                isVisible: root.isHovered
            }
        }
    }

    ClipSelectionBadge {
        x: Theme.metrics.space(1)
        y: -Theme.metrics.space(1)
        visible: root.isSelected
    }
}
