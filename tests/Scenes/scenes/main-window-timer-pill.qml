import QtQuick
import Vantle.Focus
import Vantle.MainWindow
import Vantle.Scenes.Focus

// The main window while a focus run is on: the top bar shows the running
// timer's pill where the focus button was; the calendar page below.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    pages: ({ "calendar": "qrc:/Vantle/App/CalendarPage.qml" })
    timerActive: true
    timerPill: Component {
        FocusTimerPill {
            timer: FocusScenes.running
        }
    }
}
