pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The grid of the twelve application icons, drawn live in the current
// accent and appearance; as many columns of 84 to 110 points as fit, 12
// apart. Picking one sets the model's choice, which takes effect at once.
Item {
    id: root

    property AppIconModel model
    readonly property int columns: Math.max(1, Math.floor((root.width + 12) / (84 + 12)))
    readonly property real cellWidth: Math.min(110, (root.width - 12 * (root.columns - 1)) / root.columns)
    readonly property bool isDark: Theme.engine !== null && Theme.engine.effectiveAppearance === "dark"
    readonly property color accent: Theme.engine !== null && Theme.engine.effectiveAppearance.length >= 0
                                    ? Theme.engine.accentSwatch(Theme.engine.accent) : Theme.colors.accent

    width: parent ? parent.width : implicitWidth
    implicitWidth: 6 * (84 + 12)
    implicitHeight: grid.implicitHeight + 2 * Theme.metrics.space(1)

    Grid {
        id: grid
        y: Theme.metrics.space(1)
        columns: root.columns
        columnSpacing: 12
        rowSpacing: Theme.metrics.space(3)

        Repeater {
            model: root.model !== null ? root.model.choices : []
            delegate: PlainHandButton {
                id: option
                required property string modelData
                readonly property bool isSelected: root.model !== null && root.model.choice === option.modelData
                objectName: "appIcon_" + option.modelData
                width: root.cellWidth
                Accessible.name: qsTr("%1 app icon").arg(root.model.title(option.modelData))
                Accessible.checkable: true
                Accessible.checked: option.isSelected
                Accessible.selectable: true
                Accessible.selected: option.isSelected
                onClicked: root.model.choice = option.modelData
                contentItem: Column {
                    spacing: Theme.metrics.space(1)
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72
                        height: 72
                        VantleIcon {
                            x: 4
                            y: 4
                            width: 64
                            height: 64
                            choice: option.modelData
                            accent: root.accent
                            dark: root.isDark
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.metrics.cornerRadiusMedium
                            color: "transparent"
                            border.width: 2.5
                            border.color: option.isSelected ? Theme.colors.accent : "transparent"
                        }
                    }
                    Text {
                        width: option.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.model.title(option.modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Fonts.weighted(Theme.typography.caption, option.isSelected ? Font.DemiBold : Font.Normal)
                        color: option.isSelected ? Theme.colors.textPrimary : Theme.colors.textSecondary
                    }
                }
            }
        }
    }
}
