pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Home
import Vantle.Theming

// The strip of day tiles: each tile shows its short weekday over its day
// number; the selected day is filled with the accent, today has the today
// tile. The strip starts with the selected tile at its centre, glides to a
// newly selected day (quick, or a jump with micro-animations off), and
// reports the day at its centre whenever that changes. A click only reports
// the tile's day: the selection follows `selectedIndex`, which the host sets.
// The strip is one Tab stop: Left and Right (Home and End) select the day
// before or after (the first or last), the selected tile shows the ring.
Item {
    id: root

    // The tiles keyed by day (HomePageModel.days).
    property var days: null
    property int selectedIndex: -1
    property real tileWidth: 52
    // What names a tile on hover and to assistive technologies, asked when
    // the tile is made: an object with dayTooltip(day) and dayAccessibleLabel(day).
    property var labels: null
    signal select(date day)
    signal scrollDay(date day)

    property bool positioned: false
    // While the strip moves itself to measure or place a tile, nothing is reported.
    property bool placing: false

    implicitWidth: 120
    implicitHeight: root.tileHeight
    // Both lines at their line height, the gap between them and the inset above and below.
    readonly property real tileHeight: Math.ceil(captionMetrics.height + headlineMetrics.height) + Theme.metrics.space(1)
        + 2 * Theme.metrics.space(2)

    FontMetrics {
        id: captionMetrics
        font: Theme.typography.caption
    }
    FontMetrics {
        id: headlineMetrics
        font: Theme.typography.headline
    }

    // The days reported at the centre and shown selected, and the tiles' days.
    HomeDayStripState {
        id: dayState
        days: root.days
    }

    // The strip's outer 6 % at each end fade out. Each tile is drawn at the
    // fade's strength at its centre, which follows it as the strip scrolls:
    // no layer (an offscreen pass each frame) and no program of our own.
    readonly property real fadeShare: 0.06
    function edgeOpacity(centre) {
        const reach = list.width * root.fadeShare;
        if (reach <= 0)
            return 1;
        return Math.max(0, Math.min(1, centre / reach, (list.width - centre) / reach));
    }

    function centreTarget(index) {
        root.placing = true;
        const saved = list.contentX;
        list.positionViewAtIndex(index, ListView.Center);
        const target = list.contentX;
        list.contentX = saved;
        root.placing = false;
        return target;
    }

    function reportCentre() {
        if (root.placing)
            return;
        const day = dayState.newCentreDay(list.indexAt(list.contentX + list.width / 2, list.height / 2));
        if (day)
            root.scrollDay(day);
    }

    function positionFirst() {
        if (root.positioned || root.selectedIndex < 0 || list.count === 0 || list.width <= 0)
            return;
        root.placeAt(root.selectedIndex);
        root.positioned = true;
        dayState.placedAt(root.selectedIndex);
        root.reportCentre();
    }
    // The tile at `index` centred at once, with nothing reported meanwhile.
    function placeAt(index: int) {
        root.placing = true;
        list.positionViewAtIndex(index, ListView.Center);
        list.forceLayout();
        root.placing = false;
    }

    function follow() {
        if (!root.positioned)
            root.positionFirst();
        else if (root.selectedIndex >= 0)
            root.moveTo(root.selectedIndex);
    }
    function moveTo(index: int) {
        list.forceLayout();
        const target = root.centreTarget(index);
        if (dayState.moveToSelected(index, target, list.contentX))
            root.glideTo(target);
    }
    function glideTo(target: real) {
        glide.stop();
        glide.to = target;
        glide.duration = Motion.duration(Theme.motion.quick);
        if (Theme.motion.enableMicroAnimations)
            glide.start();
        else
            list.contentX = target;
    }

    onSelectedIndexChanged: {
        root.followSelection();
        Qt.callLater(root.follow); // qmllint disable type
    }
    // The list's current item is the selected tile, which holds the keys while the strip has them.
    function followSelection() {
        if (list.currentIndex !== root.selectedIndex)
            list.currentIndex = root.selectedIndex;
    }

    // Selects the day at `index` (by the keys), kept within the strip.
    function step(index: int) {
        const day = dayState.dayWithin(index);
        if (day)
            root.select(day);
    }
    onWidthChanged: Qt.callLater(root.positionFirst) // qmllint disable type

    ListView {
        id: list
        objectName: "dayList"
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: Theme.metrics.space(1)
        boundsBehavior: Flickable.StopAtBounds
        model: root.days
        clip: true
        reuseItems: true
        onCountChanged: {
            Qt.callLater(root.positionFirst); // qmllint disable type
            Qt.callLater(root.followSelection); // qmllint disable type
        }
        onContentXChanged: if (root.positioned) root.reportCentre()

        activeFocusOnTab: true
        // The arrows move the selection, and the list's current item follows
        // it: the list hands its keys to that tile, so the day a screen reader
        // reads as focused is the selected one, not the strip's first.
        keyNavigationEnabled: false
        // The list moves its current item itself as days come and go (the
        // strip reaches a year further): it follows the selection again.
        onCurrentIndexChanged: if (currentIndex !== root.selectedIndex) Qt.callLater(root.followSelection) // qmllint disable type

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Days")
        Keys.onLeftPressed: root.step(root.selectedIndex - 1)
        Keys.onRightPressed: root.step(root.selectedIndex + 1)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home)
                root.step(0);
            else if (event.key === Qt.Key_End)
                root.step(list.count - 1);
            else
                return;
            event.accepted = true;
        }

        NumberAnimation {
            id: glide
            target: list
            property: "contentX"
            easing.type: Easing.OutCubic
        }

        delegate: PlainHandButton {
            id: tile

            required property int index
            required property var day
            required property string weekday
            required property string number
            required property bool isToday
            readonly property bool isSelected: tile.index === root.selectedIndex
            // On the background and the content: the button's own opacity dims it when pressed.
            readonly property real edgeOpacity: root.edgeOpacity(tile.x - list.contentX + tile.width / 2)

            objectName: "dayTile"
            // The strip is the Tab stop; its arrows move the day.
            focusPolicy: Qt.NoFocus
            width: root.tileWidth
            height: list.height
            hoverEnabled: true
            containmentMask: ShapeMask {
                shape: ShapeMask.RoundedRectangle
                width: tile.width
                height: tile.height
                radius: Theme.metrics.cornerRadiusMedium
            }
            // The date is formatted for the hovered tile alone; the tip
            // shows once it holds it, whichever of the two follows the hover first.
            ToolTip.text: tile.hovered && root.labels ? root.labels.dayTooltip(tile.day) : ""
            ToolTip.visible: tile.hovered && tile.ToolTip.text !== ""
            ToolTip.delay: 600
            // One day of many: checkable, and checked while chosen, so the
            // selected day is read as such.
            Accessible.role: Accessible.Button
            Accessible.name: root.labels ? root.labels.dayAccessibleLabel(tile.day) : ""
            Accessible.checkable: true
            Accessible.checked: tile.isSelected
            Accessible.selectable: true
            Accessible.selected: tile.isSelected
            // Over AT-SPI a templated button's checked state is not read out:
            // the selected day and today say so.
            Accessible.description: tile.isToday && tile.isSelected ? qsTr("Today, selected")
                : (tile.isToday ? qsTr("Today") : (tile.isSelected ? qsTr("Selected") : ""))
            onClicked: root.select(tile.day)

            FocusRing {
                shown: tile.isSelected && list.activeFocus
                innerRadius: Theme.metrics.cornerRadiusMedium
            }

            background: Item {
                opacity: tile.edgeOpacity
                TodayTileBackground {
                    anchors.fill: parent
                    visible: tile.isToday && !tile.isSelected
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: tile.isSelected ? Theme.colors.accent : "transparent"
                }
            }

            contentItem: Item {
                opacity: tile.edgeOpacity
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.metrics.space(1)

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.weekday
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, tile.isToday ? Font.DemiBold : Font.Normal)
                        color: tile.isSelected ? Qt.rgba(Theme.colors.accentText.r, Theme.colors.accentText.g, Theme.colors.accentText.b, 0.8)
                            : (tile.isToday ? Theme.colors.accent : Theme.colors.textSecondary)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.number
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.headline, tile.isToday ? Font.Bold : Font.DemiBold)
                        color: tile.isSelected ? Theme.colors.accentText : (tile.isToday ? Theme.colors.accent : Theme.colors.textPrimary)
                    }
                }
            }
        }
    }
}
