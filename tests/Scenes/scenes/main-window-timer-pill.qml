import QtQuick
import Vantle.Focus
import Vantle.MainWindow
import Vantle.Scenes.Focus

// The main window while a focus run is on: the top bar shows the running
// timer's pill where the focus button was.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    timerActive: true
    timerPill: Component {
        FocusTimerPill {
            timer: FocusScenes.running
        }
    }
}
