pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// The horizontally scrolling row of the 75 day tiles above the calendar and
// reminders tabs. It keeps no selection: the panel model's selected day is
// drawn and written (a click on another day); the selected tile is centred
// at once when the strip appears and with the quick motion after each change
// of the day, whatever changed it. Wheel and drag gestures over it scroll the
// strip, so they never reach the panel's tab switching. The strip is one
// Tab stop: Left and Right move the day.
Flickable {
    id: root

    // The panel model (its "selectedDay").
    property var model
    // "yyyy-MM-dd" keys of the days that carry a dot.
    property var markedDays: []
    property alias now: strip.now

    readonly property string selectedKey: strip.keyOf(root.model ? root.model.selectedDay : undefined)
    property bool centredOnce: false

    objectName: "dateStrip"
    implicitHeight: tiles.implicitHeight
    contentWidth: tiles.width + 2 * Theme.metrics.space(1)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Day")
    Keys.onLeftPressed: strip.select(root.model, strip.steppedKey(root.selectedKey, -1))
    Keys.onRightPressed: strip.select(root.model, strip.steppedKey(root.selectedKey, 1))

    // False when there is no tile of that day (yet) or no width to centre in.
    function centre(key: string, animated: bool): bool {
        const index = strip.indexOf(key);
        const tile = index >= 0 ? tileRepeater.itemAt(index) : null;
        if (!tile || width <= 0)
            return false;
        tiles.forceLayout();
        const target = Math.max(0, Math.min(contentWidth - width, Theme.metrics.space(1) + tile.x + tile.width / 2 - width / 2));
        scroll.stop();
        if (animated && !Theme.motion.reduceMotion) {
            scroll.to = target;
            scroll.duration = Motion.duration(Theme.motion.quick);
            scroll.easing = Motion.easing(Theme.motion.quick);
            scroll.start();
        } else {
            contentX = target;
        }
        return true;
    }

    // Tiles may be made over several frames (the panel makes its content
    // between frames): the first centring waits for all of them.
    property int madeTiles: 0
    function centreFirstTime() {
        if (!root.centredOnce && root.width > 0 && root.madeTiles > 0 && root.madeTiles === tileRepeater.count)
            firstCentre.restart();
    }

    onSelectedKeyChanged: {
        if (centredOnce)
            centre(selectedKey, true);
        else
            centreFirstTime();
    }
    onWidthChanged: centreFirstTime()
    Component.onCompleted: centreFirstTime()

    // After the tiles are laid out: the first centring, unanimated.
    Timer {
        id: firstCentre
        interval: 0
        onTriggered: root.centredOnce = root.centre(root.selectedKey, false)
    }

    NumberAnimation {
        id: scroll
        target: root
        property: "contentX"
    }

    NotchStripDays {
        id: strip
    }

    Row {
        id: tiles
        x: Theme.metrics.space(1)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(2)

        Repeater {
            id: tileRepeater
            model: strip.days
            onItemAdded: {
                root.madeTiles += 1;
                root.centreFirstTime();
            }
            onItemRemoved: root.madeTiles -= 1
            delegate: PlainHandButton {
                id: tile
                required property var modelData
                readonly property string key: modelData.key
                readonly property bool selected: key === root.selectedKey
                readonly property bool today: key === strip.todayKey
                readonly property bool marked: root.markedDays.indexOf(key) >= 0

                objectName: "dayTile-" + key
                width: 40
                // The strip is the Tab stop; its arrows move the day.
                focusPolicy: Qt.NoFocus
                opacity: 1
                topPadding: Theme.metrics.space(1)
                bottomPadding: Theme.metrics.space(1)
                containmentMask: ShapeMask {
                    shape: ShapeMask.RoundedRectangle
                    width: tile.width
                    height: tile.height
                    radius: Theme.metrics.cornerRadiusMedium
                }
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.selected: selected
                onClicked: strip.select(root.model, key)

                background: Item {
                    FocusRing {
                        shown: tile.selected && root.activeFocus
                        innerRadius: Theme.metrics.cornerRadiusMedium
                        anchors.margins: -2
                    }
                    Rectangle {
                        objectName: "selectedFill"
                        anchors.fill: parent
                        visible: tile.selected
                        radius: Theme.metrics.cornerRadiusMedium
                        color: Theme.colors.accent
                    }
                    TodayTileBackground {
                        objectName: "todayFill"
                        anchors.fill: parent
                        visible: tile.today && !tile.selected
                    }
                }
                contentItem: Column {
                    spacing: Theme.metrics.space(1)
                    Text {
                        objectName: "weekday"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.weekday
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, tile.today ? Font.DemiBold : Font.Normal)
                        color: tile.selected ? Qt.rgba(Theme.colors.accentText.r, Theme.colors.accentText.g, Theme.colors.accentText.b, 0.8)
                            : tile.today ? Theme.colors.accent : Theme.colors.textSecondary
                    }
                    Text {
                        objectName: "dayNumber"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.dayNumber
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                        color: tile.selected ? Theme.colors.accentText : tile.today ? Theme.colors.accent : Theme.colors.textPrimary
                    }
                    Rectangle {
                        objectName: "dot"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 4
                        height: 4
                        radius: 2
                        opacity: tile.marked ? 1 : 0
                        color: tile.selected ? Theme.colors.accentText : Theme.colors.accent
                    }
                }
            }
        }
    }
}
