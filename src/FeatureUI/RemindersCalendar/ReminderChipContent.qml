pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// The inside of a reminder chip in its style (line, lane, block or card),
// laid out from a ReminderChipLook map: no surface, no input of its own but
// the completion checkbox, which reports toggleRequested(). Only the style
// in use is made: a month holds hundreds of chips, and each one made or
// removed while the others stay costs its whole tree.
Item {
    id: root

    // ReminderChipLook::toVariantMap().
    property var look: ({})
    // False for a copy that only shows the chip: the checkbox is drawn as
    // it is (not dimmed as a disabled one) and takes no clicks.
    property bool interactive: true
    readonly property string style: look.style ?? "line"
    readonly property bool isLine: look.isLine ?? true
    readonly property color titleColor: look.titleColorRole === "danger" ? Theme.colors.danger : Theme.colors.textPrimary
    readonly property color timeColor: look.timeColorRole === "danger" ? Theme.colors.danger : Theme.colors.textSecondary
    readonly property var titleFont: Qt.font({
        family: (look.titleFont === "callout" ? Theme.typography.callout : Theme.typography.caption).family,
        pointSize: (look.titleFont === "callout" ? Theme.typography.callout : Theme.typography.caption).pointSize,
        weight: look.titleWeight ?? Font.Medium
    })
    readonly property color tint: look.tint ? look.tint : Theme.colors.accent
    readonly property real hPad: Theme.metrics.space(look.horizontalPaddingStep ?? 1)
    readonly property real vPad: Theme.metrics.space(look.verticalPaddingStep ?? 0)

    signal toggleRequested()

    implicitWidth: isLine ? Theme.metrics.rowHeight * 4 : Theme.metrics.rowHeight * 4
    implicitHeight: isLine ? Theme.metrics.rowHeight * (look.heightRows ?? 0.8) : (style === "card" ? card.implicitHeight + 2 * vPad : Theme.metrics.rowHeight)
    clip: style === "block"

    // The box centred on whole pixels in the square the layout gives it.
    component Check: Item {
        id: check
        property real scaleFactor: 1
        implicitWidth: box.implicitWidth
        implicitHeight: box.implicitHeight
        LightCheckbox {
            id: box
            objectName: "chipCheckbox"
            anchors.centerIn: parent
            // Scaled in the drawing only: the layout keeps the full square.
            scale: check.scaleFactor
            isOn: root.look.completedFill ?? false
            tint: root.tint
            interactive: root.interactive
            onClicked: root.toggleRequested()
        }
    }

    // Line and lane: one row, full width, 0.8 rows high.
    // Each style in a slot made the first time it shows (a Loader cannot
    // make a bound component in Qt 6.4, and a Repeater of one or none costs
    // each of a month's chips a model of its own for every style).
    FirstUseSlot {
        anchors.fill: parent
        visible: root.isLine
        wanted: root.isLine
        component: ReminderLineContent {
            anchors.fill: parent
            look: root.look
            interactive: root.interactive
            onToggleRequested: root.toggleRequested()
        }
    }

    // Block: a title row (checkbox and flag dropped when too narrow), the
    // time range at the bottom of a tall block; cut at the block's edge.
    FirstUseSlot {
        anchors.fill: parent
        visible: root.style === "block"
        wanted: root.style === "block"
        component: Item {
            id: blockArea
            anchors.fill: parent
            anchors.leftMargin: root.hPad
            anchors.rightMargin: root.hPad
            anchors.topMargin: root.vPad
            anchors.bottomMargin: root.vPad

            readonly property bool isShort: root.look.titleLines === 1
            readonly property real fullRowWidth: 14 + Theme.metrics.space(1) + 32 + ((root.look.showsFlag ?? false) ? Theme.metrics.space(1) + blockFlag.implicitWidth : 0)
            readonly property bool roomy: width >= fullRowWidth

            RowLayout {
                id: blockRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: blockArea.isShort ? undefined : parent.top
                anchors.verticalCenter: blockArea.isShort ? parent.verticalCenter : undefined
                spacing: Theme.metrics.space(1)

                Item {
                    visible: blockArea.roomy && (root.look.showsCheckbox ?? false)
                    implicitWidth: 14
                    implicitHeight: 14
                    Layout.alignment: blockArea.isShort ? Qt.AlignVCenter : Qt.AlignTop
                    Check {
                        anchors.centerIn: parent
                        scaleFactor: root.look.checkboxScale ?? 1
                        width: 14
                        height: 14
                    }
                }
                Text {
                    objectName: "chipTitle"
                    text: root.look.title ?? ""
                    font: root.titleFont
                    color: root.titleColor
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: root.look.titleLines ?? 2
                    Layout.fillWidth: true
                    Layout.minimumWidth: blockArea.roomy ? 32 : 0
                    Layout.alignment: blockArea.isShort ? Qt.AlignVCenter : Qt.AlignTop
                }
                ReminderChipFlag {
                    id: blockFlag
                    visible: blockArea.roomy && (root.look.showsFlag ?? false)
                    Layout.alignment: blockArea.isShort ? Qt.AlignVCenter : Qt.AlignTop
                }
            }
            Text {
                objectName: "chipTime"
                visible: root.look.showsTimeText ?? false
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: root.look.timeText ?? ""
                font: Theme.typography.caption
                color: root.timeColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    // Card: title row of three lines' height, then the time row, trailing.
    FirstUseSlot {
        id: card
        anchors.fill: parent
        visible: root.style === "card"
        wanted: root.style === "card"
        component: ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: root.vPad
            spacing: Theme.metrics.space(1)

            RowLayout {
                spacing: Theme.metrics.space(1)
                Layout.fillWidth: true
                Check {
                    visible: root.look.showsCheckbox ?? false
                    scaleFactor: root.look.checkboxScale ?? 1
                    Layout.alignment: Qt.AlignTop
                }
                Text {
                    id: cardTitle
                    objectName: "chipTitle"
                    text: root.look.title ?? ""
                    font: root.titleFont
                    color: root.titleColor
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    // Always three lines high, so every card of a day is as tall.
                    Layout.preferredHeight: Math.ceil(cardMetrics.lineSpacing * 3) + 1
                    Layout.minimumHeight: Layout.preferredHeight
                    verticalAlignment: Text.AlignTop
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    FontMetrics {
                        id: cardMetrics
                        font: root.titleFont
                    }
                }
                ReminderChipFlag {
                    visible: root.look.showsFlag ?? false
                    Layout.alignment: Qt.AlignTop
                }
            }
            Text {
                objectName: "chipTime"
                text: root.look.timeText ?? " "
                font: Theme.typography.caption
                color: root.timeColor
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
            }
        }
    }
}
