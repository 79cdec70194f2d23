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
    component Body: Text {
        textFormat: Text.PlainText
        font: Theme.typography.body
        color: Theme.colors.textPrimary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        Caption { text: "Page headers: accent, hued with subtitle and trailing content, long title" }
        PageHeader {
            Layout.fillWidth: true
            symbol: "note.text"
            title: "Notes"
        }
        PageHeader {
            Layout.fillWidth: true
            symbol: "checklist"
            hue: "teal"
            title: "Reminders *[50%]*"
            subtitle: "4 lists · 12 open"
            SecondaryButton { text: "New List"; symbol: "plus" }
            PrimaryButton { text: "New Reminder" }
        }

        Caption { text: "Buttons: filled, outlined, round — enabled, disabled, destructive, long label" }
        RowLayout {
            spacing: 12
            PrimaryButton { text: "Save" }
            PrimaryButton { text: "Add"; symbol: "plus" }
            PrimaryButton { text: "Disabled"; enabled: false }
            PrimaryButton { text: "Delete"; destructive: true }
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

        Caption { text: "Glass cards: card header with action, padding 0, radius 0, no shadow, empty state" }
        RowLayout {
            spacing: 28
            Layout.alignment: Qt.AlignTop
            GlassCard {
                Layout.preferredWidth: 300
                Layout.alignment: Qt.AlignTop
                padding: null
                radius: null
                shadow: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                    CardHeader {
                        Layout.fillWidth: true
                        title: "Linked items"
                        CardHeaderAction { text: "Show all"; symbol: "chevron.right" }
                    }
                    Body { text: "Team Standup · 11:00" }
                    Body { text: "Dentist Appointment · tomorrow" }
                }
            }
            GlassCard {
                Layout.alignment: Qt.AlignTop
                padding: 0
                radius: null
                shadow: true
                Rectangle { implicitWidth: 140; implicitHeight: 60; color: Theme.palette.teal }
            }
            GlassCard {
                Layout.preferredWidth: 130
                Layout.alignment: Qt.AlignTop
                padding: null
                radius: 0
                shadow: true
                Body { text: "Square corners" }
            }
            GlassCard {
                Layout.preferredWidth: 130
                Layout.alignment: Qt.AlignTop
                padding: null
                radius: null
                shadow: false
                Body { text: "No shadow" }
            }
            GlassCard {
                Layout.preferredWidth: 200
                Layout.preferredHeight: 170
                padding: 0
                radius: null
                shadow: true
                EmptyStateView {
                    anchors.fill: parent
                    symbol: "note.text"
                    message: "Select a note to view or edit it"
                }
            }
        }

        Caption { text: "Checkboxes: unticked, tinted, ticked, disabled; tag chips: accent, hued, selected, symbol, truncated" }
        RowLayout {
            spacing: 12
            ThemedCheckbox {}
            ThemedCheckbox { tint: Theme.palette.orange }
            ThemedCheckbox { isOn: true; tint: Theme.palette.orange }
            ThemedCheckbox { enabled: false }
            ThemedCheckbox { enabled: false; isOn: true }
            Item { implicitWidth: 16 }
            TagChip { text: "Work" }
            TagChip { text: "Groceries"; hue: "green" }
            TagChip { text: "Family"; hue: "pink"; symbol: "heart.fill" }
            TagChip { text: "Selected"; hue: "pink"; isSelected: true }
            TagChip { text: "#planning"; hue: "indigo" }
            TagChip { text: "A tag far too long for its space"; Layout.maximumWidth: 120 }
        }

        Caption { text: "Command search field (wide, narrow with a long prompt), key caps" }
        RowLayout {
            spacing: 16
            CommandSearchField {
                Layout.preferredWidth: 420
                prompt: "Ask, create, find anything…"
            }
            CommandSearchField {
                Layout.preferredWidth: 220
                prompt: "A prompt much too long to fit on one line"
            }
            KeyCap { key: "\u2318" }
            KeyCap { key: "K" }
            KeyCap { key: "Return" }
        }

        Caption { text: "Glass backing: capsule and circle; symbols: plain, fill variant, tinted" }
        RowLayout {
            spacing: 12
            VantleGlass {
                shape: VantleGlass.Capsule
                interactive: true
                Item {
                    implicitWidth: 160
                    implicitHeight: 32
                    Body { anchors.centerIn: parent; text: "Capsule" }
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
            Item { implicitWidth: 16 }
            Symbol { name: "flag"; pointSize: 24; color: Theme.colors.textPrimary }
            Symbol { name: "flag"; fill: true; pointSize: 24; color: Theme.colors.accent }
            Symbol { name: "bell"; fill: true; pointSize: 24; color: Theme.palette.orange }
            Symbol { name: "calendar"; fill: true; pointSize: 24; color: Theme.palette.red }
        }
    }
}
