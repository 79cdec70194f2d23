import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit

// The two onboarding buttons in their states: the primary pill at rest, with
// a trailing symbol, hovered, disabled and with a long title; the text
// button at rest and hovered.
Rectangle {
    implicitWidth: 620
    implicitHeight: 260
    color: Theme.colors.background

    Column {
        x: 40
        y: 36
        spacing: 28

        Row {
            spacing: 24
            OnboardingPrimaryButton { text: "Continue" }
            OnboardingPrimaryButton { text: "Get Started"; symbol: "arrow.right" }
            OnboardingPrimaryButton { text: "Continue"; symbol: "arrow.right"; isHovered: true }
        }
        Row {
            spacing: 24
            OnboardingPrimaryButton { text: "Allow Calendar Access"; enabled: false }
            OnboardingPrimaryButton { text: "Open System Settings and Turn On Access"; symbol: "arrow.right" }
        }
        Row {
            spacing: 24
            OnboardingTextButton { text: "Back" }
            OnboardingTextButton { text: "Skip for now"; isHovered: true }
            OnboardingTextButton { text: "Skip tour"; enabled: false }
        }
    }
}
