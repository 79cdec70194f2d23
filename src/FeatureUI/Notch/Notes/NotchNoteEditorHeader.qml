pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Theming

// The row above every appearance of the compact editor that has content:
// back, the note's title, and opening the note in the main window. Notes
// live in Vantle's own library, so there is no other notes app to offer.
Item {
    id: root

    property string title

    signal back()
    signal openInVantle()

    implicitHeight: Math.max(backGroup.implicitHeight, openGroup.implicitHeight) + Theme.metrics.space(1)

    NoteToolbarGroup {
        id: backGroup
        x: Theme.metrics.space(2)
        y: Theme.metrics.space(1)
        NotchLabeledToolbarButton {
            objectName: "editorBack"
            symbol: "chevron.left"
            text: "Back"
            Accessible.name: "Back to pinned notes"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: "Back to pinned notes"
            onClicked: root.back()
        }
    }
    Text {
        objectName: "editorTitle"
        anchors.left: backGroup.right
        anchors.leftMargin: Theme.metrics.space(2)
        anchors.right: openGroup.left
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: backGroup.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
        color: Theme.colors.textPrimary
    }
    Row {
        id: openGroup
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(2)
        y: Theme.metrics.space(1)
        spacing: Theme.metrics.space(2)
        NoteToolbarGroup {
            NoteToolbarButton {
                id: openInVantleButton
                objectName: "openInVantle"
                text: "Open in Vantle"
                Accessible.name: "Open in Vantle"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: "Open this note in Vantle's Notes page"
                onClicked: root.openInVantle()
                contentItem: Row { // qmllint disable deferred-property-id
                    spacing: brand.visible ? Theme.metrics.space(1) : 0
                    ArtworkImage {
                        id: brand
                        anchors.verticalCenter: parent.verticalCenter
                        slot: "brandMark"
                        width: visible ? 16 : 0
                        height: 16
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: openInVantleButton.text
                        font: openInVantleButton.labelFont
                        color: openInVantleButton.labelColor
                    }
                }
            }
        }
    }
}
