pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The popover content in which a list's icon is chosen: the header with the
// shown icon and Reset, the Icons/Emoji switch, the search field, the
// filtered catalogue as one lazy list of title and cell rows, and on the
// emoji tab a field for any other emoji. It keeps no choice: each one leaves
// through `picked` (an empty kind for the automatic icon) and the presenter
// closes the popover.
EditorPopoverSurface {
    id: root

    property string listTitle
    property string hue
    // The stored icon; an empty kind while the list uses its automatic icon.
    property string currentKind
    property string currentText
    property string automaticKind: "symbol"
    property string automaticText

    readonly property ListIconPickerModel model: ListIconPickerModel {
        currentKind: root.currentKind
        currentText: root.currentText
        automaticKind: root.automaticKind
        automaticText: root.automaticText
        onPicked: (kind, text) => root.picked(kind, text)
    }
    readonly property real inset: Theme.metrics.space(4)
    // Eight 32-point columns with seven 6-point gaps.
    readonly property real gridWidth: 8 * 32 + 7 * 6

    signal picked(string kind, string text)

    objectName: "listIconPicker"
    width: root.gridWidth + 2 * root.inset
    height: 440
    implicitWidth: width
    implicitHeight: height

    FocusScope {
        id: scope
        width: root.width
        height: root.height
        focus: true

        Column {
            id: column
            x: root.inset
            y: root.inset
            width: root.gridWidth
            spacing: Theme.metrics.space(3)

            Row {
                id: header
                width: parent.width
                height: 32
                spacing: Theme.metrics.space(2)

                Rectangle {
                    id: tile
                    objectName: "pickerHeaderTile"
                    readonly property color tint: Theme.palette.color(root.hue)
                    width: 32
                    height: 32
                    radius: Theme.metrics.cornerRadiusSmall
                    color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, Theme.palette.fillOpacity)
                    ListIconView {
                        anchors.centerIn: parent
                        kind: root.model.effectiveKind
                        text: root.model.effectiveText
                        hue: root.hue
                        size: 16
                    }
                }
                Text {
                    objectName: "pickerTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: header.width - tile.width - reset.width - 2 * header.spacing
                    text: root.listTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                }
                SecondaryButton {
                    id: reset
                    objectName: "pickerReset"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Reset")
                    enabled: root.model.hasCurrent
                    onClicked: root.model.reset()
                    HoverToolTip {
                        text: qsTr("Go back to the automatic icon")
                        shown: reset.hovered
                    }
                }
            }

            PillSegmentedControl {
                objectName: "pickerTabs"
                accessibilityLabel: qsTr("Icon type")
                options: [{ value: "symbols", title: qsTr("Icons") }, { value: "emoji", title: qsTr("Emoji") }]
                selection: root.model.tab
                onActivated: value => root.model.tab = value
            }

            Rectangle {
                width: parent.width
                height: 30
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted

                Symbol {
                    id: magnifier
                    x: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    pointSize: Theme.metrics.iconSize * 0.8
                    color: Theme.colors.textTertiary
                }
                TextField {
                    id: search
                    objectName: "pickerSearch"
                    anchors.left: magnifier.right
                    anchors.leftMargin: Theme.metrics.space(2)
                    anchors.right: clear.visible ? clear.left : parent.right
                    anchors.rightMargin: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    focus: true
                    text: root.model.query
                    placeholderText: root.model.placeholder
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    onTextEdited: root.model.query = search.text
                }
                PlainHandButton {
                    id: clear
                    objectName: "pickerClearSearch"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.query.length > 0
                    implicitWidth: 18
                    implicitHeight: 18
                    Accessible.name: qsTr("Clear search")
                    onClicked: root.model.query = ""
                    contentItem: Symbol {
                        name: "xmark.circle.fill"
                        fill: true
                        pointSize: Theme.metrics.iconSize * 0.8
                        color: Theme.colors.textTertiary
                    }
                }
            }

            Item {
                width: parent.width
                height: root.height - 2 * root.inset - header.height - 32 - 30 - 3 * column.spacing - (emojiField.visible ? emojiField.height + column.spacing : 0)

                Text {
                    objectName: "pickerNoMatches"
                    visible: root.model.isEmpty
                    width: parent.width
                    y: Theme.metrics.space(6)
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No matches")
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                }

                ListView {
                    id: grid
                    objectName: "pickerGrid"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.model.rows
                    ScrollBar.vertical: ScrollBar {}
                    delegate: Item {
                        id: gridRow
                        required property var modelData
                        required property int index
                        readonly property bool isTitle: gridRow.modelData.type === "title"
                        width: grid.width
                        // Titles open a block (3 points above all but the first, 1 below); cell rows are 6 apart.
                        height: gridRow.isTitle ? titleText.implicitHeight + Theme.metrics.space(1) + (gridRow.index > 0 ? Theme.metrics.space(3) : 0) : 32 + 6

                        Text {
                            id: titleText
                            objectName: "pickerSectionTitle"
                            visible: gridRow.isTitle
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: Theme.metrics.space(1)
                            text: gridRow.isTitle ? gridRow.modelData.title : ""
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                            color: Theme.colors.textTertiary
                        }
                        Row {
                            visible: !gridRow.isTitle
                            spacing: 6
                            Repeater {
                                model: gridRow.isTitle ? [] : gridRow.modelData.cells
                                delegate: IconCell {
                                    required property var modelData
                                    objectName: "iconCell_" + modelData.text
                                    kind: modelData.kind
                                    iconText: modelData.text
                                    hue: root.hue
                                    side: 32
                                    isSelected: modelData.selected
                                    onClicked: root.model.pick(modelData.kind, modelData.text)
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: emojiField
                visible: root.model.tab === "emoji"
                width: parent.width
                height: 30
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted

                TextField {
                    id: typed
                    objectName: "pickerEmojiField"
                    x: Theme.metrics.space(2)
                    width: parent.width - 2 * Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTr("Any other emoji: type or paste")
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.callout
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    onTextChanged: root.model.typeEmoji(typed.text)
                }
            }
        }
    }

    Component.onCompleted: search.forceActiveFocus()
}
