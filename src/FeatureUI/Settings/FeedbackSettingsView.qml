pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Feedback
import Vantle.Services
import Vantle.Settings
import Vantle.Theming

// The Feedback section: writing a bug report or a feedback note (kind,
// title, description, one screenshot) and sending it within the daily
// allowance, and the reports this computer sent with their status. All of
// it lives in the run's one feedback model, so a half-written report waits
// here; the page keeps only its view state and cancels nothing when it goes.
Item {
    id: root

    property FeedbackModel model: Services.feedback
    readonly property bool isBug: root.model.kind === "bug"

    objectName: "feedbackSettingsView"
    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight

    Component.onCompleted: root.model.requestRefresh()

    // Opens a sent report's screenshot sheet.
    function showScreenshot(entryID: string, title: string) {
        sheetHost.present(sheetComponent, {
            "entryID": entryID,
            "entryTitle": title
        });
    }

    SettingsColumn {
        id: column
        width: root.width

        SettingsCard {
            objectName: "feedbackNewReportCard"
            title: "New Report"
            footer: root.model.footerText

            SettingsRow {
                label: "Type"
                PillSegmentedControl {
                    objectName: "feedbackKindControl"
                    accessibilityLabel: "Type"
                    options: [{ "value": "bug", "title": "Bug" }, { "value": "feedback", "title": "Feedback" }]
                    selection: root.model.kind
                    onActivated: value => root.model.kind = value
                }
            }
            SettingsStackedRow {
                label: "Title"
                TextField {
                    id: titleField
                    objectName: "feedbackTitleField"
                    text: root.model.title
                    placeholderText: root.isBug ? qsTr("What went wrong?") : qsTr("What's it about?")
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    selectionColor: Theme.colors.selection
                    selectedTextColor: Theme.colors.textPrimary
                    leftPadding: Theme.metrics.space(3)
                    rightPadding: Theme.metrics.space(3)
                    topPadding: Theme.metrics.space(2)
                    bottomPadding: Theme.metrics.space(2)
                    Accessible.name: "Title"
                    background: FeedbackFieldBackground {
                        focused: titleField.activeFocus
                    }
                    // The model clips and tells the field, whose binding reads
                    // back what it kept; the cursor stays where it was.
                    onTextEdited: {
                        const cursor = cursorPosition;
                        root.model.title = text;
                        cursorPosition = Math.min(cursor, length);
                    }
                }
            }
            SettingsStackedRow {
                label: "Description"
                description: root.isBug ? "What you did, what happened and what you expected instead." : null
                FeedbackDescriptionField {
                    model: root.model
                    placeholderText: root.isBug ? qsTr("Steps to reproduce…") : qsTr("Tell us more…")
                }
            }
            SettingsStackedRow {
                label: "Screenshot"
                description: "Optional. One image; drop it here, paste it or choose a file."
                FeedbackScreenshotControl {
                    model: root.model
                    onChooseRequested: fileDialog.open()
                }
            }
            Text {
                objectName: "feedbackFormError"
                visible: root.model.formError !== ""
                width: parent ? parent.width : 0
                text: root.model.formError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.caption
                color: Theme.colors.danger
            }
            Text {
                objectName: "feedbackNotice"
                visible: root.model.notice !== ""
                width: parent ? parent.width : 0
                text: root.model.notice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.caption
                color: Theme.colors.success
            }
            SettingsRow {
                objectName: "feedbackSendRow"
                label: root.model.allowanceLabel
                description: root.model.allowanceDescription !== "" ? root.model.allowanceDescription : null
                PrimaryButton {
                    id: sendButton
                    objectName: "feedbackSendButton"
                    text: root.model.isSending ? qsTr("Sending…") : qsTr("Send")
                    enabled: root.model.canSend
                    ToolTip.text: qsTr("Send (Ctrl+Return)")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    onClicked: root.model.requestSend()
                }
            }
        }

        SettingsCard {
            objectName: "feedbackSentCard"
            title: "Sent from This Computer"
            action: ({
                    "title": "Refresh",
                    "symbol": "arrow.clockwise",
                    "isEnabled": root.model.hasEndpoint && !root.model.isLoading,
                    "perform": () => root.model.requestRefresh()
                })

            FeedbackSentStatus {
                model: root.model
            }
            Repeater {
                model: root.model.hasLoaded ? root.model.entries : null
                delegate: FeedbackEntryRow {
                    required property var model
                    objectName: "feedbackEntry_" + model.entryID
                    title: model.title
                    details: model.details
                    kindSymbol: model.kindSymbol
                    kindHue: model.kindHue
                    statusText: model.statusText
                    statusHue: model.statusHue
                    metaText: model.metaText
                    isLong: model.isLong
                    hasScreenshot: model.hasScreenshot
                    onShowScreenshot: root.showScreenshot(model.entryID, model.title)
                }
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.model.canSend
        onActivated: root.model.requestSend()
    }

    FilePicker {
        id: fileDialog
        objectName: "feedbackFileDialog"
        title: qsTr("Choose a Screenshot")
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.tif *.tiff)")]
        onAccepted: selectedFile => root.model.requestAttach(selectedFile)
    }

    SheetHost {
        id: sheetHost
        objectName: "feedbackSheetHost"
    }

    Component {
        id: sheetComponent
        FeedbackScreenshotSheet {
            model: root.model
            onClosed: sheetHost.dismiss()
        }
    }
}
