pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// The calendar tab: the date strip over the span's events, the quick-add
// field, the selected day's agenda (or the access prompt, or the empty
// message) and the quote of the day. The rows are rebuilt at the start of
// every minute; when the list comes on screen showing today, it opens at the
// event in progress or next, once an event of today has ended.
Item {
    id: root

    // The panel model (selectedDay, showsQuote), the service container, the
    // agenda model (access, colours, today's events), the panel's actions
    // (openMainWindow, openSettings) and the calendar tab model.
    property var model
    property var services
    property var agenda
    property var actions
    property NotchCalendarTabModel tabModel
    // The panel's quick-add field and day header, made by the shell.
    // A stand-in field and header (tests, scenes); without them, the shell's
    // own when the panel model is the real one.
    property Component quickAddField: null
    property Component dayHeader: null
    readonly property bool usesShellPieces: root.model instanceof NotchPanelModel

    // The shell's day header, made from its file (see NotchTabDayHeader).
    readonly property Component shellDayHeader: root.usesShellPieces ? Qt.createComponent(NotchTabInfo.viewUrl("NotchTabDayHeader")) : null

    signal openEvent(string key)
    signal openSettings()

    readonly property alias day: day
    readonly property bool showsQuote: Theme.showsQuotes && (!root.model || root.model.showsQuote !== false)

    MinuteClock {
        id: minute
    }

    NotchCalendarDay {
        id: day
        tabModel: root.tabModel
        agenda: root.agenda
        selectedDay: root.model ? root.model.selectedDay : undefined
        now: minute.now
    }

    Timer {
        id: scrollLater
        interval: 0
        onTriggered: root.scrollToCurrent()
    }

    function scrollToCurrent() {
        const index = day.scrollTargetIndex();
        if (index >= 0)
            list.positionViewAtIndex(index, ListView.Beginning);
    }

    Column {
        id: stack
        anchors.fill: parent
        spacing: Theme.metrics.space(3)

        NotchDateStrip {
            width: parent.width
            model: root.model
            markedDays: day.markedDays
            now: minute.now
        }

        Loader {
            width: parent.width
            active: root.quickAddField !== null || root.usesShellPieces
            sourceComponent: root.quickAddField
            // The shell's field by its file: a component handed across files
            // cannot be made in this one's context.
            Component.onCompleted: if (root.quickAddField === null && root.usesShellPieces)
                setSource(NotchTabInfo.viewUrl("NotchQuickAddField"), { model: root.model })
        }

        Item {
            id: agendaList
            width: parent.width
            height: Math.max(0, stack.height - y - (footer.visible ? footer.height + stack.spacing : 0))

            NotchAccessPrompt {
                objectName: "calendarAccess"
                anchors.fill: parent
                visible: day.state === "access"
                symbol: "calendar.badge.exclamationmark"
                message: "Vantle needs Calendar access to show your events."
                access: day.access
                onRequestAccess: day.requestAccess()
                onOpenSettings: {
                    root.openSettings();
                    root.actions?.openPermissionSettings?.();
                }
            }

            EmptyStateView {
                objectName: "calendarEmpty"
                anchors.fill: parent
                visible: day.state === "empty"
                symbol: "calendar"
                message: day.emptyMessage
            }

            ListView {
                id: list
                objectName: "calendarList"
                anchors.fill: parent
                anchors.rightMargin: Theme.metrics.space(3)
                visible: day.state === "list"
                clip: true
                spacing: 0
                model: day.rows
                boundsBehavior: Flickable.StopAtBounds
                QQC.ScrollBar.vertical: QQC.ScrollBar { policy: QQC.ScrollBar.AsNeeded }
                header: root.dayHeader !== null ? root.dayHeader : root.shellDayHeader
                readonly property date headerDay: root.usesShellPieces ? root.model.selectedDayStart : minute.now
                // Each time the list comes on screen for today.
                onVisibleChanged: if (visible && day.isToday) scrollLater.restart()
                Component.onCompleted: if (visible && day.isToday) scrollLater.restart()
                delegate: CalendarAgendaRow {
                    id: row
                    required property var model
                    required property string key

                    width: list.width
                    objectName: "agendaRow-" + row.key
                    title: row.model.title
                    timeText: row.model.timeText
                    subtitle: row.model.subtitle
                    glyphSymbol: row.model.glyphSymbol
                    glyphHue: row.model.glyphHue
                    hasAttendees: row.model.hasAttendees
                    attendeeNames: row.model.attendeeNames
                    showsCountdown: row.model.showsCountdown
                    countdown: row.model.countdown
                    inProgress: row.model.inProgress
                    isOver: row.model.isOver
                    onClicked: {
                        root.openEvent(row.key);
                        root.actions?.openMainWindow?.("calendar", day.selection(row.key));
                    }
                }
            }
        }

        Text {
            id: footer
            objectName: "calendarQuote"
            visible: root.showsQuote
            leftPadding: Theme.metrics.space(2)
            width: parent.width
            text: qsTr("“%1”").arg(day.quote)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Qt.font({ family: Theme.typography.caption.family, pointSize: Theme.typography.caption.pointSize, italic: true })
            color: Theme.colors.textSecondary
        }
    }
}
