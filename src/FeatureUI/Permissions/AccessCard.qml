pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Permissions
import Vantle.Theming

// The empty state of a data page without access to its data source: the
// source's mascot, the page's title and message, three steps to access, the
// buttons that take them and the privacy line. The card decides from the
// access state which steps and buttons fit and calls only the actions it was
// given (`recheck` and `restart` are optional: null shows no button). It
// fills the space it is given and centres itself, at most 460 wide; placed
// without a size (centred in its page), it takes the card's own size.
Item {
    id: root

    implicitWidth: 460
    implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(6)

    property string kind: "calendar"
    property string title
    property string message
    property string state: "notDetermined"
    property var grant: null
    property var openSettings: null
    property var recheck: null
    property var restart: null

    // The mascot's own state.
    property bool isHoveringMascot: false
    property bool isBouncing: false
    property int captionIndex: 0
    property bool floatUp: false

    readonly property var content: AccessCardTexts.content(root.kind, root.state, typeof root.recheck === "function",
        typeof root.restart === "function")
    readonly property color hueColor: Theme.palette.color(root.content.hue)
    readonly property color hueFill: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
    readonly property bool animates: Theme.motion.enableMicroAnimations

    function call(action) {
        if (typeof action === "function")
            action();
    }
    function tapMascot() {
        root.captionIndex = (root.captionIndex + 1) % 4;
        if (!root.animates)
            return;
        Transaction.animate(Motion.spring(0.28, 0.45), () => root.isBouncing = true);
        settle.restart();
    }

    Component.onCompleted: {
        if (root.animates)
            root.floatUp = true;
    }

    Timer {
        id: settle
        interval: 120
        onTriggered: Transaction.animate(Motion.spring(0.35, 0.6), () => root.isBouncing = false)
    }

    Item {
        id: card
        objectName: "accessCard"
        anchors.centerIn: parent
        width: Math.min(460, root.width)
        height: Math.min(column.implicitHeight + 2 * Theme.metrics.space(6), Math.max(root.height, column.implicitHeight + 2 * Theme.metrics.space(6)))
        Accessible.role: Accessible.Grouping
        Accessible.name: root.title + ". " + root.message

        ShadowRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.06)
            blur: 24
            offsetY: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: Theme.colors.surface
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth
        }

        Column {
            id: column
            x: Theme.metrics.space(6)
            y: Theme.metrics.space(6)
            width: card.width - 2 * Theme.metrics.space(6)
            spacing: Theme.metrics.space(5)

            // The mascot: a tilted tile with a badge and a caption bubble.
            Item {
                id: mascot
                objectName: "accessMascot"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 108
                height: 108 + Theme.metrics.space(3) + 34
                Accessible.role: Accessible.Button
                Accessible.name: root.content.appName + " mascot"
                Accessible.description: qsTr("Tap for a friendly message")

                Item {
                    id: stack
                    width: 108
                    height: 108

                    Rectangle {
                        id: tile
                        objectName: "mascotTile"
                        anchors.fill: parent
                        radius: Theme.metrics.cornerRadiusLarge
                        color: root.hueFill
                        rotation: root.isHoveringMascot ? -4 : -2 + 4 * root.floatPhase
                        scale: root.isBouncing ? 1.12 : (root.isHoveringMascot ? 1.05 : 1)
                        transform: Translate {
                            y: root.animates ? -4 * root.floatPhase : 0
                        }
                        Behavior on rotation {
                            enabled: Transaction.active
                            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                        }
                        Behavior on scale {
                            enabled: Transaction.active
                            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                        }

                        Symbol {
                            anchors.centerIn: parent
                            width: 48
                            height: 48
                            name: root.content.tileSymbol
                            pointSize: 48
                            color: root.hueColor
                        }
                    }

                    Rectangle {
                        objectName: "mascotBadge"
                        x: stack.width - width / 2 + 8 - width / 2
                        y: -8
                        width: 15 + 12
                        height: width
                        radius: width / 2
                        color: Theme.colors.surfaceElevated
                        border.color: Theme.colors.cardBorder
                        border.width: Theme.metrics.borderWidth
                        Symbol {
                            anchors.centerIn: parent
                            width: 15
                            height: 15
                            name: root.content.badgeSymbol
                            pointSize: 15
                            color: root.hueColor
                        }
                    }

                    // The whole square takes hover and taps.
                    HoverHandler {
                        onHoveredChanged: {
                            if (root.animates)
                                Transaction.animate(Motion.spring(0.3, 0.7), () => root.isHoveringMascot = hovered);
                        }
                    }
                    TapHandler {
                        onTapped: root.tapMascot()
                    }
                }

                Rectangle {
                    objectName: "mascotCaption"
                    anchors.horizontalCenter: stack.horizontalCenter
                    y: stack.height + 34 - height
                    width: captionText.implicitWidth + 2 * Theme.metrics.space(2)
                    height: captionText.implicitHeight + 2 * Theme.metrics.space(1)
                    radius: height / 2
                    color: Theme.colors.surfaceElevated
                    border.color: Theme.colors.cardBorder
                    border.width: Theme.metrics.borderWidth
                    Accessible.ignored: true
                    Text {
                        id: captionText
                        anchors.centerIn: parent
                        text: AccessCardTexts.captions[root.captionIndex]
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                        color: Theme.colors.textSecondary
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.metrics.space(2)
                Text {
                    objectName: "accessTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.title
                    textFormat: Text.PlainText
                    font: Fonts.weighted(Theme.typography.title, Font.Bold)
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "accessMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.message
                    textFormat: Text.PlainText
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                }
            }

            Rectangle {
                objectName: "accessSteps"
                width: parent.width
                height: steps.implicitHeight + 2 * Theme.metrics.space(3)
                radius: Theme.metrics.cornerRadiusMedium
                color: Theme.colors.surfaceMuted

                Column {
                    id: steps
                    x: Theme.metrics.space(3)
                    y: Theme.metrics.space(3)
                    width: parent.width - 2 * Theme.metrics.space(3)
                    spacing: Theme.metrics.space(2)
                    Repeater {
                        model: root.content.steps
                        delegate: Row {
                            id: step
                            required property string modelData
                            required property int index
                            width: steps.width
                            spacing: Theme.metrics.space(2)
                            Rectangle {
                                width: 20
                                height: 20
                                radius: 10
                                color: root.hueFill
                                Text {
                                    anchors.centerIn: parent
                                    text: step.index + 1
                                    textFormat: Text.PlainText
                                    font: Fonts.weighted(Theme.typography.caption, Font.Bold)
                                    color: root.hueColor
                                }
                            }
                            Text {
                                objectName: "accessStep" + step.index
                                width: step.width - 20 - Theme.metrics.space(2)
                                wrapMode: Text.Wrap
                                text: step.modelData
                                textFormat: Text.PlainText
                                font: Theme.typography.callout
                                color: Theme.colors.textSecondary
                            }
                        }
                    }
                }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.metrics.space(2)
                PrimaryButton {
                    objectName: "accessPrimary"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.content.primaryTitle
                    onClicked: root.call(root.content.primaryGrants ? root.grant : root.openSettings)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.metrics.space(2)
                    SecondaryButton {
                        objectName: "accessRecheck"
                        visible: root.content.showsRecheck
                        text: qsTr("Check Again")
                        onClicked: root.call(root.recheck)
                    }
                    SecondaryButton {
                        objectName: "accessRestart"
                        visible: root.content.showsRestart
                        text: qsTr("Restart Vantle")
                        ToolTip.text: qsTr("Permission changes apply after Vantle restarts")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        onClicked: root.call(root.restart)
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.metrics.space(1)
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: lockText.implicitHeight
                    height: width
                    name: "lock.shield"
                    pointSize: Theme.typography.caption.pointSize
                    color: Theme.colors.textTertiary
                }
                Text {
                    id: lockText
                    text: qsTr("Everything stays on this computer.")
                    textFormat: Text.PlainText
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }
        }
    }

    // The idle float: 0 at rest (−2°), 1 at the top (+2°, 4 up), 1.6 s each way.
    property real floatPhase
    SequentialAnimation on floatPhase {
        running: root.floatUp && root.animates && !AmbientMotion.rests
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1600; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 1600; easing.type: Easing.InOutQuad }
    }
}
