import QtQuick
import Vantle.Celebrations

// What every style view is: an item over the canvas, handed its stage once
// it is made (a style starts when it has one).
Item {
    property FocusCelebrationStage stage
}
