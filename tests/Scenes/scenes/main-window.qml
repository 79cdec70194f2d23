import QtQuick
import Vantle.MainWindow

// The main window on the calendar section: expanded sidebar with its
// tagline, the top bar with the quote of the day, and the calendar page's
// week over the sample data, as the application loads it.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    pages: ({ "calendar": "qrc:/Vantle/App/CalendarPage.qml" })
}
