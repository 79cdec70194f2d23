import QtQuick
import Vantle.Theming
import Vantle.App
import Vantle.Onboarding

// The tour's footer on the calendars step before access was asked for:
// Back, the Return hint "to allow access", "Skip for now" and "Allow Access".
Rectangle {
    implicitWidth: 1040
    implicitHeight: 84
    color: Theme.colors.surface

    OnboardingFooter {
        anchors.fill: parent
        model: OnboardingPresenter.model
        actions: OnboardingPresenter.actions
    }
}
