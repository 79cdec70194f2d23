pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Feedback
import Vantle.Theming

// The form's screenshot: a 128 × 80 tile (the preview, a progress
// indicator while one is prepared, or the placeholder symbol; dashed while
// nothing is attached) and, beside it, the size line and the buttons. The
// whole control takes a dropped file; a click on the tile asks for the file
// chooser. The buttons wait while a screenshot is prepared or a report sent.
Item {
    id: root

    required property FeedbackModel model
    property bool isDropTargeted: false
    readonly property color restingFill: Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
    readonly property color restingBorder: Theme.isDark ? Theme.colors.cardBorder
                                                        : Qt.rgba(Theme.colors.textTertiary.r, Theme.colors.textTertiary.g,
                                                                  Theme.colors.textTertiary.b, 0.3)

    signal chooseRequested()

    objectName: "feedbackScreenshotControl"
    width: parent ? parent.width : implicitWidth
    implicitWidth: tile.width + Theme.metrics.space(3) + column.implicitWidth
    implicitHeight: Math.max(tile.height, column.implicitHeight)

    DropArea {
        objectName: "feedbackDropArea"
        anchors.fill: parent
        onEntered: drag => {
            root.isDropTargeted = true;
            drag.accepted = drag.hasUrls;
        }
        onExited: root.isDropTargeted = false
        onDropped: drop => {
            root.isDropTargeted = false;
            if (drop.hasUrls && root.model.acceptDrop(drop.urls))
                drop.accept(Qt.CopyAction);
            else
                drop.accepted = false;
        }
    }

    Item {
        id: tile
        objectName: "feedbackScreenshotTile"
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 80
        Accessible.role: Accessible.Button
        Accessible.name: root.model.hasScreenshot ? qsTr("Screenshot attached") : qsTr("No screenshot")
        Accessible.onPressAction: root.chooseRequested()

        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: root.isDropTargeted ? Theme.colors.accentSoft : root.restingFill
        }
        Image {
            id: preview
            objectName: "feedbackScreenshotPreview"
            anchors.fill: parent
            visible: root.model.previewSource !== ""
            source: root.model.previewSource
            sourceSize.width: 256
            sourceSize.height: 160
            fillMode: Image.PreserveAspectCrop
            smooth: true
            layer.enabled: visible
            layer.effect: MaskEffect {
                maskSource: Rectangle {
                    width: preview.width
                    height: preview.height
                    radius: Theme.metrics.cornerRadiusMedium
                }
            }
        }
        BusyIndicator {
            objectName: "feedbackScreenshotProgress"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: !preview.visible && root.model.isPreparingScreenshot
            running: visible
        }
        Symbol {
            objectName: "feedbackScreenshotPlaceholder"
            anchors.centerIn: parent
            visible: !preview.visible && !root.model.isPreparingScreenshot
            name: "photo.badge.plus"
            pointSize: Theme.metrics.iconSize * 1.4
            color: root.isDropTargeted ? Theme.colors.accent : Theme.colors.textTertiary
        }
        DashedRoundedRect {
            objectName: "feedbackScreenshotBorder"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            strokeColor: root.isDropTargeted ? Theme.colors.accent : root.restingBorder
            strokeWidth: root.isDropTargeted ? 1.5 : Theme.metrics.borderWidth
            dash: root.model.hasScreenshot ? [] : [4, 3]
        }
        TapHandler {
            onTapped: root.chooseRequested()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Column {
        id: column
        x: tile.width + Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x)
        spacing: Theme.metrics.space(2)

        Text {
            objectName: "feedbackScreenshotSize"
            visible: root.model.hasScreenshot
            width: column.width
            text: root.model.screenshotSizeText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
        Row {
            objectName: "feedbackScreenshotButtons"
            spacing: Theme.metrics.space(2)
            enabled: !root.model.isPreparingScreenshot && !root.model.isSending

            SecondaryButton {
                objectName: "feedbackChooseButton"
                text: root.model.hasScreenshot ? qsTr("Replace…") : qsTr("Choose…")
                onClicked: root.chooseRequested()
            }
            SecondaryButton {
                objectName: "feedbackPasteButton"
                text: qsTr("Paste")
                onClicked: root.model.requestPaste()
            }
            SecondaryButton {
                objectName: "feedbackRemoveButton"
                visible: root.model.hasScreenshot
                text: qsTr("Remove")
                onClicked: root.model.removeScreenshot()
            }
        }
    }
}
