pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming
import Vantle.Style as Style

// The cards of the filter, side by side when each gets 260 points (sharing
// the width and the full height), else stacked 440 high in a scroll view.
// Every card is a glass card with its header and body; the bodies show a
// spinner before the first load, the access message without access, the
// empty message, or their rows. Rows report to the page model, which acts.
Item {
    id: root

    property var page: null
    readonly property var cards: root.page ? root.page.cards : []
    readonly property bool sideBySide: root.page !== null && root.page.sideBySide(root.width, root.cards.length)
    readonly property real gap: Theme.metrics.space(4)
    readonly property real cardWidth: root.sideBySide
        ? Math.max(0, (root.width - (root.cards.length - 1) * root.gap) / Math.max(1, root.cards.length)) : root.width
    readonly property real cardHeight: root.sideBySide ? root.height : 440
    readonly property var agenda: root.page ? root.page.agenda : null

    Flickable {
        id: scroller
        objectName: "deckScroller"
        anchors.fill: parent
        interactive: !root.sideBySide
        clip: !root.sideBySide
        contentWidth: width
        contentHeight: root.sideBySide ? height : root.cards.length * (root.cardHeight + root.gap) - root.gap
        boundsBehavior: Flickable.StopAtBounds

        Repeater {
            model: root.cards

            GlassCard {
                id: card

                required property string modelData
                required property int index

                objectName: "homeCard_" + card.modelData
                x: root.sideBySide ? card.index * (root.cardWidth + root.gap) : 0
                y: root.sideBySide ? 0 : card.index * (root.cardHeight + root.gap)
                width: root.cardWidth
                height: root.cardHeight
                radius: Theme.metrics.cornerRadiusXLarge

                Row {
                        id: overdueToggle
                        visible: card.modelData === "reminders"
                        spacing: Theme.metrics.space(1)
                        ToolTip.visible: overdueHover.hovered
                        ToolTip.text: root.page.showsOverdue ? "Hide reminders that are past their due date"
                            : "Show reminders that are past their due date"
                        ToolTip.delay: 600
                        HoverHandler {
                            id: overdueHover
                        }
                        // Only the switch (its tooltip and name say what it does) where
                        // the label would push the title onto a second line.
                        Text {
                            id: overdueLabel
                            objectName: "overdueLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: header.accessoryRoom >= overdueLabel.implicitWidth + overdueToggle.spacing + overdueSwitch.implicitWidth
                            text: "Overdue"
                            textFormat: Text.PlainText
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                        // Three quarters of the full switch, so the title keeps
                        // the room a full-size one would take.
                        Style.Switch {
                            id: overdueSwitch
                            objectName: "overdueSwitch"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 0.75
                            checked: root.page.showsOverdue
                            Accessible.name: "Show overdue reminders"
                            onToggled: root.page.showsOverdue = checked
                        }
                }

                Item {
                    width: parent.width
                    height: parent.height

                    HomeCardHeader {
                        id: header
                        width: parent.width
                        title: card.modelData === "events" ? root.page.eventsTitle
                            : (card.modelData === "reminders" ? root.page.remindersTitle : "Recent Notes")
                        caption: card.modelData === "notes" ? "" : root.page.caption
                        symbol: ({ events: "calendar", reminders: "checkmark.circle.fill", notes: "doc.text.fill" })[card.modelData]
                        hue: ({ events: "red", reminders: "green", notes: "yellow" })[card.modelData]
                        addLabel: ({ events: "New Event", reminders: "New Reminder", notes: "New Note" })[card.modelData]
                        accessoryItem: card.modelData === "reminders" ? overdueToggle : null
                        onAdd: {
                            if (card.modelData === "events")
                                root.page.newEvent();
                            else if (card.modelData === "reminders")
                                root.page.newReminder();
                            else
                                root.page.createNote();
                        }
                    }

                    Item {
                        id: bodyHost
                        y: header.height + Theme.metrics.space(2)
                        width: parent.width
                        height: Math.max(0, parent.height - y)

                        Repeater {
                            id: eventsBody
                            model: card.modelData === "events" ? 1 : 0
                            Item {
                                anchors.fill: parent
                                Spinner {
                                    anchors.fill: parent
                                    visible: !root.agenda.hasLoaded
                                }
                                EmptyStateView {
                                    anchors.fill: parent
                                    visible: root.agenda.hasLoaded && root.agenda.calendarAccess !== "fullAccess"
                                    symbol: "calendar.badge.exclamationmark"
                                    message: "Allow Calendar access in Settings \u203A Permissions to see your events here."
                                }
                                EmptyStateView {
                                    objectName: "eventsEmpty"
                                    anchors.fill: parent
                                    visible: root.agenda.hasLoaded && root.agenda.calendarAccess === "fullAccess" && root.agenda.eventRows.count === 0
                                    symbol: "calendar"
                                    message: root.page.eventsEmptyMessage
                                }
                                // One delegate per event, the first of each day
                                // under its day's title: the list makes only the
                                // rows in view.
                                ListView {
                                    id: eventsList
                                    objectName: "eventsList"
                                    anchors.fill: parent
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.List
                                    Accessible.name: qsTr("Events")
                                    visible: root.agenda.hasLoaded && root.agenda.calendarAccess === "fullAccess" && root.agenda.eventRows.count > 0
                                    clip: true
                                    topMargin: Theme.metrics.space(1)
                                    bottomMargin: Theme.metrics.space(1)
                                    spacing: Theme.metrics.space(3)
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: root.agenda.eventRows
                                    // Rows past the fold are made as they scroll in.
                                    cacheBuffer: 0
                                    RowCursor {
                                        id: eventsCursor
                                        view: eventsList
                                        count: eventsList.count
                                    }

                                    delegate: Column {
                                        id: entry

                                        // The row's own copy of its values: whole while the list lets it go.
                                        required property var values
                                        required property string eventKey
                                        required property var day
                                        required property bool firstOfDay
                                        required property int index

                                        width: ListView.view.width
                                        spacing: Theme.metrics.space(3)

                                        Text {
                                            visible: entry.firstOfDay && root.page.showsDayHeaders
                                            topPadding: Theme.metrics.space(1)
                                            text: entry.firstOfDay ? root.page.dayTitle(entry.day) : ""
                                            textFormat: Text.PlainText
                                            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                                            color: root.page.isToday(entry.day) ? Theme.colors.accent : Theme.colors.textSecondary
                                            Accessible.role: Accessible.Heading
                                            Accessible.name: text
                                            FocusStage.staged: true
                                        }
                                        HomeEventRow {
                                            id: eventRow
                                            objectName: "eventRow"
                                            width: entry.width
                                            row: entry.values
                                            now: root.page.now
                                            usesCalendarColors: root.page.usesCalendarColors
                                            FocusStage.staged: true
                                            RowCursor.cursor: eventsCursor
                                            RowCursor.index: entry.index
                                            // Return or Space: the row's click. An event here has nothing to
                                            // complete, and Home deletes none.
                                            RowCursor.onOpened: root.page.showEvent(entry.eventKey)
                                            RowCursor.onToggled: root.page.showEvent(entry.eventKey)
                                            TapHandler {
                                                onTapped: root.page.showEvent(entry.eventKey)
                                            }
                                            FocusRing {
                                                shown: eventRow.RowCursor.showsRing
                                                innerRadius: Theme.metrics.cornerRadiusMedium
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        Repeater {
                            id: remindersBody
                            model: card.modelData === "reminders" ? 1 : 0
                            Item {
                                anchors.fill: parent
                                readonly property bool listed: root.page.dueRows.count > 0 || root.page.overdueRows.count > 0
                                Spinner {
                                    anchors.fill: parent
                                    visible: !root.agenda.hasLoaded
                                }
                                EmptyStateView {
                                    anchors.fill: parent
                                    visible: root.agenda.hasLoaded && root.agenda.remindersAccess !== "fullAccess"
                                    symbol: "checklist"
                                    message: "Allow Reminders access in Settings \u203A Permissions to see your reminders here."
                                }
                                EmptyStateView {
                                    objectName: "remindersEmpty"
                                    anchors.fill: parent
                                    visible: root.agenda.hasLoaded && root.agenda.remindersAccess === "fullAccess" && !parent.listed
                                    symbol: "checkmark.circle"
                                    message: root.page.remindersEmptyMessage
                                }
                                // Both sections in one list, each section's
                                // title over its first row: the list makes only
                                // the rows in view. The rows' frames and the
                                // drags are measured in its content item.
                                ListView {
                                    id: reminderList
                                    objectName: "remindersList"
                                    anchors.fill: parent
                                    anchors.margins: -Theme.metrics.space(2)
                                    visible: root.agenda.hasLoaded && root.agenda.remindersAccess === "fullAccess" && parent.listed
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.List
                                    Accessible.name: qsTr("Reminders")
                                    clip: true
                                    topMargin: Theme.metrics.space(1) + Theme.metrics.space(2)
                                    bottomMargin: Theme.metrics.space(1) + Theme.metrics.space(2)
                                    boundsBehavior: Flickable.StopAtBounds
                                    cacheBuffer: 0
                                    model: root.page.reminderRows
                                    RowCursor {
                                        id: remindersCursor
                                        view: reminderList
                                        count: reminderList.count
                                    }
                                    Component.onCompleted: root.page.reminderFrames.root = reminderList.contentItem
                                    Component.onDestruction: {
                                        if (root.page.reminderFrames.root === reminderList.contentItem)
                                            root.page.reminderFrames.root = null;
                                    }

                                    Binding {
                                        target: root.page.reminderReorder
                                        property: "liftInset"
                                        value: Theme.metrics.space(4)
                                    }
                                    Binding {
                                        target: root.page.reminderReorder
                                        property: "reduceMotion"
                                        value: Theme.motion.reduceMotion
                                    }
                                    Binding {
                                        target: root.page.reminderReorder
                                        property: "volume"
                                        value: Theme.sounds.volume
                                    }

                                    delegate: Column {
                                        id: reminderEntry
                                        // The row's own copy of its values: whole while the list lets it go.
                                        required property var values
                                        required property string key
                                        required property bool draggable
                                        required property bool isOverdue
                                        required property bool firstOfSection
                                        required property bool lastOfSection
                                        required property int index
                                        width: ListView.view.width
                                        // The lifted row draws above the rows around it.
                                        z: reorderRow.lifted ? 1 : 0

                                        Text {
                                            visible: reminderEntry.firstOfSection
                                            leftPadding: Theme.metrics.space(2)
                                            topPadding: Theme.metrics.space(2)
                                            bottomPadding: Theme.metrics.space(1)
                                            text: reminderEntry.firstOfSection
                                                ? (reminderEntry.isOverdue ? root.page.overdueHeader : root.page.dueHeader) : ""
                                            textFormat: Text.PlainText
                                            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                                            color: reminderEntry.isOverdue ? Theme.palette.color("red") : Theme.colors.textSecondary
                                            Accessible.role: Accessible.Heading
                                            Accessible.name: text
                                            FocusStage.staged: true
                                        }
                                        ReminderReorderRow {
                                            id: reorderRow
                                            objectName: "reminderReorderRow"
                                            reorder: root.page.reminderReorder
                                            key: reminderEntry.key
                                            draggable: reminderEntry.draggable
                                            width: parent.width
                                            height: implicitHeight
                                            contentItem: Item {
                                                implicitHeight: reminderRow.implicitHeight
                                                HomeReminderRow {
                                                    id: reminderRow
                                                    objectName: "reminderRow"
                                                    x: Theme.metrics.space(2)
                                                    width: parent.width - 2 * x
                                                    row: reminderEntry.values
                                                    isOverdue: reminderEntry.isOverdue
                                                    FocusStage.staged: true
                                                    RowCursor.cursor: remindersCursor
                                                    RowCursor.index: reminderEntry.index
                                                    RowCursor.onOpened: root.page.editReminder(reminderEntry.key)
                                                    RowCursor.onToggled: root.page.toggleReminder(reminderEntry.key)
                                                    onToggle: root.page.toggleReminder(reminderEntry.key)
                                                    TapHandler {
                                                        onTapped: root.page.editReminder(reminderEntry.key)
                                                    }
                                                    FocusRing {
                                                        shown: reminderRow.RowCursor.showsRing
                                                        innerRadius: Theme.metrics.cornerRadiusMedium
                                                    }
                                                }
                                            }
                                        }
                                        Rectangle {
                                            visible: !reminderEntry.lastOfSection
                                            x: Theme.metrics.space(2)
                                            width: parent.width - 2 * Theme.metrics.space(2)
                                            height: 1
                                            color: Theme.colors.separator
                                        }
                                    }
                                }
                            }
                        }
                        Repeater {
                            id: notesBody
                            model: card.modelData === "notes" ? 1 : 0
                            Item {
                                anchors.fill: parent
                                EmptyStateView {
                                    objectName: "notesEmpty"
                                    anchors.fill: parent
                                    visible: root.page.notes.count === 0
                                    symbol: "note.text"
                                    message: "No notes yet."
                                }
                                ListView {
                                    id: notesList
                                    objectName: "notesList"
                                    anchors.fill: parent
                                    visible: root.page.notes.count > 0
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.List
                                    Accessible.name: qsTr("Notes")
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: root.page.notes
                                    RowCursor {
                                        id: notesCursor
                                        view: notesList
                                        count: notesList.count
                                    }
                                    delegate: Column {
                                        id: noteEntry
                                        // The row's own copy of its values: whole while the list lets it go.
                                        required property var values
                                        required property string key
                                        required property int index
                                        width: ListView.view.width

                                        HomeNoteRow {
                                            id: noteRow
                                            objectName: "noteRow"
                                            width: parent.width
                                            row: noteEntry.values
                                            FocusStage.staged: true
                                            RowCursor.cursor: notesCursor
                                            RowCursor.index: noteEntry.index
                                            RowCursor.onOpened: root.page.openNote(noteEntry.key)
                                            RowCursor.onToggled: root.page.openNote(noteEntry.key)
                                            RowCursor.onMenuRequested: noteRow.openMenu()
                                            FocusRing {
                                                shown: noteRow.RowCursor.showsRing
                                            }
                                            onOpen: root.page.openNote(noteEntry.key)
                                            onOpenInNotes: root.page.openNoteInNotes(noteEntry.key)
                                            TapHandler {
                                                onTapped: root.page.openNote(noteEntry.key)
                                            }
                                        }
                                        Rectangle {
                                            visible: noteEntry.index < root.page.notes.count - 1
                                            width: parent.width
                                            height: 1
                                            color: Theme.colors.separator
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component Spinner: Item {
        id: spinner
        BusyIndicator {
            anchors.centerIn: parent
            // A hidden indicator that runs keeps its spin animation going, and
            // with it a new frame of the whole window, for as long as it exists.
            running: spinner.visible
        }
    }
}
