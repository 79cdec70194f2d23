import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The list icon picker on its icons tab for "Groceries", whose stored
// symbol (the cart) is shown in the header and marked in the grid.
CanvasBackground {
    implicitWidth: 400
    implicitHeight: 500

    ListIconPicker {
        anchors.centerIn: parent
        listTitle: "Groceries"
        hue: "green"
        currentKind: "symbol"
        currentText: "cart.fill"
        automaticText: "cart.fill"
    }
}
