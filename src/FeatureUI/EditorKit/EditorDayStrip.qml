pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// A row of the 60 days from today to pick one from, paged by chevrons or a
// vertical wheel, with the host's trailing control at its end. It shows the
// day it is given (`selection`, invalid for none) and reports clicks: a day's
// start, or an invalid date when the selected tile is clicked again. The
// days are one Tab stop: Left and Right move the chosen day.
Item {
    id: root

    property date selection: new Date(NaN)
    // What the days choose, as assistive tools read the row.
    property string accessibleName: qsTr("Day")
    property real tileWidth: 52
    default property alias trailing: trailingSlot.data

    signal selected(date day)

    readonly property var look: EditorLooks.look(EditorLooks.DayStrip, 0, "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(3)
    implicitHeight: row.implicitHeight + 2 * Theme.metrics.space(3)

    MinuteClock { id: clock }

    EditorDayStripModel {
        id: model
        now: clock.now
        selection: root.selection
        tileWidth: root.tileWidth
        spacing: Theme.metrics.space(1)
        viewportWidth: scroller.width
        scrollOffset: scroller.contentX
        onScrollRequested: (offset, animated) => {
            if (animated && Theme.motion.enableMicroAnimations)
                Transaction.animate(Theme.motion.quick, () => scroller.contentX = offset);
            else
                scroller.contentX = offset;
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
        FocusRing {
            shown: scroller.activeFocus
            innerRadius: parent.radius
        }
    }

    component Chevron: PlainHandButton {
        id: chevron
        property int direction: 1
        readonly property var look: EditorLooks.look(EditorLooks.StripChevron, 0, "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
        enabled: direction < 0 ? model.canPageBack : model.canPageForward
        opacity: enabled ? (down ? 0.7 : 1) : 0.45 * 0.35
        Accessible.name: direction < 0 ? qsTr("Show earlier days") : qsTr("Show later days")
        ToolTip.visible: hovered
        ToolTip.text: direction < 0 ? qsTr("Earlier days") : qsTr("Later days")
        ToolTip.delay: 600
        onClicked: model.page(direction)
        containmentMask: ShapeMask {
            shape: ShapeMask.Circle
            width: chevron.width
            height: chevron.height
        }
        contentItem: Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            color: chevron.look.fill
            border.color: chevron.look.border
            border.width: chevron.look.borderWidth
            Symbol {
                anchors.centerIn: parent
                name: chevron.direction < 0 ? "chevron.left" : "chevron.right"
                pointSize: 10
                color: Theme.colors.textSecondary
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(3)
        spacing: Theme.metrics.space(2)

        Chevron { objectName: "pageBack"; direction: -1 }

        Flickable {
            id: scroller
            objectName: "dayScroller"
            Layout.fillWidth: true
            Layout.preferredHeight: tiles.implicitHeight
            implicitWidth: 7 * (root.tileWidth + model.spacing) - model.spacing
            contentWidth: model.contentWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            // The row and its chosen day: the tiles are no stops of their own.
            Accessible.name: model.selectedName.length > 0 ? qsTr("%1, %2").arg(root.accessibleName).arg(model.selectedName) : root.accessibleName
            Keys.onLeftPressed: root.selected(model.steppedDay(-1))
            Keys.onRightPressed: root.selected(model.steppedDay(1))
            Behavior on contentX {
                enabled: Transaction.active
                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
            }
            // Comes to rest on a tile's edge after a fling.
            onMovementEnded: {
                const pitch = root.tileWidth + model.spacing;
                contentX = Math.min(Math.max(0, Math.round(contentX / pitch) * pitch), Math.max(0, contentWidth - width));
            }

            // A vertical wheel (most mice) pages a tile's width per notch, settling on tile edges.
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const pitch = root.tileWidth + model.spacing;
                    const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x;
                    const steps = delta > 0 ? -1 : 1;
                    const target = Math.round(scroller.contentX / pitch) + steps;
                    scroller.contentX = Math.min(Math.max(0, target * pitch), Math.max(0, scroller.contentWidth - scroller.width));
                    event.accepted = true;
                }
            }

            Row {
                id: tiles
                spacing: model.spacing
                Repeater {
                    model: model.days
                    delegate: PlainHandButton {
                        id: tile
                        required property var modelData
                        required property int index
                        readonly property bool isSelected: modelData.isSelected
                        readonly property bool isToday: modelData.isToday
                        // The row is the Tab stop; its arrows move the day.
                        focusPolicy: Qt.NoFocus
                        Accessible.name: modelData.accessibleName
                        Accessible.description: isSelected ? qsTr("Removes the due date") : qsTr("Sets the due date")
                        Accessible.checkable: true
                        Accessible.checked: isSelected
                        Accessible.selectable: true
                        Accessible.selected: isSelected
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.tooltip
                        ToolTip.delay: 600
                        onClicked: {
                            const day = model.clickResult(index);
                            root.selected(day === undefined ? new Date(NaN) : day);
                        }
                        containmentMask: ShapeMask {
                            shape: ShapeMask.RoundedRectangle
                            width: tile.width
                            height: tile.height
                            radius: Theme.metrics.cornerRadiusMedium
                        }
                        contentItem: Item { // qmllint disable deferred-property-id
                            implicitWidth: root.tileWidth
                            implicitHeight: lines.implicitHeight + 2 * Theme.metrics.space(2)
                            Rectangle {
                                anchors.fill: parent
                                visible: tile.isSelected
                                radius: Theme.metrics.cornerRadiusMedium
                                color: Theme.colors.accent
                            }
                            TodayTileBackground {
                                anchors.fill: parent
                                visible: tile.isToday && !tile.isSelected
                            }
                            Column {
                                id: lines
                                anchors.centerIn: parent
                                spacing: 2
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tile.modelData.weekday
                                    textFormat: Text.PlainText
                                    font: Fonts.weighted(Theme.typography.caption, tile.isToday ? Font.DemiBold : Font.Medium)
                                    color: tile.isSelected ? Qt.rgba(Theme.colors.accentText.r, Theme.colors.accentText.g, Theme.colors.accentText.b, 0.8)
                                        : tile.isToday ? Theme.colors.accent : Theme.colors.textSecondary
                                }
                                TabularDigits {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tile.modelData.day
                                    fontFamily: Theme.typography.headline.family
                                    pixelSize: Theme.typography.headline.pixelSize > 0 ? Theme.typography.headline.pixelSize : Theme.typography.headline.pixelSize * 4 / 3
                                    fontWeight: Font.Bold
                                    color: tile.isSelected ? Theme.colors.accentText : tile.isToday ? Theme.colors.accent : Theme.colors.textPrimary
                                }
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tile.modelData.month
                                    textFormat: Text.PlainText
                                    font: Theme.typography.caption
                                    color: tile.isSelected ? Qt.rgba(Theme.colors.accentText.r, Theme.colors.accentText.g, Theme.colors.accentText.b, 0.8)
                                        : Theme.colors.textTertiary
                                }
                            }
                        }
                    }
                }
            }
        }

        Chevron { objectName: "pageForward"; direction: 1 }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Layout.topMargin: Theme.metrics.space(1)
            Layout.bottomMargin: Theme.metrics.space(1)
            color: Theme.colors.separator
            Accessible.ignored: true
        }
        Item {
            id: trailingSlot
            implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
            implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        }
    }
}
