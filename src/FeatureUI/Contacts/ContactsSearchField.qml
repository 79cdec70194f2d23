pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Contacts
import Vantle.Design
import Vantle.Theming

// The page's search: every edit narrows the listing at once; no key of its own.
Rectangle {
    id: root

    required property ContactsModel model

    implicitWidth: 260
    implicitHeight: row.implicitHeight + 2 * Theme.metrics.space(2)
    radius: height / 2
    color: Theme.colors.surfaceMuted

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.metrics.space(3)
        anchors.rightMargin: Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(2)

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
        TextField {
            id: field
            objectName: "contactsSearchField"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - (clear.visible ? clear.width + row.spacing : 0)
            placeholderText: qsTr("Search contacts")
            placeholderTextColor: Theme.colors.textTertiary
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            background: null
            padding: 0
            text: root.model.searchText
            onTextEdited: root.model.searchText = field.text
        }
        PlainHandButton {
            id: clear
            objectName: "clearSearch"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.searchText.length > 0
            // A click never takes the keys: the button goes with the text,
            // and the next keys belong in the field.
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Clear search")
            onClicked: {
                root.model.searchText = "";
                field.forceActiveFocus();
            }
            contentItem: Symbol {
                name: "xmark.circle.fill"
                pointSize: Theme.metrics.iconSize
                color: Theme.colors.textTertiary
            }
        }
    }
}
