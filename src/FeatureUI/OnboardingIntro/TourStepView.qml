pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingIntro

// The tour of the main areas: a centred title and message over a grid of
// eight cards. A card leans toward the pointer and takes its hue while
// hovered; hovering or clicking bounces its symbol, and a click plays the
// card's own note. Nothing here navigates. Key caps show the menus' own
// shortcuts for the commands named.
OnboardingScrollSafe {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null

    readonly property var features: [
        { "symbol": "house.fill", "hue": "orange", "title": "Home", "detail": "Today at a glance: events, reminders and recent notes together.", "command": "" },
        { "symbol": "calendar", "hue": "red", "title": "Calendar", "detail": "Week, month and agenda. Drag an event to reschedule it.", "command": "newEvent" },
        { "symbol": "checkmark.circle.fill", "hue": "green", "title": "Reminders", "detail": "Lists, smart views, subtasks and a calendar of due dates.", "command": "newReminder" },
        { "symbol": "note.text", "hue": "yellow", "title": "Notes", "detail": "Browse, search and edit your notes, tables included.", "command": "" },
        { "symbol": "scope", "hue": "purple", "title": "Focus", "detail": "A timer, today's tasks and your music, and nothing else.", "command": "" },
        { "symbol": "command", "hue": "indigo", "title": "Command palette", "detail": "Find or create anything without touching the mouse.", "command": "commandPalette" },
        { "symbol": "link", "hue": "teal", "title": "Linked items", "detail": "Meeting notes for events, and reminders that point back to notes.", "command": "createMeetingNote" },
        { "symbol": "arrow.uturn.backward.circle.fill", "hue": "blue", "title": "Undo anything", "detail": "Every change is logged for 30 days, one click to take it back.", "command": "undo" }
    ]

    function keyText(command: string): string {
        return command === "" || root.actions === null ? "" : root.actions.shortcutText(command);
    }

    objectName: "tourStep"

    Item {
        implicitWidth: root.width
        implicitHeight: content.implicitHeight + 2 * Theme.metrics.space(4)

        Column {
            id: content
            width: parent.width
            y: Theme.metrics.space(4)
            readonly property real gap: Theme.metrics.space(4)
            readonly property real available: root.width - 2 * Theme.metrics.space(8)
            // Adaptive columns of 196 to 212 points: as many as fit, at least one.
            readonly property int columns: Math.max(1, Math.floor((content.available + content.gap) / (196 + content.gap)))
            readonly property real columnWidth: Math.min(212, (content.available - (content.columns - 1) * content.gap) / content.columns)

            spacing: Theme.metrics.space(6)

            Column {
                id: header
                anchors.horizontalCenter: parent.horizontalCenter
                width: content.available
                spacing: Theme.metrics.space(3)

                OnboardingReveal {
                    index: 0
                    width: parent.width
                    Text {
                        objectName: "tourTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "One home for your day"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.typography.display
                        color: Theme.colors.textPrimary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                OnboardingReveal {
                    index: 1
                    width: parent.width
                    Text {
                        objectName: "tourMessage"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: IntroLook.tourMessage(root.actions !== null && root.actions.canOpenNotch,
                                                    root.actions !== null && root.actions.trayAvailable)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Fonts.weighted(Theme.typography.headline, Font.Normal)
                        color: Theme.colors.textSecondary
                    }
                }
            }

            Grid {
                id: grid
                objectName: "tourGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: content.columns
                columnSpacing: content.gap
                rowSpacing: content.gap

                Repeater {
                    model: root.features
                    delegate: Item {
                        id: cell
                        required property int index
                        required property var modelData
                        width: content.columnWidth
                        height: 150

                        OnboardingReveal {
                            index: cell.index + 2
                            anchors.centerIn: parent
                            width: 212
                            height: 150

                            HoverTilt {
                                width: 212
                                height: 150
                                maxAngle: 9
                                cornerRadius: Theme.metrics.cornerRadiusLarge
                                spotlight: true

                                FeatureCard {
                                    objectName: "featureCard" + cell.index
                                    feature: cell.modelData
                                    keyText: root.keyText(cell.modelData.command)
                                    onTapped: {
                                        if (root.model !== null && root.model.playsSound)
                                            root.model.playPick(cell.index);
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component FeatureCard: PlainHandButton {
        id: card
        property var feature: ({})
        property string keyText
        property int bounces: 0
        readonly property bool isHovered: cardHover.hovered
        readonly property color hueColor: Theme.palette.color(card.feature.hue)

        signal tapped()

        width: 212
        height: 150
        Accessible.name: card.feature.title + ", " + card.feature.detail + (card.keyText === "" ? "" : ", " + card.keyText)
        onClicked: {
            card.bounces += 1;
            card.tapped();
        }
        onBouncesChanged: bounce.restart()

        HoverHandler {
            id: cardHover
            onHoveredChanged: if (cardHover.hovered) card.bounces += 1
        }

        Item {
            anchors.fill: parent

            ShadowRect {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: card.isHovered ? Qt.rgba(card.hueColor.r, card.hueColor.g, card.hueColor.b, 0.25)
                                      : (Theme.materials.shadow === "none" ? "transparent" : Theme.materials.shadowColor)
                blur: card.isHovered ? 20 : Theme.materials.shadowRadius
                offsetY: card.isHovered ? 10 : Theme.materials.shadowYOffset
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: Theme.colors.surface
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: Qt.rgba(card.hueColor.r, card.hueColor.g, card.hueColor.b, card.isHovered ? 0.08 : 0)
                border.width: Theme.metrics.borderWidth
                border.color: card.isHovered ? Qt.rgba(card.hueColor.r, card.hueColor.g, card.hueColor.b, 0.45) : Theme.colors.cardBorder
                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
                Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
            }

            Column {
                x: Theme.metrics.space(4)
                y: Theme.metrics.space(4)
                width: parent.width - 2 * Theme.metrics.space(4)
                height: parent.height - 2 * Theme.metrics.space(4)
                spacing: Theme.metrics.space(2)
                clip: true

                Item {
                    width: parent.width
                    height: 40

                    Rectangle {
                        id: tile
                        objectName: "featureTile"
                        width: 40
                        height: 40
                        radius: 12
                        color: Qt.rgba(card.hueColor.r, card.hueColor.g, card.hueColor.b, Theme.palette.fillOpacity)
                        Symbol {
                            id: tileSymbol
                            anchors.centerIn: parent
                            name: card.feature.symbol
                            pointSize: 18
                            color: card.hueColor
                        }
                        SequentialAnimation {
                            id: bounce
                            NumberAnimation { target: tileSymbol; property: "scale"; to: 1.2; duration: 120; easing.type: Easing.OutQuad }
                            NumberAnimation { target: tileSymbol; property: "scale"; to: 0.94; duration: 110; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: tileSymbol; property: "scale"; to: 1; duration: 130; easing.type: Easing.OutQuad }
                        }
                    }
                    Rectangle {
                        objectName: "featureKeyCap"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.keyText !== ""
                        width: keyLabel.implicitWidth + 14
                        height: keyLabel.implicitHeight + 6
                        radius: 6
                        color: Theme.colors.surfaceMuted
                        Text {
                            id: keyLabel
                            anchors.centerIn: parent
                            text: card.keyText
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                            color: Theme.colors.textSecondary
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: card.feature.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                }
                Text {
                    width: parent.width
                    text: card.feature.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
    }
}
