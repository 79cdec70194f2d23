import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit

// Step headers and bullets at a page's text width: an accent chip, a teal one
// with a title and message long enough to wrap, a chip with no eyebrow text,
// and bullets whose details wrap beside their 30-point tiles.
Rectangle {
    implicitWidth: 900
    implicitHeight: 450
    color: Theme.colors.background

    Column {
        x: 40
        y: 36
        width: 390
        spacing: Theme.metrics.space(5)
        OnboardingStepHeader {
            width: parent.width
            eyebrow: "Private by design"
            symbol: "lock.shield"
            title: "Your data stays on this computer"
            message: "Vantle reads your calendars, reminders and notes where they already live. Nothing is uploaded."
        }
        OnboardingBullet {
            width: parent.width
            symbol: "calendar"
            hue: "red"
            title: "Calendars"
            detail: "Events from every calendar folder you keep, shown in the notch and the main window."
        }
        OnboardingBullet {
            width: parent.width
            symbol: "checklist"
            hue: "green"
            title: "Reminders"
            detail: "Lists and due dates."
        }
    }
    Column {
        x: 470
        y: 36
        width: 390
        spacing: Theme.metrics.space(6)
        OnboardingStepHeader {
            width: parent.width
            eyebrow: "Access · 3 of 3"
            symbol: "sparkles"
            hue: "teal"
            title: "Let Vantle read your notes folder so that every note shows up beside your day"
            message: "Grant access once. You can take it back at any time from the Privacy section of Settings, and Vantle will stop reading at once."
        }
        OnboardingStepHeader {
            width: parent.width
            symbol: "bell"
            hue: "orange"
            title: "No eyebrow"
            message: "The chip holds its symbol alone."
        }
    }
}
