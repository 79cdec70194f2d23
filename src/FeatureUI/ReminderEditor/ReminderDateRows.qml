import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderEditor
import Vantle.Theming

// The "When?" row (the day strip and its custom tile with the due popover)
// and the "Start" row (its pill and popover). Every change goes through the
// editor model, whose rules move and clamp the start.
ColumnLayout {
    id: root

    required property ReminderEditorModel editor
    readonly property alias strip: strip
    readonly property alias customTile: customTile
    readonly property alias duePopover: duePopover
    readonly property alias startPill: startPill
    readonly property alias startPopover: startPopover
    readonly property alias startRow: startRow

    spacing: Theme.metrics.space(5)

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.space(2)
        enabled: root.editor.editable

        EditorSectionLabel {
            title: qsTr("When?")
            systemImage: "calendar"
            tint: Theme.colors.accent
        }
        EditorDayStrip {
            id: strip
            objectName: "dueStrip"
            Layout.fillWidth: true
            tileWidth: 52
            selection: root.editor.stripSelection
            onSelected: day => root.animated(() => root.editor.selectStripDay(day))

            PlainHandButton {
                id: customTile
                objectName: "customDateTile"
                focusPolicy: Qt.TabFocus
                hoverEnabled: true
                implicitWidth: 84
                height: parent ? parent.height : implicitHeight
                readonly property bool highlighted: root.editor.customTileHighlighted
                Accessible.name: customTile.highlighted
                    ? qsTr("Custom date, %1, %2").arg(root.editor.customTileTitle).arg(root.editor.customTileSubtitle)
                    : qsTr("Custom date")
                Accessible.description: qsTr("Choose a date and time")
                onClicked: root.editor.showDuePopover = true
                HoverToolTip {
                    text: qsTr("Choose any date and time")
                    shown: customTile.hovered && !duePopover.opened
                }
                background: Rectangle {
                    radius: Theme.metrics.cornerRadiusMedium
                    color: customTile.highlighted ? Theme.colors.accent : Theme.colors.surfaceElevated
                    border.width: customTile.highlighted ? 0 : Theme.metrics.borderWidth
                    border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)
                }
                contentItem: Column {
                    spacing: 2
                    topPadding: Math.max(0, (customTile.height - implicitHeight) / 2)
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: root.editor.customTileTimed ? "clock" : "calendar.badge.plus"
                        pointSize: Theme.typography.caption.pixelSize
                        color: customTile.highlighted ? Qt.alpha(Theme.colors.accentText, 0.8) : Theme.colors.accent
                    }
                    Text {
                        objectName: "customTileTitle"
                        width: customTile.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: root.editor.customTileTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                        color: customTile.highlighted ? Theme.colors.accentText : Theme.colors.textPrimary
                    }
                    Text {
                        objectName: "customTileSubtitle"
                        width: customTile.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: root.editor.customTileSubtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.typography.caption
                        color: customTile.highlighted ? Qt.alpha(Theme.colors.accentText, 0.8) : Theme.colors.textTertiary
                    }
                }

                StablePopover {
                    id: duePopover
                    objectName: "duePopover"
                    preferredEdge: PopoverPlacement.Bottom
                    readonly property bool shown: root.editor.showDuePopover
                    onShownChanged: shown ? open() : close()
                    onClosed: root.editor.showDuePopover = false
                    // qmllint disable unqualified
                    content: Component {
                        ReminderPopoverColumn {
                            ThemedDatePicker {
                                objectName: "dueDatePicker"
                                Layout.fillWidth: true
                                selection: root.editor.dueDate
                                showsSelection: root.editor.hasDue
                                onSelectionEdited: value => root.editor.setDueDay(value)
                            }
                            EditorPill {
                                objectName: "dueTimePill"
                                Layout.fillWidth: true
                                focusPolicy: Qt.TabFocus
                                title: root.editor.dueHasTime ? qsTr("Time added") : qsTr("Add time")
                                systemImage: "clock"
                                isSelected: root.editor.dueHasTime
                                fullWidth: true
                                accessibilityHint: qsTr("Toggle whether this due date includes a time")
                                onClicked: root.editor.setDueHasTime(!(root.editor.hasDue && root.editor.dueHasTime))
                            }
                            ThemedTimePicker {
                                objectName: "dueTimePicker"
                                Layout.fillWidth: true
                                visible: root.editor.dueHasTime
                                selection: root.editor.dueDate
                                minuteStep: 5
                                onSelectionEdited: value => root.editor.setDueTime(value)
                            }
                            ReminderRemoveButton {
                                objectName: "removeDueButton"
                                visible: root.editor.hasDue
                                title: qsTr("Remove Due Date")
                                onClicked: root.animated(() => root.editor.removeDue())
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    // The tooltip's hover sits outside the row, which takes no input without a due.
    Item {
        Layout.fillWidth: true
        implicitHeight: startRow.implicitHeight
        HoverHandler {
            id: startHover
        }
        HoverToolTip {
            text: qsTr("Pick a due date to add a start time")
            shown: startHover.hovered && !root.editor.hasDue
        }

    ColumnLayout {
        id: startRow
        objectName: "startRow"
        width: parent.width
        spacing: Theme.metrics.space(2)
        opacity: root.editor.hasDue ? 1 : 0.45
        enabled: root.editor.editable && root.editor.hasDue
        EditorSectionLabel {
            title: qsTr("Start")
            systemImage: "clock"
            tint: Theme.colors.accent
        }
        EditorPill {
            id: startPill
            objectName: "startPill"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            title: root.editor.startPillTitle
            systemImage: "clock"
            isSelected: root.editor.hasStart
            fullWidth: true
            showsChevron: true
            accessibilityHint: qsTr("Set when this reminder starts")
            onClicked: root.editor.showStartPopover = true

            StablePopover {
                id: startPopover
                objectName: "startPopover"
                preferredEdge: PopoverPlacement.Bottom
                readonly property bool shown: root.editor.showStartPopover
                onShownChanged: shown ? open() : close()
                onClosed: root.editor.showStartPopover = false
                // qmllint disable unqualified
                content: Component {
                    ReminderPopoverColumn {
                        ThemedDatePicker {
                            objectName: "startDatePicker"
                            Layout.fillWidth: true
                            selection: root.editor.startDate
                            showsSelection: root.editor.hasStart
                            onSelectionEdited: value => root.editor.setStartDay(value)
                        }
                        EditorPill {
                            objectName: "startTimePill"
                            Layout.fillWidth: true
                            focusPolicy: Qt.TabFocus
                            title: root.editor.startHasTime ? qsTr("Time added") : qsTr("Add time")
                            systemImage: "clock"
                            isSelected: root.editor.startHasTime
                            fullWidth: true
                            accessibilityHint: qsTr("Toggle whether the start includes a time")
                            onClicked: root.editor.setStartHasTime(!(root.editor.hasStart && root.editor.startHasTime))
                        }
                        ThemedTimePicker {
                            objectName: "startTimePicker"
                            Layout.fillWidth: true
                            visible: root.editor.startHasTime
                            selection: root.editor.startDate
                            minuteStep: 5
                            onSelectionEdited: value => root.editor.setStartTime(value)
                        }
                        ReminderRemoveButton {
                            objectName: "removeStartButton"
                            visible: root.editor.hasStart
                            title: qsTr("Remove Start")
                            onClicked: root.animated(() => root.editor.removeStart())
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
    }
}
