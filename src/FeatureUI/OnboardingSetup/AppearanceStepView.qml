pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding

// The look step: three mode cards and six accent orbs on a glass panel.
// A pick goes straight into the theme engine inside its own animation, so
// this window and every other follow at once; each pick plays its note.
OnboardingSplitLayout {
    id: root

    property OnboardingModel model: null
    readonly property var engine: Theme.engine
    readonly property var modes: [
        { "value": "system", "name": "System" },
        { "value": "light", "name": "Light" },
        { "value": "dark", "name": "Dark" }
    ]
    readonly property var accents: [
        { "value": "indigo", "name": "Indigo" },
        { "value": "blue", "name": "Blue" },
        { "value": "violet", "name": "Violet" },
        { "value": "teal", "name": "Teal" },
        { "value": "rose", "name": "Rose" },
        { "value": "orange", "name": "Orange" }
    ]

    objectName: "appearanceStep"

    function pickMode(index: int) {
        const mode = root.modes[index].value;
        if (root.engine !== null && root.engine.mode !== mode)
            Transaction.animate(Motion.curve(Easing.InOutQuad, 0.45), () => { root.engine.mode = mode; });
        if (root.model !== null)
            root.model.playPick(2 * index);
    }

    function pickAccent(index: int) {
        const accent = root.accents[index].value;
        if (root.engine !== null && root.engine.accent !== accent)
            Transaction.animate(Motion.curve(Easing.InOutQuad, 0.4), () => { root.engine.accent = accent; });
        if (root.model !== null)
            root.model.playPick(index);
    }

    trailing: OnboardingReveal {
        index: 2
        OnboardingGlassPanel {
            Item {
                implicitWidth: 490
                implicitHeight: choices.implicitHeight + 2 * Theme.metrics.space(6)
                Column {
                    id: choices
                    x: Theme.metrics.space(6)
                    y: Theme.metrics.space(6)
                    width: parent.width - 2 * Theme.metrics.space(6)
                    spacing: Theme.metrics.space(5)

                    SectionTitle { text: "Mode" }
                    Row {
                        objectName: "modeRow"
                        spacing: Theme.metrics.space(4)
                        Repeater {
                            model: root.modes
                            delegate: ModeChoice {
                                required property var modelData
                                required property int index
                                mode: modelData.value
                                name: modelData.name
                                isSelected: root.engine !== null && root.engine.mode === modelData.value
                                onClicked: root.pickMode(index)
                            }
                        }
                    }
                    SectionTitle { text: "Accent" }
                    Row {
                        objectName: "accentRow"
                        spacing: Theme.metrics.space(3)
                        Repeater {
                            model: root.accents
                            delegate: AccentOrb {
                                required property var modelData
                                required property int index
                                accent: modelData.value
                                name: modelData.name
                                isSelected: root.engine !== null && root.engine.accent === modelData.value
                                onClicked: root.pickAccent(index)
                            }
                        }
                    }
                }
            }
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: "Personalize"
        symbol: "paintpalette.fill"
        hue: "pink"
        title: "Make it yours"
        message: "Pick a look. Everything follows along instantly, this window included."
    }

    OnboardingReveal {
        index: 3
        width: parent.width
        OnboardingBullet {
            width: parent.width
            symbol: "sun.max.fill"
            hue: "orange"
            title: "Day and night artwork"
            detail: "Illustrations and quotes that follow the mode you pick."
        }
    }

    component SectionTitle: Text {
        textFormat: Text.PlainText
        font: Theme.typography.headline
        color: Theme.colors.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
