import QtQuick
import QtQuick.Window
import Vantle.Calendar
import Vantle.Focus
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
        // whose pages are not built yet show the empty canvas.
        pages: ({ "calendar": calendarPage })
        focusPage: focusPageComponent
        timerPill: timerPillComponent
        timerActive: Services.isFocusTimerActive
    }

    Component {
        id: focusPageComponent
        FocusModeView {
            id: page
            // The stored length, tasks card and pin, read live and written on change.
            readonly property FocusPagePreferences preferences: FocusPagePreferences {}
            // The page's window, while the page is shown, tells whether a
            // finished run is seen here.
            readonly property var shownIn: Window.window
            timer: Services.focus ? Services.focus.timer : null
            timerMinutes: page.preferences.timerMinutes
            showsTasks: page.preferences.showsTasks
            isPinned: page.preferences.isPinned
            music: Services.focus ? Services.focus.music : null
            musicSource: page.preferences.musicSource
            // Today's tasks of this page; the card's completions and "Open in
            // Reminders" go to the container's toggle and the navigation.
            board: Services.makeFocusTaskBoard(page)
            appearanceToggle: Component {
                AppearanceToggleButton {}
            }
            onTimerMinutesChosen: minutes => page.preferences.timerMinutes = minutes
            onPinnedChosen: pinned => page.preferences.isPinned = pinned
            onShowsTasksChosen: shows => page.preferences.showsTasks = shows
            onMusicSourceChosen: source => page.preferences.musicSource = source
            // The music card's settings step: Vantle's permissions page.
            onMusicSettingsRequested: Navigation.openSettingsSection("permissions")
            onTasksSettingsRequested: Navigation.openSettingsSection("permissions")
            onExitRequested: Navigation.focusModeActive = false
            onShownInChanged: Services.setFocusPageWindow(page.shownIn)
            Component.onCompleted: {
                Services.setFocusPageWindow(page.shownIn);
                page.forceActiveFocus();
            }
            Component.onDestruction: Services.setFocusPageWindow(null)

            Connections {
                target: page.board
                function onCompletionToggled(key, completed) {
                    Services.toggleCompleted(key, completed);
                }
                function onOpenRequested(key) {
                    Navigation.revealReminder(key);
                }
            }
        }
    }

    Component {
        id: timerPillComponent
        FocusTimerPill {
            timer: Services.focus ? Services.focus.timer : null
            onOpened: Navigation.focusModeActive = true
        }
    }

    Component {
        id: calendarPage
        CalendarRootView {
            quote: ShellText.quoteOfDay(Navigation.focusedDate)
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
