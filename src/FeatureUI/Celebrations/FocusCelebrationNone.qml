import QtQuick
import Vantle.Celebrations

// The style "off": nothing to see; the celebration ends once shown.
FocusCelebrationStyleView {
    id: root

    onStageChanged: {
        if (root.stage)
            root.stage.finish();
    }
}
