import QtQuick
import Vantle.Focus
import Vantle.MainWindow
import Vantle.Services

// The main window's focus page, loaded when focus mode first shows it.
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
    // The header makes it in a loader: this file stays unbound for it.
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
