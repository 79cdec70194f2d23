pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// The agenda mode of the calendar page: the loaded events under one header
// per day; the header of the day at the top stays pinned while its rows
// scroll. A click shows an event's details, a double click opens it in the
// editor.
Item {
    id: root

    required property CalendarPageModel page

    component DayHeader: Rectangle {
        id: dayHeader
        property string title
        property real topPadding: 0
        implicitHeight: topPadding + dayText.implicitHeight + 2 * Theme.metrics.space(1)
        color: Theme.colors.surface
        Text {
            id: dayText
            objectName: "agendaDayHeader"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.metrics.space(1)
            width: parent.width
            text: dayHeader.title
            textFormat: Text.PlainText
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
        }
    }

    EmptyStateView {
        objectName: "agendaEmpty"
        anchors.fill: parent
        visible: list.count === 0
        symbol: "calendar"
        message: "No events in this range."
    }

    ListView {
        id: list
        objectName: "agendaList"

        // The list opens at the first day of its range and stays there
        // while rows come in above the ones shown (a list keeps its shown
        // rows in place otherwise), until the user scrolls away.
        property bool keepsStart: true

        function toStart() {
            if (list.keepsStart)
                list.positionViewAtBeginning();
        }

        anchors.fill: parent
        anchors.margins: Theme.metrics.space(3)
        clip: true
        spacing: Theme.metrics.space(2)
        model: root.page.agendaRows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            onPressedChanged: list.keepsStart = !pressed && list.atYBeginning
        }

        onMovementStarted: list.keepsStart = false
        onMovementEnded: list.keepsStart = list.atYBeginning
        onCountChanged: toStartLater.restart()
        onOriginYChanged: toStartLater.restart()

        // After the rows are laid out: once per change, however many rows came.
        Timer {
            id: toStartLater
            interval: 0
            onTriggered: list.toStart()
        }

        Connections {
            target: root.page
            function onRangeTitleChanged() {
                list.keepsStart = true;
                toStartLater.restart();
            }
        }

        delegate: Column {
            id: row
            required property int index
            required property string key
            required property string dayTitle
            required property bool firstOfDay
            required property string title
            required property string timeText
            required property string colorHex
            required property string location
            required property bool isSelected

            width: ListView.view.width
            spacing: Theme.metrics.space(2)

            DayHeader {
                width: parent.width
                visible: row.firstOfDay
                // Days apart by the stack's spacing.
                topPadding: row.index === 0 ? 0 : Theme.metrics.space(2)
                title: row.dayTitle
            }

            PlainHandButton {
                objectName: "agendaRow"
                width: parent.width
                Accessible.name: row.title + ", " + row.timeText
                onClicked: root.page.showEventDetails(row.key)
                // The first click of a double click has shown the details already;
                // the editor replaces them.
                onDoubleClicked: root.page.editEvent(row.key)

                contentItem: AgendaEventRow {
                    title: row.title
                    timeText: row.timeText
                    detail: row.location
                    colorHex: row.colorHex
                    selected: row.isSelected
                }
            }
        }
    }

    // The pinned header: the day of the row at the top, over the rows scrolling under it.
    DayHeader {
        objectName: "agendaPinnedHeader"
        x: list.x
        y: list.y
        width: list.width
        visible: list.count > 0 && list.contentY > list.originY
        title: root.page.agendaDayTitle(list.indexAt(0, list.contentY + 1))
    }
}
