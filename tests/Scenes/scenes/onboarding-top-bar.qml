import QtQuick
import Vantle.Theming
import Vantle.App
import Vantle.Onboarding

// The tour's top bar on the tour step of a replay: Welcome done, Tour two
// thirds, every chapter reachable, "Skip tour" and the sound toggle.
Rectangle {
    implicitWidth: 1040
    implicitHeight: 64
    color: Theme.colors.surface

    OnboardingTopBar {
        anchors.fill: parent
        model: OnboardingPresenter.model
        actions: OnboardingPresenter.actions
    }
}
