import QtQuick
import Vantle.CommandPalette
import Vantle.Design
import Vantle.Focus
import Vantle.ItemLinks
import Vantle.MainWindow
import Vantle.Services

// The content of the main window: the main window view, and over it the
// onboarding and What's New cards. Onboarding always wins; while either is
// due the view below takes no input.
Item {
    id: root

    // The onboarding content while onboarding is presented, else null.
    property Component onboardingContent: null
    // The What's New content while releases are to be announced, else null.
    property Component whatsNewContent: null
    readonly property bool popupDue: root.onboardingContent !== null || root.whatsNewContent !== null

    // Escape (or the content's "Continue") on What's New: acknowledge the releases.
    signal whatsNewDismissed()

    MainWindowView {
        id: view
        objectName: "mainWindowView"
        anchors.fill: parent
        enabled: !root.popupDue
        // Each section's page, a fresh instance on every switch; sections
        // whose pages are not built yet show the empty canvas. The pages and
        // the focus page are files loaded on first use: their types (a whole
        // feature each) then load with them, not with the window.
        pages: ({
            "home": String(Qt.resolvedUrl("HomePage.qml")),
            "calendar": String(Qt.resolvedUrl("CalendarPage.qml")),
            "contacts": String(Qt.resolvedUrl("ContactsPage.qml")),
            "clipboard": String(Qt.resolvedUrl("ClipboardPage.qml")),
            "linkedItems": String(Qt.resolvedUrl("LinkedItemsPage.qml")),
            "notes": String(Qt.resolvedUrl("NotesPage.qml")),
            "reminders": String(Qt.resolvedUrl("RemindersPage.qml")),
            "recentlyEdited": String(Qt.resolvedUrl("ActivityPage.qml")),
            "trash": String(Qt.resolvedUrl("ActivityPage.qml"))
        })
        settingsPage: String(Qt.resolvedUrl("SettingsPage.qml"))
        focusPage: String(Qt.resolvedUrl("FocusPage.qml"))
        commandPalette: paletteComponent
        confetti: confettiComponent
        // The link picker answers a "link to" request (an inspector's "Link");
        // the event and reminder editors, files loaded when first asked
        // for, a new or edit request of theirs.
        editorSheets: ({
            "linkTo": linkPickerComponent,
            "newEvent": String(Qt.resolvedUrl("EventEditorPage.qml")),
            "editEvent": String(Qt.resolvedUrl("EventEditorPage.qml")),
            "newReminder": String(Qt.resolvedUrl("ReminderEditorPage.qml")),
            "editReminder": String(Qt.resolvedUrl("ReminderEditorPage.qml"))
        })
        // The event inspector as the event-details card, a file loaded when
        // the first event is shown.
        eventDetailsCard: String(Qt.resolvedUrl("EventInspector.qml"))
        timerPill: timerPillComponent
        timerActive: Services.isFocusTimerActive
    }

    Component {
        id: paletteComponent
        CommandPaletteView {}
    }

    // A reminder completed anywhere bursts over the whole window.
    Component {
        id: confettiComponent
        ConfettiLayer {
            objectName: "mainWindowConfetti"
            burstID: Services.celebrationBurstID
        }
    }

    Component {
        id: linkPickerComponent
        LinkPickerSheet {}
    }

    Component {
        id: timerPillComponent
        FocusTimerPill {
            timer: Services.focus ? Services.focus.timer : null
            onOpened: Navigation.focusModeActive = true
        }
    }

    OnboardingPopup {
        objectName: "onboardingPopup"
        content: root.onboardingContent
    }

    WhatsNewPopupContainer {
        objectName: "whatsNewPopup"
        content: root.onboardingContent === null ? root.whatsNewContent : null
        onDismissTriggered: root.whatsNewDismissed()
    }
}
