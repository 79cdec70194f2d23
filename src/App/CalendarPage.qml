import QtQuick
import Vantle.Calendar
import Vantle.MainWindow
import Vantle.Services

// The calendar section's page, loaded when the section is first shown.
CalendarRootView {
    quote: ShellText.quoteOfDay(Navigation.focusedDate)
}
