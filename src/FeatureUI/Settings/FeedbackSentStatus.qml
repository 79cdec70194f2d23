pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Feedback
import Vantle.Theming

// What the sent list shows instead of, or above, its rows: the failure
// with Retry while nothing is listed (no Retry on a build without a service), "Loading…" before the first answer,
// the failure as one line over listed reports, or the empty state.
Item {
    id: root

    required property FeedbackModel model
    readonly property string shown: root.model.listError !== "" && root.model.entryCount === 0 ? "error"
                                    : !root.model.hasLoaded ? "loading"
                                    : root.model.entryCount > 0 ? (root.model.listError !== "" ? "errorAbove" : "rows")
                                    : "empty"

    objectName: "feedbackSentStatus"
    visible: root.shown !== "rows"
    width: parent ? parent.width : implicitWidth
    implicitHeight: root.shown === "error" ? errorRow.implicitHeight
                    : root.shown === "loading" ? loadingRow.implicitHeight
                    : root.shown === "errorAbove" ? errorLine.implicitHeight
                    : root.shown === "empty" ? empty.implicitHeight : 0

    Item {
        id: errorRow
        objectName: "feedbackListErrorRow"
        visible: root.shown === "error"
        width: root.width
        implicitHeight: Math.max(retry.implicitHeight, errorText.implicitHeight)

        Symbol {
            id: warningSymbol
            anchors.verticalCenter: parent.verticalCenter
            name: "exclamationmark.triangle.fill"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.warning
        }
        Text {
            id: errorText
            objectName: "feedbackListErrorText"
            anchors.verticalCenter: parent.verticalCenter
            x: warningSymbol.width + Theme.metrics.space(3)
            width: Math.max(0, (retry.visible ? retry.x - Theme.metrics.space(2) : parent.width) - x)
            text: root.model.listError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
        SecondaryButton {
            id: retry
            objectName: "feedbackRetryButton"
            // Without a service no retry can succeed.
            visible: root.model.hasEndpoint
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width
            text: root.model.isLoading ? qsTr("Retrying…") : qsTr("Retry")
            enabled: !root.model.isLoading
            onClicked: root.model.requestRefresh()
        }
    }
    Row {
        id: loadingRow
        objectName: "feedbackLoadingRow"
        visible: root.shown === "loading"
        spacing: Theme.metrics.space(2)

        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            running: loadingRow.visible
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Loading…")
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
    }
    Text {
        id: errorLine
        objectName: "feedbackListErrorLine"
        visible: root.shown === "errorAbove"
        width: root.width
        text: root.model.listError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.caption
        color: Theme.colors.danger
    }
    EmptyStateView {
        id: empty
        objectName: "feedbackEmptyState"
        visible: root.shown === "empty"
        width: root.width
        height: implicitHeight
        symbol: "tray"
        message: "Nothing sent yet. Bug reports and feedback you send appear here."
    }
}
