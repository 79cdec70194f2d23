pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Settings

// The hotkey step: why a shortcut helps, beside the recorder pane at 480
// points. The pane owns its recording and ends it when the step goes;
// while it records, its filter takes the keys, so Left Arrow is part of a
// shortcut rather than the footer's Back.
OnboardingSplitLayout {
    id: root

    readonly property alias pane: pane

    objectName: "hotkeysStep"

    trailing: OnboardingReveal {
        index: 2
        Item {
            implicitWidth: 480
            implicitHeight: pane.implicitHeight
            OnboardingHotkeysPane {
                id: pane
                width: 480
            }
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: "Personalize"
        symbol: "keyboard.fill"
        hue: "purple"
        title: "Summon it from anywhere"
        message: "Give Vantle a shortcut to open the notch. None is set to start with, so nothing clashes with your other apps."
    }

    OnboardingReveal {
        index: 3
        width: parent.width
        Column {
            width: parent.width
            spacing: Theme.metrics.space(3)
            OnboardingBullet {
                width: parent.width
                symbol: "bolt.fill"
                hue: "purple"
                title: "Works right away"
                detail: "Record it, then press it: the notch opens from any app."
            }
            OnboardingBullet {
                width: parent.width
                symbol: "slider.horizontal.3"
                hue: "indigo"
                title: "Change it any time"
                detail: "Settings › Notch, or skip this for now."
            }
        }
    }
}
