import QtQuick
import Vantle.Activity
import Vantle.MainWindow
import Vantle.Scenes.Activity

// The main window on its recently edited section, the page over the scene's log.
MainWindowView {
    implicitWidth: 1280
    implicitHeight: 800
    pages: ({ "recentlyEdited": recentlyEdited })

    Component {
        id: recentlyEdited
        ActivityRootView {
            page: ActivityScene.page
        }
    }
}
