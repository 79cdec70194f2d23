pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The middle of the dial: the countdown (a click types a length while idle
// or paused), the caption and the round play button.
Column {
    id: root

    required property FocusDialModel dial

    readonly property real d: root.dial.diameter
    readonly property color countdownColor: root.dial.finishedAccent ? Theme.colors.accent : Theme.colors.textPrimary

    spacing: Theme.metrics.space(1)
    leftPadding: Theme.metrics.space(1)
    rightPadding: Theme.metrics.space(1)

    PlainHandButton {
        id: countdown
        objectName: "dialCountdown"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - root.leftPadding - root.rightPadding
        visible: !root.dial.isEditing
        enabled: root.dial.canType
        // Not dimmed while it takes no clicks: it is the countdown.
        opacity: 1
        FocusStage.staged: true
        // A Tab stop reads as what it does, with the time it shows.
        Accessible.name: root.dial.canType ? qsTr("Type minutes") : qsTr("Time left")
        Accessible.description: root.dial.countdownText
        Basic.ToolTip.visible: hovered && root.dial.canType
        Basic.ToolTip.text: qsTr("Click to type minutes")
        Basic.ToolTip.delay: 700
        onClicked: root.dial.beginEdit()
        contentItem: TabularDigits {
            implicitHeight: root.dial.readoutFontSize * 1.25
            text: root.dial.countdownText
            pixelSize: root.dial.readoutFontSize
            fontWeight: Font.Light
            color: root.countdownColor
            minimumScale: 0.6
        }
        HoverHandler {
            enabled: root.dial.canType
            cursorShape: Qt.IBeamCursor
        }
    }

    Basic.TextField {
        id: field
        objectName: "dialMinutesField"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.dial.isEditing
        text: root.dial.editText
        onTextEdited: root.dial.editText = text
        horizontalAlignment: TextInput.AlignHCenter
        color: Theme.colors.textPrimary
        font.family: "Inter"
        font.pixelSize: root.dial.readoutFontSize
        font.weight: Font.Light
        Accessible.name: qsTr("Timer length in minutes")
        background: Item {
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.metrics.borderWidth * 1.5
                color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.6)
            }
        }
        onVisibleChanged: {
            if (visible) {
                field.forceActiveFocus();
                field.selectAll();
            }
        }
        onAccepted: root.dial.commitEdit()
        onActiveFocusChanged: {
            if (!activeFocus)
                root.dial.commitEdit();
        }
        Keys.onEscapePressed: root.dial.cancelEdit()
    }

    Text {
        objectName: "dialCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding)
        visible: root.dial.showsCaption
        text: root.dial.caption
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: font.pointSize * 0.6
        color: root.dial.finishedAccent ? Theme.colors.accent : Theme.colors.textSecondary
        font: [Theme.typography.caption, Theme.typography.callout, Theme.typography.body, Fonts.weighted(Theme.typography.title, Font.Normal)][root.dial.captionFont]
        FocusStage.staged: true
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: play.width
        height: play.height + Theme.metrics.space(root.dial.playTopSpace)
        FocusStage.staged: true

        PlainHandButton {
            id: play
            objectName: "dialPlay"
            anchors.bottom: parent.bottom
            width: root.dial.playSize
            height: root.dial.playSize
            opacity: 1
            scale: down ? 0.94 : 1
            Accessible.name: root.dial.playLabel
            Basic.ToolTip.visible: hovered
            Basic.ToolTip.text: root.dial.playLabel
            Basic.ToolTip.delay: 700
            onClicked: root.dial.play()
            contentItem: Item {
                ShadowRect {
                    anchors.fill: parent
                    shape: ShadowRect.Circle
                    blur: play.down ? 2 : 8
                    offsetY: 3
                    color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.35)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.colors.accent
                    opacity: play.down ? 0.85 : 1
                }
                Symbol {
                    anchors.centerIn: parent
                    name: root.dial.playSymbol
                    pointSize: 0.4 * play.width
                    color: Theme.colors.accentText
                    animatesReplace: true
                }
            }
        }
    }
}
