pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The home toolbar: the month navigator (the month in view with the step
// buttons), the day strip, the content filter and the range menu. It
// changes only the page's range, filter and visible day and the focused date.
Item {
    id: root

    property var page: null

    // The month in view, set here and by the swap only: a binding would show
    // a new month at once before the swap's first half has faded the old one.
    function showMonth() {
        monthLabel.shown = root.page ? root.page.monthLabel : "";
    }
    onPageChanged: root.showMonth()
    Component.onCompleted: root.showMonth()

    implicitHeight: Math.max(navigator.implicitHeight, strip.implicitHeight, filterBar.implicitHeight, rangeButton.implicitHeight)
        + 2 * Theme.metrics.space(1)

    component Divider: Rectangle {
        width: 1
        height: Theme.metrics.rowHeight * 1.5
        color: Theme.colors.separator
    }

    Row {
        id: row
        y: Theme.metrics.space(1)
        height: parent.height - 2 * Theme.metrics.space(1)
        spacing: Theme.metrics.space(4)

        Column {
            id: navigator
            objectName: "monthNavigator"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(100, monthLabel.implicitWidth)
            spacing: Theme.metrics.space(2)
            FocusStage.staged: true

            Item {
                width: monthLabel.implicitWidth
                height: monthLabel.implicitHeight
                clip: true

                Text {
                    id: monthLabel
                    objectName: "monthLabel"
                    property string shown
                    text: monthLabel.shown
                    textFormat: Text.PlainText
                    font: Theme.typography.title
                    color: Theme.colors.textPrimary
                }
                Connections {
                    target: root.page
                    function onMonthLabelChanged() {
                        if (!Theme.motion.enableMicroAnimations) {
                            root.showMonth();
                            return;
                        }
                        monthSwap.stop();
                        monthSwap.start();
                    }
                }
                // The old month slides up and fades out, the new one follows from below.
                SequentialAnimation {
                    id: monthSwap
                    readonly property int half: Math.max(1, Motion.duration(Theme.motion.quick) / 2)
                    ParallelAnimation {
                        NumberAnimation { target: monthLabel; property: "opacity"; to: 0; duration: monthSwap.half }
                        NumberAnimation { target: monthLabel; property: "y"; to: -monthLabel.height / 3; duration: monthSwap.half }
                    }
                    ScriptAction {
                        script: {
                            monthLabel.y = monthLabel.height / 3;
                            root.showMonth();
                        }
                    }
                    ParallelAnimation {
                        NumberAnimation { target: monthLabel; property: "opacity"; to: 1; duration: monthSwap.half }
                        NumberAnimation { target: monthLabel; property: "y"; to: 0; duration: monthSwap.half }
                    }
                }
            }
            Row {
                spacing: Theme.metrics.space(1)
                CircleIconButton {
                    objectName: "previousPeriod"
                    symbol: "chevron.left"
                    diameter: Theme.metrics.rowHeight * 0.95
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    ToolTip.delay: 600
                    Accessible.name: "Previous " + (root.page ? root.page.range : "day")
                    onClicked: root.page.step(-1)
                }
                CircleIconButton {
                    objectName: "nextPeriod"
                    symbol: "chevron.right"
                    diameter: Theme.metrics.rowHeight * 0.95
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    ToolTip.delay: 600
                    Accessible.name: "Next " + (root.page ? root.page.range : "day")
                    onClicked: root.page.step(1)
                }
            }
        }

        Divider { anchors.verticalCenter: parent.verticalCenter }

        HomeDayScroller {
            id: strip
            objectName: "dayStrip"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120, root.width - navigator.width - filterBar.implicitWidth - rangeButton.implicitWidth - 2
                - 5 * row.spacing)
            height: implicitHeight
            days: root.page ? root.page.days : null
            selectedIndex: root.page ? root.page.selectedDayIndex : -1
            labels: root.page
            FocusStage.staged: true
            onSelect: day => root.page.selectDay(day)
            onScrollDay: day => root.page.reportScrolledDay(day)
        }

        Divider { anchors.verticalCenter: parent.verticalCenter }

        HomeFilterBar {
            id: filterBar
            objectName: "filterBar"
            anchors.verticalCenter: parent.verticalCenter
            options: root.page ? root.page.filterOptions : []
            selection: root.page ? root.page.filter : ""
            FocusStage.staged: true
            onSelected: value => root.page.filter = value
        }

        PlainHandButton {
            id: rangeButton
            objectName: "rangeMenuButton"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.metrics.space(3)
            rightPadding: Theme.metrics.space(3)
            topPadding: Theme.metrics.space(2)
            bottomPadding: Theme.metrics.space(2)
            hoverEnabled: true
            containmentMask: ShapeMask {
                shape: ShapeMask.Capsule
                width: rangeButton.width
                height: rangeButton.height
            }
            FocusStage.staged: true
            ToolTip.visible: hovered && !rangeMenu.visible
            ToolTip.text: "Show today, this week or this month"
            ToolTip.delay: 600
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: "Period: " + rangeTitle.text
            onClicked: rangeMenu.popup(rangeButton, rangeButton.width - rangeMenu.width, rangeButton.height + Theme.metrics.space(1))

            background: Rectangle {
                radius: height / 2
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.cardBorder
                border.width: Theme.metrics.borderWidth
            }
            contentItem: Row { // qmllint disable deferred-property-id
                spacing: Theme.metrics.space(2)
                readonly property font labelFont: Fonts.weighted(Theme.typography.callout, Font.Medium)
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "calendar"
                    pointSize: parent.labelFont.pixelSize
                    color: Theme.colors.textPrimary
                }
                Text {
                    id: rangeTitle
                    objectName: "rangeTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.page ? root.page.periodTitle : ""
                    textFormat: Text.PlainText
                    font: parent.labelFont
                    color: Theme.colors.textPrimary
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    pointSize: Theme.typography.caption.pixelSize
                    color: Theme.colors.textPrimary
                }
            }

            Menu {
                id: rangeMenu
                objectName: "rangeMenu"
                title: "Period"

                ActionGroup {
                    id: rangeGroup
                    exclusive: true
                }
                Repeater {
                    model: root.page ? root.page.rangeOptions : []
                    delegate: MenuItem {
                        id: rangeItem
                        required property var modelData
                        objectName: "rangeItem_" + rangeItem.modelData.value
                        action: Action {
                            text: rangeItem.modelData.title
                            checkable: true
                            checked: root.page !== null && root.page.range === rangeItem.modelData.value
                            ActionGroup.group: rangeGroup
                            onTriggered: root.page.chooseRange(rangeItem.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
