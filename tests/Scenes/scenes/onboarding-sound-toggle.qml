import QtQuick
import Vantle.Theming
import Vantle.App
import Vantle.Onboarding

// The sound toggle with sound off (the scenes play nothing): the crossed-out
// speaker and "Sound off".
Rectangle {
    implicitWidth: 160
    implicitHeight: 56
    color: Theme.colors.surface

    OnboardingSoundToggle {
        anchors.centerIn: parent
        model: OnboardingPresenter.model
    }
}
