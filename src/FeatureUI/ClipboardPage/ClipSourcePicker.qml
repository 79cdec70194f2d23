pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// A capsule naming the chosen source (or "All …") that opens a searchable
// list of the sources; Return picks the first match. Only the chosen id is
// the caller's; the search and the popover are the picker's own.
Row {
    id: root

    property string label
    property string allTitle
    property string fallbackSymbol: "globe"
    property var options: []
    property var selected: null
    property string selectedID

    signal picked(string id)

    spacing: Theme.metrics.space(1)

    ClipSourcePickerModel {
        id: picker
        label: root.label
        options: root.options
    }

    PlainHandButton {
        id: button
        objectName: "clipSourcePickerButton"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: root.label
        Accessible.description: root.selected ? root.selected.title : root.allTitle
        leftPadding: Theme.metrics.space(3)
        rightPadding: Theme.metrics.space(3)
        topPadding: Theme.metrics.space(2)
        bottomPadding: Theme.metrics.space(2)
        onClicked: {
            picker.search = "";
            if (popover.opened)
                popover.close();
            else
                popover.open();
        }
        background: Rectangle {
            radius: height / 2
            color: root.selected ? Theme.colors.accent : Theme.colors.surfaceMuted
        }
        contentItem: Row {
            spacing: Theme.metrics.space(1)
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.fallbackSymbol
                pointSize: Theme.typography.callout.pixelSize
                color: root.selected ? Theme.colors.accentText : Theme.colors.textPrimary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.selected ? root.selected.title : root.allTitle
                textFormat: Text.PlainText
                font.family: Theme.typography.callout.family
                font.pixelSize: Theme.typography.callout.pixelSize
                font.weight: Font.Medium
                color: root.selected ? Theme.colors.accentText : Theme.colors.textPrimary
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                pointSize: 9
                color: root.selected ? Theme.colors.accentText : Theme.colors.textPrimary
            }
        }
    }

    PlainHandButton {
        objectName: "clipSourcePickerClear"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.selected !== null && root.selected !== undefined
        Accessible.name: qsTr("Clear ") + root.label + qsTr(" filter")
        onClicked: root.picked("")
        contentItem: Symbol {
            name: "xmark.circle.fill"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
    }

    Popover {
        id: popover
        objectName: "clipSourcePickerPopover"
        anchorItem: button
        onOpened: field.forceActiveFocus()

        Column {
            width: 280
            spacing: Theme.metrics.space(2)
            padding: Theme.metrics.space(3)

            Rectangle {
                width: 280 - 2 * Theme.metrics.space(3)
                height: fieldRow.implicitHeight + 2 * Theme.metrics.space(2)
                radius: height / 2
                color: Theme.colors.surfaceMuted
                Row {
                    id: fieldRow
                    x: Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "magnifyingglass"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textTertiary
                        Accessible.ignored: true
                    }
                    TextField {
                        id: field
                        objectName: "clipSourcePickerSearch"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 280 - 5 * Theme.metrics.space(3) - Theme.metrics.iconSize
                        placeholderText: picker.placeholder
                        placeholderTextColor: Theme.colors.textTertiary
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                        background: null
                        padding: 0
                        text: picker.search
                        onTextEdited: picker.search = field.text
                        onAccepted: {
                            const id = picker.returnPick();
                            if (id.length === 0)
                                return;
                            root.picked(id);
                            popover.close();
                        }
                    }
                }
            }

            ClipSourceRow {
                width: 280 - 2 * Theme.metrics.space(3)
                visible: !picker.searching
                title: root.allTitle
                fallbackSymbol: root.fallbackSymbol
                isSelected: root.selectedID === ""
                onClicked: {
                    root.picked("");
                    popover.close();
                }
            }
            Text {
                width: 280 - 2 * Theme.metrics.space(3)
                visible: list.count === 0
                topPadding: Theme.metrics.space(4)
                bottomPadding: Theme.metrics.space(4)
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No matches")
                textFormat: Text.PlainText
                font: Theme.typography.callout
                color: Theme.colors.textTertiary
            }
            ListView {
                id: list
                width: 280 - 2 * Theme.metrics.space(3)
                height: Math.min(280, contentHeight)
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: picker.matches
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: ClipSourceRow {
                    required property var modelData
                    objectName: "clipSourcePickerRow_" + modelData.id
                    width: list.width
                    title: modelData.title
                    count: modelData.count
                    bundleID: modelData.bundleID
                    fallbackSymbol: root.fallbackSymbol
                    isSelected: root.selectedID === modelData.id
                    onClicked: {
                        root.picked(modelData.id);
                        popover.close();
                    }
                }
            }
        }
    }
}
