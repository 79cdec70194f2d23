pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingIntro

// The notch step: how the notch works, a card whose two checks tick when the
// user really opens the notch and swipes its tabs (the application reports
// both), and the demo notch to try it on first.
OnboardingSplitLayout {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null

    readonly property bool opened: root.model !== null && root.model.hasOpenedNotch
    readonly property bool swiped: root.model !== null && root.model.hasSwipedNotchTabs
    readonly property bool canOpenNotch: root.actions !== null && root.actions.canOpenNotch
    readonly property var card: IntroLook.notchCard(root.opened, root.swiped, root.canOpenNotch)

    objectName: "notchStep"

    trailing: OnboardingReveal {
        index: 2
        NotchDemo {
            model: root.model
        }
    }

    OnboardingStepHeader {
        width: parent.width
        eyebrow: "How it works"
        symbol: "sparkles"
        hue: "indigo"
        title: "It all lives in the notch"
        message: "Move your pointer to the notch at the top of your screen and Vantle unfolds: today's events, your reminders and recent notes. Swipe left or right with two fingers to move between them. Move away, or press Esc, and it tucks back in."
    }

    OnboardingReveal {
        index: 3
        width: parent.width

        Column {
            objectName: "notchBullets"
            width: parent.width
            spacing: Theme.metrics.space(2)

            Repeater {
                model: [
                    { "symbol": "cursorarrow.motionlines", "hue": "indigo", "title": "Hover to open", "detail": "Rest the pointer on the notch; move away to close." },
                    { "symbol": "hand.draw", "hue": "teal", "title": "Swipe between tabs", "detail": "Two fingers left or right on the touchpad." },
                    { "symbol": "text.cursor", "hue": "purple", "title": "Type to add", "detail": "\u201CLunch with Sam fri 1pm\u201D becomes an event." },
                    { "symbol": "display", "hue": "blue", "title": "No notch? No problem", "detail": "Vantle draws a slim notch at the top of each screen." }
                ]
                delegate: OnboardingBullet {
                    required property var modelData
                    width: parent.width
                    symbol: modelData.symbol
                    hue: modelData.hue
                    title: modelData.title
                    detail: modelData.detail
                }
            }
        }
    }

    OnboardingReveal {
        index: 4
        width: parent.width

        Item {
            id: tryCard
            objectName: "tryTheNotchCard"
            readonly property color green: Theme.palette.color("green")
            readonly property var spring: Motion.spring(0.45, 0.72)
            width: parent.width
            implicitHeight: cardColumn.implicitHeight + 2 * Theme.metrics.space(3)
            Accessible.role: Accessible.Grouping
            Accessible.name: root.card.title

            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: root.card.isComplete ? Qt.rgba(tryCard.green.r, tryCard.green.g, tryCard.green.b, Theme.palette.fillOpacity) : Theme.colors.surface
                border.width: Theme.metrics.borderWidth
                border.color: root.card.isComplete ? Qt.rgba(tryCard.green.r, tryCard.green.g, tryCard.green.b, 0.4) : Theme.colors.cardBorder
                Behavior on color { ColorAnimation { duration: Motion.duration(tryCard.spring); easing: Motion.easing(tryCard.spring) } }
            }

            Column {
                id: cardColumn
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)

                Item {
                    width: parent.width
                    implicitHeight: Math.max(cardTitle.implicitHeight, openButton.visible ? openButton.implicitHeight : 0)

                    Text {
                        id: cardTitle
                        objectName: "tryCardTitle"
                        anchors.left: parent.left
                        anchors.right: openButton.visible ? openButton.left : parent.right
                        anchors.rightMargin: openButton.visible ? Theme.metrics.space(2) : 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.typography.bodyEmphasized
                        color: Theme.colors.textPrimary
                        Accessible.ignored: true
                    }
                    SecondaryButton {
                        id: openButton
                        objectName: "openNotchButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.card.showsOpenButton
                        text: "Open it for me"
                        onClicked: if (root.actions !== null) root.actions.openNotch()
                    }
                }

                CheckRow {
                    objectName: "openCheck"
                    visible: root.card.showsChecks
                    title: "Open the notch"
                    marker: root.card.openMarker
                }
                CheckRow {
                    objectName: "swipeCheck"
                    visible: root.card.showsChecks
                    title: "Swipe left or right with two fingers to change tabs"
                    marker: root.card.swipeMarker
                }
            }
        }
    }

    component CheckRow: Row {
        id: check
        property string title
        property string marker
        readonly property bool done: check.marker === "checkMark"

        width: parent ? parent.width : 0
        spacing: Theme.metrics.space(2)
        Accessible.role: Accessible.StaticText
        Accessible.name: IntroLook.checkLabel(check.title, check.done)

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                objectName: "checkMark"
                anchors.fill: parent
                radius: 10
                color: Theme.colors.success
                scale: check.done ? 1 : 0.00001
                opacity: check.done ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    pointSize: 10
                    color: "white"
                }
            }
            PulsingDot {
                objectName: "pulsingDot"
                anchors.fill: parent
                color: Theme.colors.accent
                opacity: check.marker === "pulsingDot" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
            Rectangle {
                objectName: "emptyRing"
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 7
                visible: check.marker === "emptyRing"
                color: "transparent"
                border.width: 1.5
                border.color: Theme.colors.textTertiary
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: check.width - 20 - check.spacing
            text: check.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: check.done ? Theme.colors.textSecondary : Theme.colors.textPrimary
            Accessible.ignored: true
        }
    }
}
