import QtQuick
import Vantle.MainWindow

// The main window with the collapsed sidebar and a quiet What's New notice
// under the top bar, over the calendar page's week.
MainWindowView {
    implicitWidth: 1100
    implicitHeight: 700
    pages: ({ "calendar": "qrc:/Vantle/App/CalendarPage.qml" })
}
