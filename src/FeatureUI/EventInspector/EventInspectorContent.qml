pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EventInspector
import Vantle.ItemLinks
import Vantle.Services
import Vantle.Theming

// The inspector's scrolling content: the spinner while the event is read,
// a not-found note with Close when it is gone, else the event's sections in
// one column.
Item {
    id: root

    required property EventInspectorModel inspector
    // The part of the content on screen (the scroll view's), in the
    // content's own coordinates: an attendee row is made the first time it
    // comes into it (a long guest list is mostly below the fold).
    required property real viewTop
    required property real viewHeight

    implicitHeight: root.inspector.hasEvent ? sections.implicitHeight + 2 * Theme.metrics.space(1)
                    : root.inspector.isMissing ? missing.implicitHeight + 2 * Theme.metrics.space(4)
                    : spinner.height + 2 * Theme.metrics.space(4)

    component DetailRow: Row {
        id: detailRow
        property string symbol
        property alias text: rowText.text
        width: parent ? parent.width : 0
        spacing: Theme.metrics.space(2)
        Item {
            width: Theme.metrics.iconSize
            height: rowText.implicitHeight
            Symbol {
                anchors.centerIn: parent
                name: detailRow.symbol
                pointSize: Theme.metrics.iconSize * 0.8
                color: Theme.colors.textSecondary
            }
        }
        Text {
            id: rowText
            width: detailRow.width - Theme.metrics.iconSize - detailRow.spacing
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: Theme.metrics.borderWidth
        color: Theme.colors.separator
    }

    component SectionHeading: Text {
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
        color: Theme.colors.textSecondary
    }

    component ParticipantRow: Row {
        id: participantRow
        property var participant: ({})
        property bool isOrganizer: false
        width: parent ? parent.width : 0
        spacing: Theme.metrics.space(2)
        Accessible.role: Accessible.StaticText
        Accessible.name: String(participantRow.participant.label || "")
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: String(participantRow.participant.symbol || "circle")
            pointSize: Theme.metrics.iconSize * 0.8
            color: Theme.colors[String(participantRow.participant.colorRole || "textTertiary")]
            Accessible.ignored: true
        }
        Text {
            id: participantName
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth,
                participantRow.width - Theme.metrics.iconSize - participantRow.spacing
                    - (participantRow.isOrganizer ? organizerText.implicitWidth + participantRow.spacing : 0)))
            text: String(participantRow.participant.name || "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            Accessible.ignored: true
        }
        Text {
            id: organizerText
            anchors.verticalCenter: parent.verticalCenter
            visible: participantRow.isOrganizer
            // Laid out only where it shows: a list of attendees holds many rows.
            text: participantRow.isOrganizer ? qsTr("Organizer") : ""
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
            Accessible.ignored: true
        }
    }

    Component {
        id: attendeeRowComponent
        ParticipantRow {}
    }

    BusyIndicator {
        id: spinner
        objectName: "inspectorLoading"
        visible: !root.inspector.hasEvent && !root.inspector.isMissing
        running: visible
        width: 28
        height: 28
        x: (root.width - width) / 2
        y: Theme.metrics.space(4)
    }

    Column {
        id: missing
        objectName: "inspectorNotFound"
        visible: root.inspector.isMissing
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: root.width - 2 * Theme.metrics.space(4)
        spacing: Theme.metrics.space(3)
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "calendar.badge.exclamationmark"
            pointSize: 2 * Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This event no longer exists. It may have been deleted or moved.")
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textSecondary
        }
        SecondaryButton {
            objectName: "inspectorNotFoundClose"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Close")
            onClicked: root.inspector.close()
        }
    }

    Column {
        id: sections
        objectName: "inspectorSections"
        visible: root.inspector.hasEvent
        x: Theme.metrics.space(1)
        y: Theme.metrics.space(1)
        width: root.width - 2 * Theme.metrics.space(1)
        spacing: Theme.metrics.space(3)

        Item {
            objectName: "inspectorHeader"
            width: parent.width
            height: Math.max(chip.implicitHeight, buttons.implicitHeight)
            TagChip {
                id: chip
                objectName: "relativeChip"
                anchors.verticalCenter: parent.verticalCenter
                text: root.inspector.relativeLabel
                symbol: "clock.fill"
                hue: root.inspector.isUrgent ? "red" : ""
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)
                CircleIconButton {
                    objectName: "editButton"
                    symbol: "pencil"
                    enabled: root.inspector.actionsEnabled
                    Accessible.name: qsTr("Edit Event")
                    onClicked: root.inspector.edit()
                }
                CircleIconButton {
                    objectName: "deleteButton"
                    symbol: "trash"
                    enabled: root.inspector.actionsEnabled
                    Accessible.name: qsTr("Delete Event")
                    onClicked: root.inspector.requestDelete()
                }
                CircleIconButton {
                    objectName: "closeButton"
                    symbol: "xmark"
                    Accessible.name: qsTr("Close")
                    onClicked: root.inspector.close()
                }
            }
        }

        Text {
            objectName: "inspectorTitle"
            width: parent.width
            text: root.inspector.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.title
            color: Theme.colors.textPrimary
        }

        Column {
            objectName: "inspectorDetails"
            width: parent.width
            spacing: Theme.metrics.space(2)

            DetailRow {
                objectName: "dateRow"
                symbol: "calendar"
                text: root.inspector.dateText
            }
            DetailRow {
                objectName: "timeRow"
                symbol: "clock"
                text: root.inspector.timeText
            }
            DetailRow {
                objectName: "zoneRow"
                visible: root.inspector.zoneText !== ""
                symbol: "globe"
                text: root.inspector.zoneText
            }
            DetailRow {
                objectName: "repeatRow"
                visible: root.inspector.repeatText !== ""
                symbol: "repeat"
                text: root.inspector.repeatText
                Accessible.name: qsTr("Repeats %1").arg(root.inspector.repeatText)
            }
            DetailRow {
                objectName: "alertRow"
                visible: root.inspector.alertText !== ""
                symbol: "bell"
                text: root.inspector.alertText
                Accessible.name: qsTr("Alert %1").arg(root.inspector.alertText)
            }
            Row {
                objectName: "calendarRow"
                width: parent.width
                spacing: Theme.metrics.space(2)
                Item {
                    width: Theme.metrics.iconSize
                    height: calendarText.implicitHeight
                    Symbol {
                        anchors.centerIn: parent
                        name: "circle.fill"
                        pointSize: 8
                        color: CategoryGlyph.calendarColorFor(root.inspector.calendarColorHex, Theme.colors.accent)
                    }
                }
                Text {
                    id: calendarText
                    width: parent.width - Theme.metrics.iconSize - parent.spacing
                    text: root.inspector.calendarTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                }
            }
            DetailRow {
                objectName: "locationRow"
                visible: root.inspector.location.length > 0
                symbol: "mappin.and.ellipse"
                text: root.inspector.location
            }
            Row {
                objectName: "urlRow"
                visible: root.inspector.hasUrl
                width: parent.width
                spacing: Theme.metrics.space(2)
                Item {
                    width: Theme.metrics.iconSize
                    height: urlText.implicitHeight
                    Symbol {
                        anchors.centerIn: parent
                        name: "link"
                        pointSize: Theme.metrics.iconSize * 0.8
                        color: Theme.colors.textSecondary
                    }
                }
                // Plain text always; a content link opens through the policy.
                Text {
                    id: urlText
                    objectName: "urlText"
                    width: parent.width - Theme.metrics.iconSize - parent.spacing
                    text: root.inspector.urlText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.body
                    color: root.inspector.urlIsLink ? Theme.colors.accent : Theme.colors.textSecondary
                    HoverHandler {
                        enabled: root.inspector.urlIsLink
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        enabled: root.inspector.urlIsLink
                        onTapped: LinkPolicy.open(root.inspector.urlText)
                    }
                }
            }
        }

        Divider {
            visible: root.inspector.hasOrganizer
        }
        Column {
            id: attendeesSection
            objectName: "attendeesSection"
            visible: root.inspector.hasOrganizer
            width: parent.width
            spacing: Theme.metrics.space(2)

            SectionHeading {
                text: qsTr("Attendees")
            }
            AvatarStack {
                objectName: "attendeeAvatars"
                names: root.inspector.attendeeNames
                maxVisible: 5
            }
            ParticipantRow {
                id: organizerRow
                objectName: "organizerRow"
                participant: root.inspector.organizer
                isOrganizer: true
            }
            Repeater {
                model: root.inspector.attendees
                // Each holds the organizer row's height until its row is made,
                // in the frame that first shows it; then keeps that row.
                delegate: Item {
                    id: attendeeSlot
                    required property var modelData
                    required property int index
                    property Item row: null
                    // Both columns have placed it (rows follow the heading,
                    // the section follows the header) and it is on screen.
                    readonly property real contentTop: sections.y + attendeesSection.y + y
                    readonly property bool onScreen: y > 0 && attendeesSection.y > 0
                        && contentTop < root.viewTop + root.viewHeight && contentTop + height > root.viewTop
                    function makeRow() {
                        if (onScreen && !row)
                            row = attendeeRowComponent.createObject(attendeeSlot, {
                                objectName: "attendeeRow_" + index,
                                participant: modelData
                            }) as Item;
                    }
                    width: parent ? parent.width : 0
                    height: row ? row.height : organizerRow.height
                    onOnScreenChanged: makeRow()
                    Component.onCompleted: makeRow()
                }
            }
            SecondaryButton {
                objectName: "openInCalendarButton"
                visible: root.inspector.canOpenInCalendar
                text: qsTr("Open in Calendar")
                Accessible.description: qsTr("Invite editing is not supported; opens your calendar app")
                onClicked: root.inspector.openInCalendar()
            }
        }

        Divider {
            visible: root.inspector.notes.length > 0
        }
        Column {
            objectName: "notesSection"
            visible: root.inspector.notes.length > 0
            width: parent.width
            spacing: Theme.metrics.space(1)
            SectionHeading {
                text: qsTr("Notes")
            }
            Text {
                objectName: "notesText"
                width: parent.width
                text: root.inspector.notes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
        }

        Divider {}

        SecondaryButton {
            objectName: "meetingNoteButton"
            width: parent.width
            symbol: "note.text.badge.plus"
            text: root.inspector.isCreatingMeetingNote ? qsTr("Opening…") : qsTr("Create Meeting Note")
            enabled: !root.inspector.isCreatingMeetingNote
            onClicked: root.inspector.createMeetingNote()
        }

        LinkedItemsCard {
            objectName: "linkedItemsCard"
            width: parent.width
            item: root.inspector.linkedItem
            title: qsTr("Linked Items")
            // A card inside the inspector's own surface: no second shadow.
            shadow: false
        }

        PrimaryButton {
            objectName: "joinButton"
            visible: root.inspector.joinLink.length > 0
            width: parent.width
            symbol: "video.fill"
            text: qsTr("Join Meeting")
            onClicked: root.inspector.join()
        }

        SecondaryButton {
            objectName: "openInCalendarButton"
            visible: !root.inspector.hasOrganizer && root.inspector.canOpenInCalendar
            text: qsTr("Open in Calendar")
            onClicked: root.inspector.openInCalendar()
        }
    }
}
