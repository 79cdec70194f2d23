pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Feedback
import Vantle.Theming

// A sent report's screenshot on the window's sheet host: the title, the
// image fitted into an area of ideally 820 × 520 (at least 480 × 300, at
// most 1100 × 760, as the window allows), or the failure's text, and
// "Done", which Return presses too. Each presentation loads anew; the
// model's cache spares the download.
Item {
    id: root

    required property FeedbackModel model
    required property string entryID
    property string entryTitle
    readonly property real sheetPadding: Theme.metrics.space(5)
    // What the window leaves for the area once the sheet's padding and the
    // host's margins are taken.
    readonly property real roomWidth: overlay ? overlay.width - 2 * Theme.metrics.space(4) - 2 * sheetPadding : 820
    readonly property real roomHeight: overlay ? overlay.height - 2 * Theme.metrics.space(4) - 2 * sheetPadding - titleText.height
                                                 - buttons.height - 2 * column.spacing : 520
    readonly property Item overlay: T.Overlay.overlay
    readonly property bool isLoading: loader.source === "" && loader.error === ""

    signal closed()

    objectName: "feedbackScreenshotSheet"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    FeedbackScreenshotLoader {
        id: loader
        model: root.model
        entryID: root.entryID
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: root.closed()
    }

    Column {
        id: column
        spacing: Theme.metrics.space(4)

        Text {
            id: titleText
            objectName: "feedbackSheetTitle"
            width: area.width
            text: root.entryTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
        }
        Item {
            id: area
            objectName: "feedbackSheetArea"
            width: Math.min(1100, Math.max(480, Math.min(820, root.roomWidth)))
            height: Math.min(760, Math.max(300, Math.min(520, root.roomHeight)))

            Image {
                id: shot
                objectName: "feedbackSheetImage"
                anchors.centerIn: parent
                visible: loader.source !== "" && status === Image.Ready
                width: Math.min(area.width, sourceSize.width > 0 ? area.height * sourceSize.width / sourceSize.height : area.width)
                height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : area.height
                source: loader.source
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                layer.enabled: visible
                layer.effect: MaskEffect {
                    maskSource: Rectangle {
                        width: shot.width
                        height: shot.height
                        radius: Theme.metrics.cornerRadiusMedium
                    }
                }
            }
            Text {
                objectName: "feedbackSheetError"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, area.width)
                visible: loader.error !== ""
                text: loader.error
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.typography.callout
                color: Theme.colors.danger
            }
            BusyIndicator {
                objectName: "feedbackSheetProgress"
                anchors.centerIn: parent
                running: root.isLoading
                visible: running
            }
        }
        Item {
            id: buttons
            width: area.width
            height: doneButton.implicitHeight

            PrimaryButton {
                id: doneButton
                objectName: "feedbackSheetDone"
                anchors.right: parent.right
                text: qsTr("Done")
                onClicked: root.closed()
            }
        }
    }
}
