pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.ItemLinks
import Vantle.Theming

// The link picker, shown by the main window's sheet host for a "link to"
// request: "Link Item" with "Cancel", the search field (focused on open),
// and the hits, or the prompt or "No matches.". The field owns Up, Down,
// Return and Escape; Return while an input method composes chooses nothing.
Item {
    id: root

    // The request kind the sheet host hands every sheet.
    property string requestKind
    property LinkPickerModel picker: LinkPickerModel {}

    // The sheet draws on the theme's background, edge to edge.
    readonly property color sheetBackground: Theme.colors.background
    readonly property real sheetPadding: 0

    objectName: "linkPickerSheet"
    implicitWidth: 420
    implicitHeight: 460
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Link Item")

    Component.onCompleted: {
        root.picker.appear();
        field.forceActiveFocus();
        Qt.callLater(field.forceActiveFocus);
    }

    Item {
        id: header
        width: root.width
        height: Math.max(title.implicitHeight, cancel.implicitHeight) + 2 * Theme.metrics.space(4)

        Text {
            id: title
            x: Theme.metrics.space(4)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Link Item")
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
        }
        SecondaryButton {
            id: cancel
            objectName: "cancelButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.metrics.space(4)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Cancel")
            onClicked: root.picker.close()
        }
    }

    Rectangle {
        id: topDivider
        y: header.height
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    Item {
        id: fieldRow
        y: topDivider.y + 1
        width: root.width
        height: field.implicitHeight + 2 * Theme.metrics.space(2)

        Symbol {
            id: glass
            x: Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            color: Theme.colors.textTertiary
        }
        TextField {
            id: field
            objectName: "linkPickerField"
            x: glass.x + glass.width + Theme.metrics.space(2)
            width: fieldRow.width - x - Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTr("Search events, reminders, notes\u2026")
            font: Theme.typography.body
            background: null
            focus: true
            text: root.picker.query
            onTextEdited: root.picker.query = field.text

            Keys.onShortcutOverride: event => {
                event.accepted = [Qt.Key_Up, Qt.Key_Down, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape].includes(event.key);
            }
            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Down:
                    root.picker.move(1);
                    break;
                case Qt.Key_Up:
                    root.picker.move(-1);
                    break;
                case Qt.Key_Return:
                case Qt.Key_Enter:
                    if (field.preeditText.length === 0)
                        root.picker.choose(root.picker.selectedIndex);
                    break;
                case Qt.Key_Escape:
                    root.picker.close();
                    break;
                default:
                    return;
                }
                event.accepted = true;
            }
        }
    }

    Rectangle {
        id: bottomDivider
        y: fieldRow.y + fieldRow.height
        width: root.width
        height: 1
        color: Theme.colors.separator
    }

    EmptyStateView {
        objectName: "linkPickerEmpty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bottomDivider.bottom
        anchors.bottom: parent.bottom
        visible: root.picker.count === 0
        symbol: "link"
        message: root.picker.emptyMessage
    }

    ListView {
        id: results
        objectName: "linkPickerResults"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bottomDivider.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.metrics.space(2)
        visible: root.picker.count > 0
        clip: true
        spacing: Theme.metrics.space(1)
        boundsBehavior: Flickable.StopAtBounds
        model: root.picker.candidates
        currentIndex: root.picker.selectedIndex
        onCurrentIndexChanged: results.positionViewAtIndex(results.currentIndex, ListView.Contain)
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: LinkPickerRow {
            required property int index
            required property string key
            required property var title
            required property var subtitle
            required property var symbol
            required property var hue
            required property var linked
            required property var selected

            width: results.width
            objectName: "linkPickerRow_" + index
            row: ({ "title": title, "subtitle": subtitle, "symbol": symbol, "hue": hue, "linked": linked, "selected": selected })
            onClicked: root.picker.choose(index)
        }
    }
}
