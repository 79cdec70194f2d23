pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The Appearance section: mode, accent, text size and density, the
// decorations and the drag sounds. Every control writes straight to the
// theme engine or the user defaults, so the whole interface restyles at
// once; "Reset" restores only its own card's settings.
SettingsColumn {
    id: root

    property var engine: Theme.engine
    readonly property var modes: [
        { "value": "system", "title": "System" },
        { "value": "light", "title": "Light" },
        { "value": "dark", "title": "Dark" }
    ]
    readonly property var accents: [
        { "value": "indigo", "title": "Indigo" },
        { "value": "blue", "title": "Blue" },
        { "value": "violet", "title": "Violet" },
        { "value": "teal", "title": "Teal" },
        { "value": "rose", "title": "Rose" },
        { "value": "orange", "title": "Orange" }
    ]

    objectName: "appearanceSettingsView"

    SettingsCard {
        title: "Mode"

        Row {
            topPadding: Theme.metrics.space(1)
            bottomPadding: Theme.metrics.space(1)
            spacing: Theme.metrics.space(4)
            Repeater {
                model: root.modes
                delegate: PlainHandButton {
                    id: modeCard
                    required property var modelData
                    readonly property bool isSelected: root.engine !== null && root.engine.mode === modeCard.modelData.value
                    objectName: "modeCard_" + modeCard.modelData.value
                    Accessible.name: qsTr("%1 appearance").arg(modeCard.modelData.title)
                    Accessible.checkable: true
                    Accessible.checked: modeCard.isSelected
                    Accessible.selectable: true
                    Accessible.selected: modeCard.isSelected
                    onClicked: root.engine.mode = modeCard.modelData.value
                    contentItem: Column {
                        spacing: Theme.metrics.space(2)
                        Item {
                            width: 96
                            height: 62
                            Item {
                                anchors.fill: parent
                                layer.enabled: true
                                layer.effect: MaskEffect {
                                    maskSource: Rectangle {
                                        width: 96
                                        height: 62
                                        radius: Theme.metrics.cornerRadiusSmall
                                    }
                                }
                                Row {
                                    anchors.fill: parent
                                    AppearanceMiniWindow {
                                        visible: modeCard.modelData.value !== "dark"
                                        width: modeCard.modelData.value === "system" ? 48 : 96
                                        height: 62
                                        appearance: "light"
                                    }
                                    AppearanceMiniWindow {
                                        visible: modeCard.modelData.value !== "light"
                                        width: modeCard.modelData.value === "system" ? 48 : 96
                                        height: 62
                                        appearance: "dark"
                                    }
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.metrics.cornerRadiusSmall
                                color: "transparent"
                                border.color: modeCard.isSelected ? Theme.colors.accent : Theme.colors.separator
                                border.width: modeCard.isSelected ? 2.5 : 1
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modeCard.modelData.title
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.callout, modeCard.isSelected ? Font.DemiBold : Font.Normal)
                            color: Theme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }

    SettingsCard {
        title: "Accent"

        Row {
            spacing: Theme.metrics.space(3)
            Repeater {
                model: root.accents
                delegate: PlainHandButton {
                    id: swatch
                    required property var modelData
                    readonly property bool isSelected: root.engine !== null && root.engine.accent === swatch.modelData.value
                    // Follows the current document: read the mode and system appearance.
                    readonly property color swatchColor: root.engine !== null && root.engine.effectiveAppearance.length >= 0
                                                         ? root.engine.accentSwatch(swatch.modelData.value) : "transparent"
                    objectName: "accentSwatch_" + swatch.modelData.value
                    Accessible.name: qsTr("%1 accent").arg(swatch.modelData.title)
                    Accessible.checkable: true
                    Accessible.checked: swatch.isSelected
                    Accessible.selectable: true
                    Accessible.selected: swatch.isSelected
                    onClicked: root.engine.accent = swatch.modelData.value
                    contentItem: Column {
                        spacing: Theme.metrics.space(1)
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 32
                            height: 32
                            Rectangle {
                                anchors.centerIn: parent
                                width: 26
                                height: 26
                                radius: 13
                                color: swatch.swatchColor
                                border.color: Qt.rgba(1, 1, 1, 0.6)
                                border.width: 1
                            }
                            Rectangle {
                                objectName: "accentRing"
                                anchors.fill: parent
                                radius: 16
                                color: "transparent"
                                border.width: 2
                                border.color: swatch.isSelected ? swatch.swatchColor : "transparent"
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: swatch.modelData.title
                            textFormat: Text.PlainText
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }

    SettingsCard {
        objectName: "textLayoutCard"
        title: "Text & Layout"
        resettable: true
        onReset: {
            root.engine.textSize = "standard";
            root.engine.density = "standard";
        }

        SettingsRow {
            label: "Text size"
            PillSegmentedControl {
                objectName: "textSizeControl"
                accessibilityLabel: "Text size"
                options: [
                    { "value": "small", "title": "Small" },
                    { "value": "standard", "title": "Standard" },
                    { "value": "large", "title": "Large" },
                    { "value": "extraLarge", "title": "Extra Large" }
                ]
                selection: root.engine !== null ? root.engine.textSize : "standard"
                onActivated: value => root.engine.textSize = value
            }
        }
        SettingsRow {
            label: "Density"
            PillSegmentedControl {
                objectName: "densityControl"
                accessibilityLabel: "Density"
                options: [
                    { "value": "compact", "title": "Compact" },
                    { "value": "standard", "title": "Standard" },
                    { "value": "spacious", "title": "Spacious" }
                ]
                selection: root.engine !== null ? root.engine.density : "standard"
                onActivated: value => root.engine.density = value
            }
        }
    }

    SettingsCard {
        title: "Decoration"

        SettingsRow {
            label: "Show illustrations"
            description: "Landscape artwork in the sidebar, page headers and cards."
            SettingsSwitch {
                objectName: "illustrationsSwitch"
                value: root.engine !== null && root.engine.showsIllustrations
                onWrite: on => root.engine.showsIllustrations = on
            }
        }
        SettingsStackedRow {
            label: "Sidebar artwork opacity"
            Slider {
                objectName: "artworkOpacitySlider"
                from: 0
                to: 1
                enabled: root.engine !== null && root.engine.showsIllustrations
                value: root.engine !== null ? root.engine.sidebarArtworkOpacity : 0.7
                onMoved: root.engine.sidebarArtworkOpacity = value
            }
        }
        SettingsRow {
            label: "Show quotes and taglines"
            description: "The daily quote, handwritten taglines and sticky notes."
            SettingsSwitch {
                value: root.engine !== null && root.engine.showsQuotes
                onWrite: on => root.engine.showsQuotes = on
            }
        }
        SettingsRow {
            label: "Use calendar colors"
            description: "Event blocks use each calendar's own color instead of the accent palette."
            SettingsSwitch {
                objectName: "calendarColorsSwitch"
                value: SettingsEnvironment.usesCalendarColors
                onWrite: on => SettingsEnvironment.usesCalendarColors = on
            }
        }
    }

    SettingsCard {
        objectName: "soundsCard"
        title: "Sounds"
        resettable: true
        onReset: SettingsEnvironment.dragPlaysSound = true

        DragSoundSettingsRow {
            isOn: SettingsEnvironment.dragPlaysSound
            onToggled: on => SettingsEnvironment.dragPlaysSound = on
        }
    }
}
