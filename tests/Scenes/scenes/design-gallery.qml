import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// Every design-system component in its main states, on the window canvas.
CanvasBackground {
    id: root

    implicitWidth: 1100
    implicitHeight: column.implicitHeight + 48

    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        Caption { text: "Buttons: filled, outlined, round — enabled, disabled, long label" }
        RowLayout {
            spacing: 12
            PrimaryButton { text: "Save" }
            PrimaryButton { text: "Add"; symbol: "plus" }
            PrimaryButton { text: "Disabled"; enabled: false }
            SecondaryButton { text: "Cancel" }
            SecondaryButton { text: "Share"; symbol: "link" }
            SecondaryButton { text: "Disabled"; enabled: false }
            CircleIconButton { symbol: "chevron.left" }
            CircleIconButton { symbol: "chevron.right" }
            CircleIconButton { symbol: "plus"; diameter: 28 }
            CircleIconButton { symbol: "trash"; enabled: false }
        }
        RowLayout {
            spacing: 12
            PrimaryButton { text: "A rather long label that the button grows to fit" }
            SecondaryButton { text: "An outlined button with a long label" }
        }

        Caption { text: "Glass cards: default padding and radius, padding 0, radius 0, no shadow" }
        RowLayout {
            spacing: 28
            GlassCard {
                Layout.preferredWidth: 220
                padding: null
                radius: null
                shadow: true
                Text { text: "Default card"; textFormat: Text.PlainText; font: Theme.typography.headline; color: Theme.colors.textPrimary }
            }
            GlassCard {
                padding: 0
                radius: null
                shadow: true
                Rectangle { implicitWidth: 160; implicitHeight: 60; color: Theme.palette.teal }
            }
            GlassCard {
                Layout.preferredWidth: 180
                padding: null
                radius: 0
                shadow: true
                Text { text: "Square corners"; textFormat: Text.PlainText; font: Theme.typography.body; color: Theme.colors.textPrimary }
            }
            GlassCard {
                Layout.preferredWidth: 180
                padding: null
                radius: null
                shadow: false
                Text { text: "No shadow"; textFormat: Text.PlainText; font: Theme.typography.body; color: Theme.colors.textPrimary }
            }
        }

        Caption { text: "Glass backing: capsule and circle" }
        RowLayout {
            spacing: 12
            VantleGlass {
                shape: VantleGlass.Capsule
                interactive: true
                Item {
                    implicitWidth: 160
                    implicitHeight: 32
                    Text { anchors.centerIn: parent; text: "Capsule"; textFormat: Text.PlainText; font: Theme.typography.body; color: Theme.colors.textPrimary }
                }
            }
            VantleGlass {
                shape: VantleGlass.Circle
                Item {
                    implicitWidth: 32
                    implicitHeight: 32
                    Symbol { anchors.centerIn: parent; name: "gearshape"; pointSize: 16; color: Theme.colors.textSecondary }
                }
            }
        }

        Caption { text: "Symbols: plain, fill variant, tinted" }
        RowLayout {
            spacing: 12
            Symbol { name: "flag"; pointSize: 24; color: Theme.colors.textPrimary }
            Symbol { name: "flag"; fill: true; pointSize: 24; color: Theme.colors.accent }
            Symbol { name: "bell"; fill: true; pointSize: 24; color: Theme.palette.orange }
            Symbol { name: "calendar"; fill: true; pointSize: 24; color: Theme.palette.red }
        }
    }
}
