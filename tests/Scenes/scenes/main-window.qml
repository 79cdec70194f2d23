import QtQuick
import Vantle.MainWindow

// The main window on the calendar section: expanded sidebar with its
// tagline, the top bar with the quote of the day, an empty page area (the
// calendar page joins with its own module).
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
}
