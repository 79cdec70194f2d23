pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming

// One reminder of the reminders tab: the checkbox asks to flip the
// completion, a click anywhere else on the row asks to open the reminder.
// The row reads no model and writes nothing itself.
Item {
    id: root

    property string title
    property bool isCompleted: false
    property string dueText
    property bool isOverdue: false
    property string listTitle
    property string listHue
    property var tags: []
    property bool isFlagged: false
    property string glyphSymbol: "checklist"
    property string glyphHue: "indigo"

    signal toggled(bool completed)
    signal opened()

    readonly property bool isHovered: hover.hovered

    implicitHeight: content.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
    implicitWidth: content.implicitWidth + 2 * Theme.metrics.space(2)

    HoverHandler {
        id: hover
    }

    Rectangle {
        objectName: "rowTint"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: root.isHovered ? Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.07) : "transparent"
    }

    Row {
        id: content
        x: Theme.metrics.space(2)
        width: parent.width - 2 * Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(3)

        ThemedCheckbox {
            id: checkbox
            objectName: "reminderCheckbox"
            anchors.verticalCenter: parent.verticalCenter
            isOn: root.isCompleted
            accessibleName: root.title
            Accessible.description: root.isCompleted ? qsTr("Completed") : qsTr("Not completed")
            onClicked: root.toggled(!root.isCompleted)
        }

        PlainHandButton {
            id: body
            objectName: "reminderBody"
            Accessible.name: qsTr("Open %1 in Reminders").arg(root.title)
            width: content.width - checkbox.width - content.spacing
            anchors.verticalCenter: parent.verticalCenter
            opacity: 1
            QQC.ToolTip.text: qsTr("Open in Reminders")
            QQC.ToolTip.visible: hovered
            QQC.ToolTip.delay: 600
            hoverEnabled: true
            onClicked: root.opened()

            contentItem: bodyContent

            Item {
                id: bodyContent
                implicitHeight: Math.max(texts.implicitHeight, badges.implicitHeight)
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: trailing.left
                    anchors.rightMargin: Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        objectName: "reminderTitle"
                        width: parent.width
                        text: root.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Qt.font({ family: Theme.typography.callout.family, pointSize: Theme.typography.callout.pointSize,
                            weight: Font.Medium, strikeout: root.isCompleted })
                        color: root.isCompleted ? Theme.colors.textSecondary : Theme.colors.textPrimary
                    }
                    Row {
                        spacing: Theme.metrics.space(1)
                        visible: root.dueText.length > 0 || root.listTitle.length > 0
                        Text {
                            objectName: "reminderDue"
                            visible: root.dueText.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.dueText
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font: Theme.typography.caption
                            color: root.isOverdue ? Theme.colors.danger : Theme.colors.textSecondary
                        }
                        TagChip {
                            objectName: "reminderList"
                            visible: root.listTitle.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.listTitle
                            hue: root.listHue
                        }
                    }
                }
                Row {
                    id: trailing
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(3)
                    ReminderBadges {
                        id: badges
                        anchors.verticalCenter: parent.verticalCenter
                        tags: root.tags
                        isFlagged: root.isFlagged
                        maxTags: 1
                    }
                    Item {
                        width: 20
                        height: glyph.height
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                        Symbol {
                            id: glyph
                            objectName: "reminderGlyph"
                            anchors.right: parent.right
                            name: root.glyphSymbol
                            pointSize: Theme.metrics.iconSize
                            color: Theme.palette.color(root.glyphHue)
                        }
                    }
                }
            }
        }
    }
}
