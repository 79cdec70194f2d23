pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// A row of capsule chips over a string selection: the chip whose value is
// the selection shows its filled symbol and its title in white on its hue;
// the others show only their symbol in the hue on a faint tint of it, and
// name themselves by tooltip and for assistive technologies. A click always
// animates (quick), even with micro-animations off, and writes the value
// also when it is already selected. The bar keeps no state: `selected`
// reports the click, and the owner sets `selection`.
Item {
    id: root

    // {value, title, symbol, hue}; values are unique within the bar.
    property var options: []
    property string selection
    signal selected(string value)

    implicitWidth: row.implicitWidth
    implicitHeight: 34

    Accessible.role: Accessible.Grouping
    Accessible.name: "Show"

    Row {
        id: row
        height: parent.height
        spacing: Theme.metrics.space(1)

        Repeater {
            model: root.options

            PlainHandButton {
                id: chip

                required property var modelData
                readonly property bool isSelected: String(chip.modelData.value) === root.selection
                readonly property color hueColor: Theme.palette.color(String(chip.modelData.hue ?? ""))
                readonly property font chipFont: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                property real sidePadding: chip.isSelected ? Theme.metrics.space(3) : Theme.metrics.space(2)
                // 0 hidden … 1 shown, so the title scales and fades with the chip's padding.
                property real titleShown: chip.isSelected ? 1 : 0

                objectName: "filterChip_" + String(chip.modelData.value)
                height: 34
                leftPadding: chip.sidePadding
                rightPadding: chip.sidePadding
                implicitWidth: chip.leftPadding + chip.rightPadding + symbolFrame.width
                    + (titleText.implicitWidth + Theme.metrics.space(1)) * chip.titleShown
                containmentMask: ShapeMask {
                    shape: ShapeMask.Capsule
                    width: chip.width
                    height: chip.height
                }

                Behavior on sidePadding {
                    enabled: Transaction.active
                    NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                }
                Behavior on titleShown {
                    enabled: Transaction.active
                    NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                }

                Accessible.role: Accessible.Button
                Accessible.name: String(chip.modelData.title ?? "")
                // A choice: checked while chosen, so the chosen one is read as such.
                Accessible.checkable: true
                Accessible.checked: chip.isSelected
                Accessible.selectable: true
                Accessible.selected: chip.isSelected
                // Over AT-SPI a templated button's checked state is not read out: the chosen one says so.
                Accessible.description: chip.isSelected ? qsTr("Selected") : ""

                background: Rectangle {
                    radius: height / 2
                    color: chip.isSelected ? chip.hueColor
                        : Qt.rgba(chip.hueColor.r, chip.hueColor.g, chip.hueColor.b, Theme.isDark ? 0.16 : 0.10)
                    Behavior on color {
                        enabled: Transaction.active
                        ColorAnimation { duration: Transaction.duration; easing: Transaction.easing }
                    }
                }

                contentItem: Item { // qmllint disable deferred-property-id
                    implicitWidth: symbolFrame.width + (titleText.implicitWidth + Theme.metrics.space(1)) * chip.titleShown
                    implicitHeight: 34
                    clip: true

                    Item {
                        id: symbolFrame
                        width: 18
                        height: parent.height
                        Symbol {
                            anchors.centerIn: parent
                            name: String(chip.modelData.symbol ?? "")
                            fill: chip.isSelected
                            pointSize: chip.chipFont.pixelSize > 0 ? chip.chipFont.pixelSize : chip.chipFont.pointSize * 4 / 3
                            color: chip.isSelected ? "white" : chip.hueColor
                        }
                    }

                    Text {
                        id: titleText
                        objectName: "chipTitle"
                        x: symbolFrame.width + Theme.metrics.space(1)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: chip.titleShown > 0
                        opacity: chip.titleShown
                        scale: 0.9 + 0.1 * chip.titleShown
                        transformOrigin: Item.Left
                        text: String(chip.modelData.title ?? "")
                        textFormat: Text.PlainText
                        font: chip.chipFont
                        color: "white"
                        maximumLineCount: 1
                    }
                }

                hoverEnabled: true
                ToolTip.visible: chip.hovered
                ToolTip.text: String(chip.modelData.title ?? "")
                ToolTip.delay: 600

                onClicked: Transaction.animate(Theme.motion.quick, () => root.selected(String(chip.modelData.value)))
            }
        }
    }
}
