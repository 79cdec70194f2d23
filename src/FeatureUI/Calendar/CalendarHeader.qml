pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// The first line of the calendar page: Today, previous and next, the range
// title, the view switch, the search toggle, the visibility popover and Add
// Event. One row when it fits; else two, the title shrinking to 70 % before
// it truncates and the controls at the leading edge below.
Item {
    id: root

    required property CalendarPageModel page

    readonly property real gap: Theme.metrics.space(2)
    readonly property real oneRowWidth: navigation.implicitWidth + gap + titleMetrics.advanceWidth + gap + gap + controls.implicitWidth
    readonly property bool twoRows: oneRowWidth > width

    implicitWidth: oneRowWidth
    implicitHeight: twoRows ? navigation.height + gap + controls.height : Math.max(navigation.height, title.implicitHeight, controls.height)

    TextMetrics {
        id: titleMetrics
        font: Theme.typography.largeTitle
        text: root.page.rangeTitle
    }

    Row {
        id: navigation
        objectName: "headerNavigation"
        y: root.twoRows ? 0 : (root.height - height) / 2
        spacing: root.gap

        SecondaryButton {
            objectName: "todayButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "Today"
            onClicked: root.page.goToToday()
        }
        CircleIconButton {
            objectName: "previousButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            Accessible.name: "Previous Period"
            onClicked: root.page.step(-1)
        }
        CircleIconButton {
            objectName: "nextButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.right"
            Accessible.name: "Next Period"
            onClicked: root.page.step(1)
        }
    }

    Text {
        id: title
        objectName: "rangeTitle"
        x: navigation.width + root.gap
        width: root.twoRows ? Math.max(0, root.width - x) : Math.ceil(titleMetrics.advanceWidth) + 1
        height: navigation.height
        y: navigation.y
        verticalAlignment: Text.AlignVCenter
        text: root.page.rangeTitle
        textFormat: Text.PlainText
        font: Theme.typography.largeTitle
        color: Theme.colors.textPrimary
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: root.twoRows ? Text.HorizontalFit : Text.FixedSize
        minimumPointSize: Theme.typography.largeTitle.pointSize * 0.7
        minimumPixelSize: Math.max(1, Theme.typography.largeTitle.pixelSize * 0.7)
    }

    Row {
        id: controls
        objectName: "headerControls"
        x: root.twoRows ? 0 : root.width - width
        y: root.twoRows ? navigation.height + root.gap : (root.height - height) / 2
        spacing: root.gap

        // The view switch: Week, Month, Agenda.
        PillSegmentedControl {
            objectName: "viewModeSwitch"
            anchors.verticalCenter: parent.verticalCenter
            accessibilityLabel: "Calendar view"
            options: [{ value: 0, title: "Week" }, { value: 1, title: "Month" }, { value: 2, title: "Agenda" }]
            selection: root.page.viewModeIndex
            onActivated: value => root.page.viewModeIndex = value
        }
        CircleIconButton {
            objectName: "searchToggle"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "magnifyingglass"
            Accessible.name: "Search Events"
            onClicked: root.page.toggleSearchField()
        }
        CircleIconButton {
            id: visibilityButton
            objectName: "visibilityButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "calendar.badge.checkmark"
            Accessible.name: "Calendar Visibility"
            onClicked: root.page.toggleVisibility()
        }
        PrimaryButton {
            objectName: "addEventButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "Add Event"
            symbol: "plus"
            ToolTip.text: "Add an event"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            onClicked: root.page.addEvent()
        }
    }

    // The popover follows the page's flag; a click outside closes it and clears the flag.
    Connections {
        target: root.page
        function onShowVisibilityChanged() {
            if (root.page.showVisibility)
                visibilityPopover.open();
            else
                visibilityPopover.close();
        }
    }

    Popover {
        id: visibilityPopover
        objectName: "visibilityPopover"
        anchorItem: visibilityButton
        onClosed: root.page.showVisibility = false
        CalendarVisibilityView {
            page: root.page
        }
    }
}
