pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Reminders

// The badge strip at the trailing end of a reminder row: tag chips (at most
// `maxTags`, then "+n"), the subtask progress, the hidden subtasks of a
// collapsed parent and the flag. It has no input of its own.
Row {
    id: root

    property var tags: []
    property bool isFlagged: false
    // {completed, total}, or null for no progress badge.
    property var subtaskProgress: null
    // null or below 1: no hidden-subtask badge.
    property var collapsedSubtaskCount: null
    property int maxTags: 1

    readonly property var chips: ReminderBadgeRules.tagChips(root.tags, root.maxTags)
    readonly property string overflow: ReminderBadgeRules.overflowChip(root.tags, root.maxTags)
    readonly property bool showsHidden: collapsedSubtaskCount !== null && collapsedSubtaskCount !== undefined && collapsedSubtaskCount >= 1

    spacing: Theme.metrics.space(1)

    Repeater {
        model: root.chips
        delegate: TagChip {
            required property string modelData
            objectName: "tagChip"
            text: modelData
            hue: "gray"
        }
    }
    TagChip {
        objectName: "overflowChip"
        visible: root.overflow.length > 0
        text: root.overflow
        hue: "gray"
        Accessible.ignored: true
    }
    Row {
        objectName: "subtaskProgress"
        visible: root.subtaskProgress !== null && root.subtaskProgress !== undefined
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: visible ? qsTr("%1 of %2 subtasks done").arg(root.subtaskProgress.completed).arg(root.subtaskProgress.total) : ""
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checklist"
            pointSize: Theme.typography.caption.pointSize
            color: Theme.colors.textSecondary
        }
        Text {
            text: parent.visible ? qsTr("%1/%2").arg(root.subtaskProgress.completed).arg(root.subtaskProgress.total) : ""
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
    Rectangle {
        objectName: "hiddenSubtasks"
        visible: root.showsHidden
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: hiddenText.implicitWidth + 2 * Theme.metrics.space(2)
        implicitHeight: hiddenText.implicitHeight + 4
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: Theme.colors.surfaceMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: visible ? qsTr("%1 hidden subtasks").arg(root.collapsedSubtaskCount) : ""
        Text {
            id: hiddenText
            anchors.centerIn: parent
            text: root.showsHidden ? qsTr("+%1").arg(root.collapsedSubtaskCount) : ""
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
    Symbol {
        objectName: "flag"
        visible: root.isFlagged
        anchors.verticalCenter: parent.verticalCenter
        name: "flag.fill"
        pointSize: Theme.typography.caption.pointSize
        color: Theme.palette.color("orange")
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Flagged")
    }
}
