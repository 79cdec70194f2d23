pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The editor's "when": the date column (the start day, its calendar
// popover, the day steps), the hour strip with the duration menu beside
// the block, and the times popover over the whole card; under the card the
// end's problem. Every write goes through the editor's operations.
ColumnLayout {
    id: root

    required property EventEditorModel editor
    // Opens the times popover's segmented control at the end (scenes, tests).
    // The popovers and the menu are made the first time they are wanted.
    property Item datePopover: null
    property Item timesPopover: null
    property Menu durationMenu: null
    readonly property bool dateWanted: root.editor.showDatePopover
    readonly property bool timesWanted: root.editor.showTimesPopover
    onDateWantedChanged: if (root.dateWanted && !root.datePopover) root.datePopover = datePopoverComponent.createObject(dateButton) as Item
    onTimesWantedChanged: if (root.timesWanted && !root.timesPopover) root.timesPopover = timesPopoverComponent.createObject(card) as Item

    function openDurationMenu() {
        if (!root.durationMenu)
            root.durationMenu = durationMenuComponent.createObject(durationButton) as Menu;
        root.durationMenu.popup(durationButton, 0, durationButton.height + Theme.metrics.space(1));
    }

    readonly property color borderColor: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    spacing: Theme.metrics.space(2)
    Layout.fillWidth: true

    Item {
        id: card
        objectName: "timelineCard"
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight + 2 * Theme.metrics.space(3)

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
            border.width: Theme.metrics.borderWidth
            border.color: root.borderColor
        }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: Theme.metrics.space(3)
            spacing: 0

            // The date column.
            ColumnLayout {
                Layout.preferredWidth: 128
                Layout.maximumWidth: 128
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.metrics.space(2)

                PlainHandButton {
                    id: dateButton
                    objectName: "dateButton"
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Date, %1").arg(root.editor.dateText(root.editor.start, "full"))
                    Accessible.description: qsTr("Opens a calendar to choose the date")
                    hoverEnabled: true
                    onClicked: root.editor.showDatePopover = true

                    HoverToolTip {
                        text: qsTr("Choose the date")
                        shown: dateButton.hovered
                    }

                    contentItem: Column {
                        spacing: 2
                        Text {
                            objectName: "dateWeekday"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.editor.dateText(root.editor.start, "EEE")
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.body, Font.Medium)
                            color: Theme.colors.textSecondary
                        }
                        Text {
                            objectName: "dateDay"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.editor.dateText(root.editor.start, "d")
                            textFormat: Text.PlainText
                            font.pixelSize: 40
                            font.bold: true
                            color: Theme.colors.textPrimary
                        }
                        Text {
                            objectName: "dateMonth"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.editor.dateText(root.editor.start, "MMMy")
                            textFormat: Text.PlainText
                            font: Theme.typography.body
                            color: Theme.colors.textSecondary
                        }
                    }

                    // Made when first opened: most sheets never open it.
                    Component {
                        id: datePopoverComponent
                        EventEditorPopover {
                            objectName: "datePopover"
                            editor: root.editor
                            kind: "date"
                            anchorAlignment: Qt.AlignHCenter | Qt.AlignBottom
                            shown: root.editor.showDatePopover
                            onClosed: root.editor.showDatePopover = false
                        }
                    }
                }

                // The last day of an all-day event of several days; a click
                // opens the times popover, where it is changed.
                PlainHandButton {
                    id: lastDayButton
                    objectName: "dateLastDay"
                    visible: root.editor.spansDays
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Last day, %1").arg(root.editor.dateText(root.editor.lastDay, "full"))
                    Accessible.description: qsTr("Opens the times to change the last day")
                    hoverEnabled: true
                    onClicked: root.editor.showTimesPopover = true
                    HoverToolTip {
                        text: qsTr("Change the last day")
                        shown: lastDayButton.hovered
                    }
                    contentItem: Text {
                        objectName: "dateLastDayText"
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("through %1").arg(root.editor.dateText(root.editor.lastDay, "EEEMMMd"))
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                        color: Theme.colors.textSecondary
                    }
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.metrics.space(2)
                    Repeater {
                        model: [
                            { "symbol": "chevron.left", "days": -1, "label": qsTr("Previous day"), "name": "previousDay" },
                            { "symbol": "chevron.right", "days": 1, "label": qsTr("Next day"), "name": "nextDay" }
                        ]
                        delegate: PlainHandButton {
                            id: step
                            required property var modelData
                            objectName: step.modelData.name
                            width: 32
                            height: 32
                            hoverEnabled: true
                            Accessible.name: step.modelData.label
                            onClicked: root.animated(() => root.editor.shiftEvent(step.modelData.days))
                            HoverToolTip {
                                text: step.modelData.label
                                shown: step.hovered
                            }
                            background: Rectangle {
                                radius: 16
                                color: Theme.colors.surfaceElevated
                                border.width: Theme.metrics.borderWidth
                                border.color: root.borderColor
                            }
                            contentItem: Symbol {
                                name: step.modelData.symbol
                                pointSize: Theme.typography.caption.pixelSize
                                color: Theme.colors.textPrimary
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Layout.topMargin: Theme.metrics.space(2)
                Layout.bottomMargin: Theme.metrics.space(2)
                color: Theme.colors.separator
                Accessible.ignored: true
            }

            EventTimelineStrip {
                id: strip
                objectName: "eventTimelineStrip"
                timeZone: root.editor.shownTimeZone
                Layout.fillWidth: true
                Layout.leftMargin: Theme.metrics.space(3)
                start: root.editor.start
                end: root.editor.end
                isAllDay: root.editor.isAllDay
                title: root.editor.title.trim()
                tint: Theme.colors.accent
                tintForeground: Theme.colors.accentText
                onChangeProposed: (start, end) => root.editor.proposeTimes(start, end)
                onTapBlock: root.editor.tapBlock()

                PlainHandButton {
                    id: durationButton
                    objectName: "durationMenuButton"
                    Accessible.name: qsTr("Duration: %1").arg(root.editor.durationTitle)
                    onClicked: root.openDurationMenu()
                    contentItem: EventDurationPillLabel {
                        title: root.editor.durationTitle
                    }

                    Component {
                        id: durationMenuComponent
                    Menu {
                        objectName: "durationMenu"
                        Repeater {
                            model: [
                                { "seconds": 900, "title": qsTr("15 min") },
                                { "seconds": 1800, "title": qsTr("30 min") },
                                { "seconds": 2700, "title": qsTr("45 min") },
                                { "seconds": 3600, "title": qsTr("1 hour") },
                                { "seconds": 5400, "title": qsTr("90 min") },
                                { "seconds": 7200, "title": qsTr("2 hours") }
                            ]
                            delegate: MenuItem {
                                id: presetItem
                                required property var modelData
                                objectName: "preset_" + presetItem.modelData.seconds
                                text: presetItem.modelData.title
                                checkable: true
                                checked: root.editor.currentPresetSeconds === presetItem.modelData.seconds
                                onTriggered: root.animated(() => root.editor.applyPreset(presetItem.modelData.seconds))
                            }
                        }
                        MenuSeparator {}
                        MenuItem {
                            objectName: "allDayItem"
                            text: qsTr("All day")
                            checkable: true
                            checked: root.editor.isAllDay
                            onTriggered: root.animated(() => root.editor.toggleAllDay())
                        }
                        MenuItem {
                            objectName: "customDurationItem"
                            text: qsTr("Custom…")
                            onTriggered: root.editor.openCustomDuration()
                        }
                    }
                    }
                }
            }
        }

        Component {
            id: timesPopoverComponent
            EventEditorPopover {
                objectName: "timesPopover"
                editor: root.editor
                kind: "times"
                anchorAlignment: Qt.AlignCenter
                shown: root.editor.showTimesPopover
                onClosed: root.editor.showTimesPopover = false
            }
        }
    }

    Text {
        objectName: "timelineEndMessage"
        visible: root.editor.endMessage !== ""
        text: root.editor.endMessage
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.danger
    }
}
