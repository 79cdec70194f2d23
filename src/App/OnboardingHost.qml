import QtQuick
import Vantle.App
import Vantle.Onboarding

// The tour as the main window shows it: the view over the presenter's
// model and actions, taken once when the card appears, so a card fading
// out after "Skip tour" keeps the state it showed. The page table names
// each step's page file by step id; a step not listed shows the view's
// placeholder.
OnboardingView {
    pages: ({
        "welcome": "qrc:/Vantle/OnboardingIntro/WelcomeStepView.qml",
        "notch": "qrc:/Vantle/OnboardingIntro/NotchStepView.qml",
        "tour": "qrc:/Vantle/OnboardingIntro/TourStepView.qml",
        "privacy": "qrc:/Vantle/OnboardingIntro/PrivacyStepView.qml",
        "calendars": "qrc:/Vantle/OnboardingSetup/CalendarsStepView.qml",
        "reminders": "qrc:/Vantle/OnboardingSetup/RemindersStepView.qml",
        "fullDiskAccess": "qrc:/Vantle/OnboardingSetup/DiskAccessStepView.qml",
        "hotkeys": "qrc:/Vantle/OnboardingSetup/HotkeysStepView.qml",
        "appearance": "qrc:/Vantle/OnboardingSetup/AppearanceStepView.qml",
        "finish": "qrc:/Vantle/OnboardingSetup/FinishStepView.qml"
    })

    Component.onCompleted: {
        model = OnboardingPresenter.model;
        actions = OnboardingPresenter.actions;
        if (model !== null)
            model.didAppear();
    }
}
