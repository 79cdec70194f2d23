pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The Focus section: the switch into and out of Focus mode, and how a timer
// that ends while Focus mode isn't on screen is celebrated. Each choice can
// be heard or seen at once through its preview button.
SettingsColumn {
    id: root

    property FocusSettingsModel model: FocusSettingsModel {}
    readonly property bool reduceMotion: Theme.motion.reduceMotion

    objectName: "focusSettingsView"

    SettingsCard {
        objectName: "switchAnimationCard"
        title: "Switch Animation"
        footer: root.reduceMotion ? "Animations are off in your desktop's settings, so Focus mode opens with a quick cross-fade and no sound." : null
        resettable: true
        onReset: root.model.resetSwitchAnimation()

        SettingsRow {
            label: "Animate entering and leaving"
            description: "Blur each element out, then the other page's elements in, one at a time. Off uses a quick cross-fade."
            SettingsSwitch {
                objectName: "switchAnimatesSwitch"
                value: root.model.animates
                onWrite: on => root.model.animates = on
            }
        }
        SettingsRow {
            objectName: "transitionSoundRow"
            label: "Transition sound"
            description: "Plays soft glass-bell notes as each element leaves and arrives."
            enabled: root.model.animates
            Row {
                spacing: Theme.metrics.space(2)
                CircleIconButton {
                    id: soundPreview
                    objectName: "previewTransitionSoundButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "play.fill"
                    diameter: 28
                    enabled: root.model.playsSound
                    Accessible.name: "Preview transition sound"
                    onClicked: root.model.previewSwitchSound(Theme.sounds.volume)
                    HoverToolTip {
                        text: "Preview"
                        shown: soundPreview.hovered
                    }
                }
                SettingsSwitch {
                    objectName: "switchPlaysSoundSwitch"
                    Accessible.name: "Transition sound"
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.model.playsSound
                    onWrite: on => root.model.playsSound = on
                }
            }
        }
    }

    SettingsCard {
        objectName: "celebrationCard"
        title: "When the Timer Ends"
        footer: "Plays when a Focus timer ends while Focus mode isn't on screen, on the screen you're working on. Click the card's buttons, flick it back to the notch, or press Esc to close it; left alone, it goes back into the notch by itself."
                + (root.reduceMotion ? " Animations are off in your desktop's settings, so the card fades in and out without the animation." : "")
        resettable: true
        onReset: root.model.resetCelebration()

        Repeater {
            model: root.model.styles
            delegate: SettingsRow {
                id: styleRow
                required property var modelData
                readonly property bool chosen: root.model.celebrationStyle === styleRow.modelData.value
                objectName: "celebrationRow_" + styleRow.modelData.value
                label: styleRow.modelData.title
                description: styleRow.modelData.summary
                Row {
                    spacing: Theme.metrics.space(2)
                    CircleIconButton {
                        id: stylePreview
                        objectName: "previewCelebration_" + styleRow.modelData.value
                        anchors.verticalCenter: parent.verticalCenter
                        visible: styleRow.modelData.value !== "off"
                        symbol: "play.fill"
                        diameter: 28
                        Accessible.name: "Preview " + styleRow.modelData.title
                        onClicked: root.model.previewCelebration(styleRow.modelData.value)
                        HoverToolTip {
                            text: "Preview"
                            shown: stylePreview.hovered
                        }
                    }
                    PlainHandButton {
                        objectName: "chooseCelebration_" + styleRow.modelData.value
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.name: "Use " + styleRow.modelData.title
                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: styleRow.chosen
                        Accessible.selected: styleRow.chosen
                        onClicked: root.model.celebrationStyle = styleRow.modelData.value
                        contentItem: Item {
                            implicitWidth: 28
                            implicitHeight: 28
                            Symbol {
                                anchors.centerIn: parent
                                name: styleRow.chosen ? "checkmark.circle.fill" : "circle"
                                pointSize: 18
                                color: styleRow.chosen ? Theme.colors.accent : Theme.colors.textTertiary
                            }
                        }
                    }
                }
            }
        }
        SettingsRow {
            objectName: "celebrationSoundRow"
            label: "Celebration sound"
            description: "Plays the celebration's own sound with it."
            enabled: root.model.celebrationStyle !== "off"
            SettingsSwitch {
                objectName: "celebrationSoundSwitch"
                value: root.model.celebrationPlaysSound
                onWrite: on => root.model.celebrationPlaysSound = on
            }
        }
    }
}
