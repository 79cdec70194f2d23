pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The content of the alert popover: the host's presets (optionally headed
// by "None"), then a custom alert, an amount of minutes, hours or days
// before the event or a fixed date and time. It changes nothing: a row or
// the confirm button emits picked(alarm), undefined for no alert, and the
// host applies it and closes the popover. Built per open, so the custom
// fields start fresh; switching the mode keeps what was entered.
// Alarms are { relative: seconds } or { absolute: date }.
EditorPopoverSurface {
    id: root

    property var presets: [] // [{ title, alarm }]
    property bool includesNone: false
    property bool isNoneChecked: false
    property var isChecked: alarm => false
    property string customActionTitle: qsTr("Add Alert")
    // The date the absolute alert starts from (the editor's start; now
    // unless the host says).
    property date initialDate: clock.now

    signal picked(var alarm)

    property int mode: EventControls.Relative
    property real amount: 1
    property int unit: EventControls.Minutes
    property date date

    Component.onCompleted: root.date = root.initialDate

    MinuteClock { id: clock }

    component AlertRow: PlainHandButton {
        id: row
        property string title
        property bool marked: false
        hoverEnabled: true
        width: parent ? parent.width : implicitWidth
        readonly property var look: EventEditorLooks.look(EventEditorLooks.AlertRow, row.hovered ? EventEditorLooks.Hovered : 0,
            "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
        Accessible.role: Accessible.Button
        Accessible.name: row.title
        Accessible.selectable: true
        Accessible.selected: row.marked
        containmentMask: ShapeMask {
            shape: ShapeMask.RoundedRectangle
            width: row.width
            height: row.height
            radius: 8
        }
        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: rowTitle.implicitWidth + 2 * Theme.metrics.space(2)
            implicitHeight: 28
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: row.look.fill
            }
            Text {
                id: rowTitle
                x: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.callout, row.marked ? Font.DemiBold : Font.Normal)
                color: Theme.colors.textPrimary
            }
            Symbol {
                objectName: "alertRowCheck"
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                visible: row.marked
                name: "checkmark"
                pointSize: Theme.typography.caption.pixelSize
                color: Theme.colors.accent
            }
        }
    }

    // Exactly 280 wide, padded on all sides.
    Item {
        width: 280
        height: body.implicitHeight + 2 * Theme.metrics.space(3)

        Column {
            id: body
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: 280 - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(3)

            Column {
                objectName: "alertPresets"
                visible: root.mode === EventControls.Relative
                width: parent.width
                spacing: 2
                AlertRow {
                    objectName: "alertNone"
                    visible: root.includesNone
                    title: qsTr("None")
                    marked: root.isNoneChecked
                    onClicked: root.picked(undefined)
                }
                Repeater {
                    model: root.presets
                    delegate: AlertRow {
                        required property var modelData
                        required property int index
                        objectName: "alertPreset" + index
                        title: String(modelData.title)
                        marked: root.isChecked(modelData.alarm) === true
                        onClicked: root.picked(modelData.alarm)
                    }
                }
            }
            Rectangle {
                visible: root.mode === EventControls.Relative
                width: parent.width
                height: 1
                color: Theme.colors.separator
                Accessible.ignored: true
            }
            Text {
                visible: root.mode === EventControls.Relative
                text: qsTr("Custom")
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: Theme.colors.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            PillSegmentedControl {
                objectName: "alertMode"
                accessibilityLabel: qsTr("Alert type")
                options: [{ value: EventControls.Relative, title: qsTr("Before event") }, { value: EventControls.Absolute, title: qsTr("On date") }]
                selection: root.mode
                onActivated: value => root.mode = value
            }
            Row {
                visible: root.mode === EventControls.Relative
                spacing: Theme.metrics.space(2)
                TextField {
                    id: amountField
                    objectName: "alertAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44 + 2 * Theme.metrics.space(2)
                    implicitHeight: 30
                    leftPadding: Theme.metrics.space(2)
                    rightPadding: Theme.metrics.space(2)
                    topPadding: 0
                    bottomPadding: 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    placeholderText: qsTr("Amount")
                    validator: IntValidator { bottom: 0 }
                    text: root.amount.toLocaleString(Qt.locale(), "f", 0)
                    Accessible.name: qsTr("Amount before event")
                    readonly property var look: EventEditorLooks.look(EventEditorLooks.AmountField, 0, "transparent", Theme.colors, Theme.isDark,
                        Theme.metrics.borderWidth)
                    background: Rectangle {
                        radius: height / 2
                        color: amountField.look.fill
                        border.color: amountField.look.border
                        border.width: amountField.look.borderWidth
                    }
                    // The locale's digits and grouping; an empty field counts as 0.
                    onTextEdited: {
                        let value = 0;
                        try {
                            value = text.length > 0 ? Number.fromLocaleString(Qt.locale(), text) : 0;
                        } catch (error) {
                            value = 0;
                        }
                        root.amount = isFinite(value) ? value : 0;
                    }
                }
                PillSegmentedControl {
                    objectName: "alertUnit"
                    anchors.verticalCenter: parent.verticalCenter
                    accessibilityLabel: qsTr("Unit")
                    options: [{ value: EventControls.Minutes, title: qsTr("min") }, { value: EventControls.Hours, title: qsTr("hr") },
                        { value: EventControls.Days, title: qsTr("day") }]
                    selection: root.unit
                    onActivated: value => root.unit = value
                }
            }
            ThemedDatePicker {
                objectName: "alertDatePicker"
                visible: root.mode === EventControls.Absolute
                selection: root.date
                showsSelection: true
                onSelectionEdited: value => root.date = value
            }
            ThemedTimePicker {
                objectName: "alertTimePicker"
                visible: root.mode === EventControls.Absolute
                selection: root.date
                minuteStep: 5
                onSelectionEdited: value => root.date = value
            }
            Item {
                width: parent.width
                height: confirm.implicitHeight
                PrimaryButton {
                    id: confirm
                    objectName: "alertConfirm"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.customActionTitle
                    onClicked: root.picked(EventControls.customAlarm(root.mode, root.amount, root.unit, root.date))
                }
            }
        }
    }
}
