pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The heading block of one release: "Vantle" and its version as written,
// the "Current" chip when asked for, the date for display and, when there
// is one, the headline wrapped in full. The release's level is not shown.
Column {
    id: root

    // {version, displayDate, headline}
    property var release: ({})
    property bool isCurrent: false

    spacing: Theme.metrics.space(1)

    Row {
        spacing: Theme.metrics.space(2)

        Text {
            id: title
            objectName: "releaseTitle"
            text: qsTr("Vantle %1").arg(String(root.release.version ?? ""))
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.title, Font.DemiBold)
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TagChip {
            objectName: "currentChip"
            anchors.verticalCenter: title.verticalCenter
            visible: root.isCurrent
            text: qsTr("Current")
            hue: "green"
        }
    }
    Text {
        objectName: "releaseDate"
        text: String(root.release.displayDate ?? "")
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }
    Text {
        objectName: "releaseHeadline"
        width: root.width
        visible: text !== ""
        text: String(root.release.headline ?? "")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.body
        color: Theme.colors.textSecondary
    }
}
