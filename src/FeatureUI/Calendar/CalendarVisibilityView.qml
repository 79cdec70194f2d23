pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Agenda
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// Which calendars the page shows, grouped by account: a click anywhere on a
// row shows or hides that calendar. It stores nothing itself.
Rectangle {
    id: root

    required property CalendarPageModel page

    implicitWidth: Math.max(260, list.contentItem.childrenRect.width + 2 * Theme.metrics.space(3))
    implicitHeight: Math.min(360, list.contentHeight + 2 * Theme.metrics.space(3))
    color: Theme.colors.surfaceElevated
    radius: Theme.metrics.cornerRadiusMedium

    Text {
        objectName: "noCalendars"
        anchors.centerIn: parent
        visible: !root.page.hasCalendars
        text: "No calendars found."
        textFormat: Text.PlainText
        font: Theme.typography.body
        color: Theme.colors.textTertiary
    }

    ListView {
        id: list
        objectName: "visibilityList"
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(3)
        clip: true
        model: root.page.visibilityRows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: Item {
            id: slot
            required property int index
            required property string kind
            required property string calendarID
            required property string title
            required property string colorHex
            required property bool shown
            required property string problem
            required property string accessibleName

            width: ListView.view.width
            implicitHeight: slot.kind === "source" ? sourceTitle.implicitHeight : calendarRow.implicitHeight
            height: implicitHeight

            Text {
                id: sourceTitle
                objectName: "visibilitySource"
                visible: slot.kind === "source"
                topPadding: slot.index === 0 ? 0 : Theme.metrics.space(4)
                bottomPadding: Theme.metrics.space(1)
                text: slot.title
                textFormat: Text.PlainText
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
            PlainHandButton {
                id: calendarRow
                objectName: "visibilityRow"
                visible: slot.kind === "calendar"
                width: parent.width
                topPadding: Theme.metrics.space(1)
                bottomPadding: Theme.metrics.space(1)
                Accessible.name: slot.accessibleName
                // A calendar shown or hidden, as its tick box says.
                Accessible.checkable: true
                Accessible.checked: slot.shown
                onClicked: root.page.toggleCalendar(slot.calendarID)

                contentItem: Row {
                    spacing: Theme.metrics.space(2)
                    ThemedCheckbox {
                        objectName: "visibilityCheckbox"
                        anchors.verticalCenter: parent.verticalCenter
                        isOn: slot.shown
                        tint: CategoryGlyph.calendarColorFor(slot.colorHex, Theme.colors.textTertiary)
                        accessibleName: slot.title
                        onClicked: root.page.toggleCalendar(slot.calendarID)
                    }
                    CalendarDot {
                        anchors.verticalCenter: parent.verticalCenter
                        hex: slot.colorHex
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: slot.title
                            textFormat: Text.PlainText
                            font: Theme.typography.body
                            color: Theme.colors.textPrimary
                        }
                        // Events of a file that could not be read are missing from the page: said where the calendar is.
                        Text {
                            objectName: "visibilityProblem"
                            visible: slot.problem.length > 0
                            // Wrapped within the popover's width rather than widening it.
                            width: Math.min(implicitWidth, calendarRow.availableWidth - parent.x)
                            text: slot.problem
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}
