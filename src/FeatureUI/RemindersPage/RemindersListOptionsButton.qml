pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Style
import Vantle.Theming

// The List Options button: Sort Lists By (one-shot commands) and the
// Show Lists choice between the sidebar and the horizontal bar.
RemindersHeaderButton {
    id: root

    required property RemindersFrameModel frame

    objectName: "listOptionsButton"
    symbol: "ellipsis"
    help: qsTr("List Options")
    Accessible.name: qsTr("List options")
    onClicked: menu.popup(root, 0, root.height)

    Menu {
        id: menu
        objectName: "listOptionsMenu"
        Menu {
            objectName: "sortListsMenu"
            title: qsTr("Sort Lists By")
            Repeater {
                model: root.frame.listSortItems
                delegate: MenuItem {
                    required property var modelData
                    objectName: "sortLists_" + modelData.raw
                    text: modelData.title
                    onTriggered: {
                        if (Theme.motion.reduceMotion)
                            root.frame.model.sortListsBy(modelData.raw);
                        else
                            Transaction.animate(Motion.spring(0.3, 0.86), () => root.frame.model.sortListsBy(modelData.raw));
                    }
                }
            }
        }
        MenuSeparator {}
        MenuItem {
            enabled: false
            text: qsTr("Show Lists")
        }
        ActionGroup {
            id: layouts
            exclusive: true
        }
        MenuItem {
            objectName: "layout_sidebar"
            text: qsTr("Sidebar")
            checkable: true
            checked: root.frame.listsLayout === "sidebar"
            ActionGroup.group: layouts
            onTriggered: root.frame.listsLayout = "sidebar"
        }
        MenuItem {
            objectName: "layout_row"
            text: qsTr("Horizontal bar")
            checkable: true
            checked: root.frame.listsLayout === "row"
            ActionGroup.group: layouts
            onTriggered: root.frame.listsLayout = "row"
        }
    }
}
