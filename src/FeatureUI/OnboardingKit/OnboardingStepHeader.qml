pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The opening of a step page: a tinted eyebrow chip, the title and the
// message, entering one after the other (reveal indices 0, 1, 2). Texts are
// shown as given and wrap; the page sets the width.
Column {
    id: root

    property string eyebrow
    property string symbol
    // A palette hue; empty: the accent.
    property string hue
    property string title
    property string message

    readonly property color tint: root.hue === "" ? Theme.colors.accent : Theme.palette.color(root.hue)

    spacing: Theme.metrics.space(4)

    OnboardingReveal {
        index: 0
        Item {
            objectName: "headerChip"
            implicitWidth: chipLabel.implicitWidth + 2 * Theme.metrics.space(3)
            implicitHeight: chipLabel.implicitHeight + 2 * (Theme.metrics.space(1) + 1)
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.14)
                border.width: Theme.metrics.borderWidth
                border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.25)
            }
            ButtonLabel {
                id: chipLabel
                anchors.centerIn: parent
                text: root.eyebrow
                symbol: root.symbol
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: root.tint
            }
        }
    }
    OnboardingReveal {
        index: 1
        width: root.width
        Text {
            objectName: "headerTitle"
            width: root.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.display
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
    }
    OnboardingReveal {
        index: 2
        width: root.width
        Text {
            objectName: "headerMessage"
            width: root.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Fonts.weighted(Theme.typography.headline, Font.Normal)
            color: Theme.colors.textSecondary
            lineHeightMode: Text.FixedHeight
            lineHeight: messageMetrics.height + 3
            FontMetrics {
                id: messageMetrics
                font: Fonts.weighted(Theme.typography.headline, Font.Normal)
            }
        }
    }
}
