import QtQuick
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Scenes.ItemLinks

// The link picker as the sheet host shows it: the prompt before any typing.
CanvasBackground {
    implicitWidth: 480
    implicitHeight: 520

    Rectangle {
        x: 30
        y: 30
        width: sheet.implicitWidth
        height: sheet.implicitHeight
        radius: 14
        color: sheet.sheetBackground
        clip: true

        LinkPickerSheet {
            id: sheet
            anchors.fill: parent
            picker: ItemLinksScene.picker
        }
    }
}
