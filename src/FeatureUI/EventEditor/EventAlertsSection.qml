import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The more-options panel's Alerts: every alert in order with its remove
// button, then the add button whose picker appends an alert not yet listed.
ColumnLayout {
    id: root

    property EventEditorModel editor

    objectName: "alertsSection"
    spacing: Theme.metrics.space(3)

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    EventOptionsSectionLabel {
        title: qsTr("Alerts")
        systemImage: "bell"
        tint: Theme.palette.color("orange")
    }

    Repeater {
        model: root.editor.alarms
        delegate: Item {
            id: alertRow
            required property var modelData
            required property int index
            objectName: "alertRow" + alertRow.index
            Layout.fillWidth: true
            implicitHeight: 38

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.alpha(Theme.palette.color("orange"), Theme.isDark ? 0.12 : 0.07)
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.space(3)
                anchors.rightMargin: Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Symbol {
                    name: "bell.fill"
                    pointSize: Theme.typography.caption.pixelSize
                    color: Theme.palette.color("orange")
                }
                Text {
                    objectName: "alertRowLabel"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: String(alertRow.modelData.label)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                    color: Theme.colors.textPrimary
                }
                Item {
                    Layout.preferredWidth: Theme.metrics.space(1)
                }
                PlainHandButton {
                    objectName: "removeAlertButton"
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    focusPolicy: Qt.TabFocus
                    Accessible.name: qsTr("Remove alert %1").arg(String(alertRow.modelData.label))
                    onClicked: {
                        const alarm = alertRow.modelData.alarm;
                        root.animated(() => root.editor.removeAlarm(alarm));
                    }
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: "xmark"
                            pointSize: Theme.typography.caption.pixelSize
                            color: Theme.colors.textTertiary
                        }
                    }
                }
            }
        }
    }

    PlainHandButton {
        id: addButton
        objectName: "addAlertButton"
        focusPolicy: Qt.TabFocus
        readonly property string title: root.editor.alarms.length === 0 ? qsTr("Add an alert") : qsTr("Add another alert")
        Accessible.name: addButton.title
        implicitHeight: 40
        leftPadding: Theme.metrics.space(4)
        rightPadding: Theme.metrics.space(4)
        onClicked: root.editor.showAddAlertPopover = true
        background: Rectangle {
            radius: height / 2
            color: Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
            border.width: Theme.metrics.borderWidth
            border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)
        }
        contentItem: Row { // qmllint disable deferred-property-id
            spacing: Theme.metrics.space(2)
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "plus"
                pointSize: Theme.typography.callout.pixelSize
                color: Theme.colors.textPrimary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: addButton.title
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                color: Theme.colors.textPrimary
            }
        }

        StablePopover {
            objectName: "addAlertPopover"
            anchorAlignment: Qt.AlignLeft | Qt.AlignVCenter
            preferredEdge: PopoverPlacement.Leading
            readonly property bool shown: root.editor.showAddAlertPopover
            onShownChanged: shown ? open() : close()
            onClosed: root.editor.showAddAlertPopover = false
            content: Component {
                EventAlertPicker {
                    objectName: "addAlertPicker"
                    // qmllint disable unqualified
                    presets: root.editor.alarmPresets
                    includesNone: false
                    isChecked: alarm => root.editor.hasAlarm(alarm)
                    customActionTitle: qsTr("Add Alert")
                    initialDate: root.editor.start
                    onPicked: alarm => root.animated(() => root.editor.pickAddedAlarm(alarm))
                    // qmllint enable unqualified
                }
            }
        }
    }
}
