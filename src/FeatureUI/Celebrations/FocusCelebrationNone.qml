import QtQuick
import Vantle.Celebrations

// The style "off": nothing to see; the celebration ends once shown.
Item {
    id: root

    required property FocusCelebrationStage stage

    Component.onCompleted: root.stage.finish()
}
