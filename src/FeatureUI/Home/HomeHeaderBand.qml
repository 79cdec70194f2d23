pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The top of the home page, always about the present moment: the greeting,
// the quote of the day (while quotes are on) and the quick actions over the
// hero artwork, the date chip in the top trailing corner and the live clock
// in the bottom trailing corner. The artwork and the clock take no input.
Item {
    id: root

    // The page's model (HomePageModel).
    property var page: null
    // Where the clock draws while the window keeps the rest of the page as
    // a still image, over the band's place for it (null: in that place).
    property Item liveLayer: null
    signal newEvent
    signal newReminder
    signal newNote

    implicitHeight: column.y + column.implicitHeight

    // The seconds tick only while they can be seen (hidden, minimised or
    // covered, the window draws nothing).
    readonly property bool clockSeen: clock.visible && clock.AmbientMotion.windowShown
    function tellClock() {
        if (root.page && "clockShown" in root.page)
            root.page.clockShown = root.clockSeen;
    }
    onClockSeenChanged: root.tellClock()
    onPageChanged: root.tellClock()

    // The artwork: a soft band on the trailing side, faded towards the text
    // (across the whole width) and upwards and downwards.
    FadedArtwork {
        id: artwork
        objectName: "heroArtwork"
        anchors.fill: parent
        enabled: false
        slot: "hero"
        horizontalAlignment: Image.AlignRight
        fadeX: Qt.vector4d(0, 1, 1, 1)
        fadeY: Qt.vector4d(0, 0.35, 0.55, 1)
    }

    Column {
        id: column
        y: Theme.metrics.space(2)
        width: parent.width
        spacing: Theme.metrics.space(1)

        Text {
            objectName: "greeting"
            width: Math.min(implicitWidth, parent.width - chip.width - Theme.metrics.space(4))
            text: root.page ? root.page.greeting : ""
            textFormat: Text.PlainText
            font: Theme.typography.display
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
            FocusStage.staged: true
        }
        Text {
            objectName: "quote"
            visible: Theme.showsQuotes
            width: Math.min(implicitWidth, parent.width - clock.width - Theme.metrics.space(6))
            text: root.page ? root.page.quote : ""
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.Wrap
            FocusStage.staged: true
        }
        Item {
            width: 1
            height: Theme.metrics.space(3) - column.spacing
        }
        Row {
            id: quickActions
            objectName: "quickActions"
            spacing: Theme.metrics.space(2)

            Repeater {
                model: [
                    { symbol: "calendar.badge.plus", hue: "blue", caption: "New Event" },
                    { symbol: "plus.circle.fill", hue: "green", caption: "New Reminder" },
                    { symbol: "square.and.pencil", hue: "yellow", caption: "New Note" }
                ]

                PlainHandButton {
                    id: action

                    required property var modelData
                    required property int index

                    objectName: "quickAction_" + action.modelData.caption
                    leftPadding: Theme.metrics.space(3)
                    rightPadding: Theme.metrics.space(3)
                    topPadding: Theme.metrics.space(2)
                    bottomPadding: Theme.metrics.space(2)
                    containmentMask: ShapeMask {
                        shape: ShapeMask.Capsule
                        width: action.width
                        height: action.height
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: action.modelData.caption
                    FocusStage.staged: true
                    onClicked: [root.newEvent, root.newReminder, root.newNote][action.index]()

                    background: VantleGlass {
                        interactive: true
                        foreground: Theme.colors.textPrimary
                    }
                    contentItem: Row { // qmllint disable deferred-property-id
                        spacing: Theme.metrics.space(1)
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: action.modelData.symbol
                            pointSize: label.font.pixelSize
                            color: Theme.palette.color(action.modelData.hue)
                        }
                        Text {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            text: action.modelData.caption
                            textFormat: Text.PlainText
                            font: Theme.typography.callout
                            color: Theme.colors.textPrimary
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }

    Row {
        id: chip
        objectName: "dateChip"
        anchors.right: parent.right
        y: Theme.metrics.space(2)
        spacing: Theme.metrics.space(2)
        FocusStage.staged: true

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.page ? root.page.timeOfDaySymbol : ""
            pointSize: chipText.font.pixelSize * 1.1
            color: Theme.palette.color("yellow")
        }
        Text {
            id: chipText
            anchors.verticalCenter: parent.verticalCenter
            text: root.page ? root.page.dateChip : ""
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
    }

    // The clock's place. Drawn on the layer the window gives, the clock's
    // ticks leave the band's image as it is; it is moved over its place in
    // every frame the window draws, once everything in it has moved.
    Item {
        id: clockPlace
        objectName: "clockPlace"
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(4)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.metrics.space(2)
        width: clock.implicitWidth
        height: clock.implicitHeight
    }
    function placeClock() {
        const at = clockPlace.mapToItem(clock.parent, 0, 0);
        clock.x = at.x;
        clock.y = at.y;
    }
    Connections {
        target: root.liveLayer !== null ? root.Window.window : null
        function onAfterAnimating() {
            root.placeClock();
        }
    }

    TabularDigits {
        id: clock
        objectName: "liveClock"
        parent: root.liveLayer ?? clockPlace
        onParentChanged: root.placeClock()
        width: implicitWidth
        enabled: false
        text: root.page ? root.page.clockText : ""
        fontFamily: Theme.typography.display.family
        pixelSize: Theme.typography.display.pixelSize
        fontWeight: Theme.typography.display.weight
        color: Theme.colors.textPrimary
        horizontalAlignment: Text.AlignRight
        FocusStage.staged: true
        Accessible.role: Accessible.StaticText
        Accessible.name: "Current time"
        Accessible.description: root.page ? root.page.clockAccessibleValue : ""
        // Drawn under the digits, not through a layer: the clock changes
        // each second, and a changed layer costs a second frame.
        TextShadow {
            z: -1
            source: clock
            text: clock.text
            color: Qt.rgba(0, 0, 0, 0.35)
            radius: 6
            verticalOffset: 2
        }
    }
}
