pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming

// One reminder of the home page's reminders card: the checkbox, the title
// with its due text, and the badges, which drop detail until they fit: the
// first tag and a counting chip, then no tags, then no strip (the flag goes
// too); the priority mark stays. The row keeps no state: the checkbox only
// calls toggle(), and the card adds the tap that edits the reminder.
Item {
    id: root

    // The values of a reminder row of HomeAgendaModel (HomeRowText's
    // reminder values), as the delegate holds them.
    property var row: ({})
    property bool isOverdue: Boolean(root.row.isOverdue)
    signal toggle

    readonly property bool completed: Boolean(root.row.isCompleted)
    readonly property string due: String(root.row.due ?? "")
    readonly property real textX: checkbox.width + Theme.metrics.space(3)
    readonly property real textIdeal: Math.max(titleText.implicitWidth, dueText.implicitWidth)
    // The width the badges are offered once the text column has taken its own.
    readonly property real badgeRoom: root.width - root.textX - Theme.metrics.space(3) - Theme.metrics.space(1) - root.textIdeal
    // 0: one tag and the count, 1: no tags, 2: no strip.
    readonly property int candidate: withTag.implicitWidth <= root.badgeRoom ? 0 : (withoutTags.implicitWidth <= root.badgeRoom ? 1 : 2)
    readonly property Item shownBadges: [withTag, withoutTags, priorityOnly][root.candidate]

    implicitWidth: 320
    implicitHeight: Math.max(checkbox.height, textColumn.implicitHeight, shownBadges.implicitHeight) + 2 * Theme.metrics.space(2)
    opacity: root.completed ? 0.8 : 1

    // The card's list hands the keys to its current row, where Space ticks it.
    Accessible.role: Accessible.ListItem
    Accessible.name: [String(root.row.title ?? ""), root.due].filter(t => t.length > 0).join(", ")
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: root.completed

    ThemedCheckbox {
        id: checkbox
        objectName: "checkbox"
        anchors.verticalCenter: parent.verticalCenter
        isOn: root.completed
        accessibleName: String(root.row.checkboxLabel ?? "")
        // Not a Tab stop of its own: Space on the row ticks it.
        focusPolicy: Qt.NoFocus
        onClicked: root.toggle()
    }

    Column {
        id: textColumn
        x: root.textX
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x - Theme.metrics.space(1) - Theme.metrics.space(3) - root.shownBadges.implicitWidth)
        spacing: 2

        Text {
            id: titleText
            objectName: "title"
            width: parent.width
            text: String(root.row.title ?? "")
            textFormat: Text.PlainText
            font.family: Theme.typography.body.family
            font.pixelSize: Theme.typography.body.pixelSize
            font.strikeout: root.completed
            color: root.completed ? Theme.colors.textTertiary : Theme.colors.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            id: dueText
            objectName: "due"
            width: parent.width
            visible: root.due.length > 0
            text: root.due
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: root.isOverdue ? Theme.palette.color("red") : Theme.colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Badges {
        id: withTag
        objectName: "badgesWithTag"
        maxTags: 1
        visible: root.candidate === 0
    }
    Badges {
        id: withoutTags
        objectName: "badgesWithoutTags"
        maxTags: 0
        visible: root.candidate === 1
    }
    Badges {
        id: priorityOnly
        objectName: "badgesPriorityOnly"
        showsStrip: false
        visible: root.candidate === 2
    }

    // One candidate: the badge strip with a tag limit (none without the
    // strip), then the priority mark; always at its natural size.
    component Badges: Row {
        id: badges
        property int maxTags: 0
        property bool showsStrip: true
        x: root.width - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(1)

        ReminderBadges {
            anchors.verticalCenter: parent.verticalCenter
            visible: badges.showsStrip
            tags: root.row.tags ?? []
            isFlagged: Boolean(root.row.isFlagged)
            maxTags: badges.maxTags
        }
        Item {
            objectName: "priorityBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: String(root.row.priorityMarks ?? "").length > 0
            implicitWidth: Theme.metrics.rowHeight * 0.85
            implicitHeight: implicitWidth
            Accessible.role: Accessible.StaticText
            Accessible.name: String(root.row.priorityLabel ?? "")

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                readonly property color red: Theme.palette.color("red")
                color: Qt.rgba(red.r, red.g, red.b, Theme.palette.fillOpacity)
            }
            Text {
                anchors.centerIn: parent
                text: String(root.row.priorityMarks ?? "")
                textFormat: Text.PlainText
                font.family: Theme.typography.caption.family
                font.pixelSize: Theme.typography.caption.pixelSize
                font.weight: Font.Black
                color: Theme.palette.color("red")
            }
        }
    }
}
