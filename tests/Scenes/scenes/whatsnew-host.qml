import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.App

// The What's New card over the dimmed main window; the window is lower than
// the card's largest height, so the card keeps its margins.
CanvasBackground {
    id: root

    implicitWidth: 1000
    implicitHeight: 600

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "calendar"
        title: "Calendar"
        subtitle: "Wednesday, December 16"
    }

    WhatsNewPopupContainer {
        content: releases
    }

    Component {
        id: releases
        // Stands in for the release notes' own content.
        ColumnLayout {
            spacing: Theme.metrics.space(3)
            Text {
                Layout.topMargin: Theme.metrics.space(6)
                Layout.leftMargin: Theme.metrics.space(6)
                text: "What's New in Vantle 0.1"
                font: Theme.typography.title
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.leftMargin: Theme.metrics.space(6)
                Layout.rightMargin: Theme.metrics.space(6)
                Layout.fillWidth: true
                text: "Meeting notes open beside their event, and the notch shows your clipboard."
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.margins: Theme.metrics.space(6)
                Layout.alignment: Qt.AlignRight
                spacing: Theme.metrics.space(2)
                SecondaryButton { text: "All Release Notes" }
                PrimaryButton { text: "Continue" }
            }
        }
    }
}
