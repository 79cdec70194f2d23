import QtQuick
import Vantle.Activity

// The recently edited and trash sections' page (the main window sets its
// mode), loaded when either is first shown.
ActivityRootView {}
