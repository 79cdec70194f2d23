pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The event editor's hour strip: the day of the event's start as 25 hour
// columns, four across, with the event as a block (or an all-day bar), the
// now line, paging buttons and the host's accessory under the block. It
// never changes the event: every start and end a drag, click or step
// proposes goes out through changeProposed at once, and the host hands the
// dates back. Only the model's scrolls, a pan and the wheel move the
// scroller, so no flick fights the block.
Item {
    id: root

    property date start
    property date end
    property bool isAllDay: false
    property string title
    // The zone whose clock the hours follow; empty for the user's.
    property string timeZone: ""
    property color tint: Theme.colors.accent
    property color tintForeground: Theme.colors.accentText
    default property alias accessory: accessorySlot.data
    readonly property EventTimelineModel model: timeline

    signal changeProposed(date start, date end)
    signal tapBlock()

    readonly property real labelHeight: 26
    // One font for the 25 hour labels.
    readonly property font hourFont: Fonts.weighted(Theme.typography.caption, Font.Medium)
    readonly property real gridHeight: 132
    readonly property real blockHeight: 58
    readonly property real blockTop: 14

    implicitWidth: 480
    implicitHeight: labelHeight + gridHeight

    // Where a drag's press was, in scene x, read when the handler turns
    // active (before anything under it moves) and kept: the handler forgets
    // it later, and deltas in the block's own coordinates would skew as the
    // block follows the proposals.
    function scenePressX(handler: DragHandler): real {
        return handler.centroid.scenePressPosition.x;
    }

    function look(part: int, state: int, tint: color): var {
        return EventEditorLooks.look(part, state, tint, Theme.colors, Theme.isDark, Theme.metrics.borderWidth);
    }

    MinuteClock { id: clock }

    EventTimelineModel {
        id: timeline
        timeZone: root.timeZone
        start: root.start
        end: root.end
        isAllDay: root.isAllDay
        title: root.title
        now: clock.now
        viewportWidth: scroller.width
        scrollOffset: scroller.contentX
        onChangeProposed: (start, end) => root.changeProposed(start, end)
        onScrollRequested: (offset, animated) => {
            if (animated && Theme.motion.enableMicroAnimations)
                Transaction.animate(Theme.motion.quick, () => scroller.contentX = offset);
            else
                scroller.contentX = offset;
        }
    }

    Flickable {
        id: scroller
        objectName: "timelineScroller"
        anchors.fill: parent
        interactive: false
        contentWidth: timeline.contentWidth
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Behavior on contentX {
            enabled: Transaction.active
            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }

        // The wheel, vertical or horizontal, scrolls; the strip settles on
        // an hour once it rests.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const pixels = event.pixelDelta.x !== 0 || event.pixelDelta.y !== 0
                    ? (event.pixelDelta.x !== 0 ? event.pixelDelta.x : event.pixelDelta.y)
                    : (event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y) / 120 * timeline.hourWidth * 0.5;
                const limit = timeline.hourWidth * 21;
                scroller.contentX = Math.min(Math.max(0, scroller.contentX - pixels), limit);
                settleTimer.restart();
                event.accepted = true;
            }
        }
        Timer {
            id: settleTimer
            interval: 180
            onTriggered: timeline.settle()
        }

        Column {
            width: timeline.contentWidth

            // Labels for the five columns the viewport can show (it is four
            // wide), moved along as it scrolls, rather than all 25.
            Item {
                id: hourLabels
                objectName: "hourLabels"
                width: timeline.contentWidth
                height: root.labelHeight
                Accessible.ignored: true
                readonly property int firstHour: timeline.hourWidth > 0
                    ? Math.max(0, Math.min(timeline.hourTitles.length - 5, Math.floor(scroller.contentX / timeline.hourWidth))) : 0
                Repeater {
                    model: 5
                    // The text centred on whole pixels, as anchors place it.
                    delegate: Item {
                        id: hourCell
                        required property int index
                        readonly property int hour: hourLabels.firstHour + hourCell.index
                        x: hourCell.hour * timeline.hourWidth
                        width: timeline.hourWidth
                        height: root.labelHeight
                        Text {
                            anchors.centerIn: parent
                            text: hourCell.hour < timeline.hourTitles.length ? timeline.hourTitles[hourCell.hour] : ""
                            textFormat: Text.PlainText
                            font: root.hourFont
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }

            Item {
                id: gridArea
                objectName: "timelineGrid"
                width: timeline.contentWidth
                height: root.gridHeight
                clip: true

                Rectangle {
                    anchors.fill: parent
                    Accessible.ignored: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.look(EventEditorLooks.GridGradient, 0, "transparent").fill }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }

                Shape {
                    anchors.fill: parent
                    Accessible.ignored: true
                    readonly property real hour: timeline.hourWidth
                    ShapePath {
                        strokeWidth: 0.5
                        strokeColor: root.look(EventEditorLooks.GridQuarterLine, 0, "transparent").foreground
                        fillColor: "transparent"
                        PathMultiline {
                            paths: {
                                const lines = [];
                                for (let i = 0; i < 100; ++i) {
                                    if (i % 4 === 2)
                                        continue;
                                    const x = i * 0.25 * timeline.hourWidth;
                                    lines.push([Qt.point(x, 0), Qt.point(x, root.gridHeight)]);
                                }
                                return lines;
                            }
                        }
                    }
                    ShapePath {
                        strokeWidth: 1
                        strokeColor: root.look(EventEditorLooks.GridHourLine, 0, "transparent").foreground
                        fillColor: "transparent"
                        capStyle: ShapePath.FlatCap
                        joinStyle: ShapePath.MiterJoin
                        miterLimit: 10
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [4, 4]
                        PathMultiline {
                            paths: {
                                const lines = [];
                                for (let k = 0; k < 25; ++k) {
                                    const x = (k + 0.5) * timeline.hourWidth;
                                    lines.push([Qt.point(x, 0), Qt.point(x, root.gridHeight)]);
                                }
                                return lines;
                            }
                        }
                    }
                }

                // A moving press pans, a still one clicks; presses on the
                // block never reach here, its tap takes them.
                HoverHandler {
                    cursorShape: timeline.panning ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                }
                DragHandler {
                    id: pan
                    target: null
                    dragThreshold: 3
                    // Never from another handler: a press the block took stays the block's.
                    grabPermissions: PointerHandler.CanTakeOverFromItems
                    property real pressX: 0
                    property real lastDx: 0
                    onActiveChanged: {
                        if (active) {
                            pressX = root.scenePressX(this);
                            lastDx = centroid.scenePosition.x - pressX;
                            timeline.panMoved(lastDx);
                        } else {
                            // A cancelled grab ends as a release.
                            timeline.panEnded(lastDx);
                        }
                    }
                    onCentroidChanged: {
                        if (!active)
                            return;
                        lastDx = centroid.scenePosition.x - pressX;
                        timeline.panMoved(lastDx);
                    }
                }
                TapHandler {
                    objectName: "gridTap"
                    onTapped: point => timeline.clickGrid(point.position.x)
                }

                Item {
                    objectName: "nowLine"
                    visible: timeline.showsNow
                    x: timeline.nowX
                    width: 1.5
                    height: root.gridHeight
                    Accessible.ignored: true
                    Rectangle {
                        anchors.fill: parent
                        color: Theme.colors.nowIndicator
                    }
                    Rectangle {
                        width: 7
                        height: 7
                        radius: 3.5
                        x: (parent.width - width) / 2
                        y: -2
                        color: Theme.colors.nowIndicator
                    }
                }

                Item {
                    id: block
                    objectName: "timelineBlock"
                    visible: !root.isAllDay
                    x: timeline.blockX
                    y: root.blockTop
                    width: timeline.blockWidth
                    height: root.blockHeight

                    readonly property bool hovered: blockHover.hovered
                    // Empty while hidden: a title keystroke then lays out no
                    // text here (the all-day bar shows it instead).
                    readonly property string shownTitle: root.isAllDay ? "" : timeline.displayTitle
                    readonly property string label: root.isAllDay ? "" : timeline.accessibleLabel
                    readonly property var look: root.look(EventEditorLooks.TimelineBlock,
                        (hovered ? EventEditorLooks.Hovered : 0) | (timeline.dragging ? EventEditorLooks.Selected : 0), root.tint)
                    // Measured once per change of their text: a metrics' advance
                    // is measured again on every read.
                    readonly property real titleAdvance: titleMetrics.advanceWidth
                    readonly property real rangeAdvance: rangeWidth.advanceWidth
                    readonly property real compactAdvance: compactWidth.advanceWidth
                    readonly property string shownTime: fits(rangeAdvance) ? timeline.timeRange
                        : fits(compactAdvance) ? timeline.compactTimeRange : timeline.startTime

                    // The first label whose ideal width fits the block, else the last.
                    function fits(timeWidth: real): bool {
                        return Math.max(block.titleAdvance, timeWidth) + 24 <= block.width;
                    }

                    containmentMask: ShapeMask {
                        shape: ShapeMask.RoundedRectangle
                        width: block.width
                        height: block.height
                        radius: 10
                    }

                    Accessible.role: Accessible.Button
                    Accessible.name: block.label
                    Accessible.description: qsTr("Drag to move. Click to edit the start and end times.")
                    Accessible.onPressAction: root.tapBlock()
                    Accessible.onIncreaseAction: timeline.adjust(1)
                    Accessible.onDecreaseAction: timeline.adjust(-1)
                    ToolTip.visible: blockHover.hovered && !timeline.dragging
                    ToolTip.text: block.label
                    ToolTip.delay: 800

                    ShadowRect {
                        anchors.fill: parent
                        radius: 10
                        color: block.look.shadow
                        blur: timeline.dragging ? 14 : 8
                        offsetY: 4
                    }
                    Rectangle {
                        objectName: "blockFill"
                        anchors.fill: parent
                        radius: 10
                        color: block.look.fill
                    }
                    TextMetrics {
                        id: titleMetrics
                        font: title.font
                        text: block.shownTitle
                    }
                    // Plain text, not tabular cells: a drag changes the time
                    // every step, and Qt 6.4 has no font feature for
                    // tabular digits that would keep it cheap.
                    TextMetrics {
                        id: rangeWidth
                        font: time.font
                        text: timeline.timeRange
                    }
                    TextMetrics {
                        id: compactWidth
                        font: time.font
                        text: timeline.compactTimeRange
                    }
                    Item {
                        anchors.fill: parent
                        clip: true
                        Column {
                            objectName: "blockLabel"
                            x: 12
                            width: parent.width - 24
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                id: title
                                width: parent.width
                                text: block.shownTitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                                color: root.tintForeground
                            }
                            Text {
                                id: time
                                objectName: "blockTime"
                                text: block.shownTime
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                                color: root.tintForeground
                                opacity: 0.9
                            }
                        }
                    }

                    HoverHandler {
                        id: blockHover
                    }
                    // Its press is the block's alone, so a block click never
                    // also clicks the grid; the move may take it over.
                    TapHandler {
                        objectName: "blockTap"
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: root.tapBlock()
                    }
                    // It takes over from the block's tap; nothing takes a drag
                    // from it. A press on a handle's part inside the block
                    // resizes (the end handle lies over the start handle).
                    DragHandler {
                        objectName: "blockDrag"
                        target: null
                        dragThreshold: 2
                        grabPermissions: PointerHandler.CanTakeOverFromItems | PointerHandler.CanTakeOverFromHandlersOfDifferentType
                        property real pressX: 0
                        property int kind: EventTimelineModel.Move
                        onActiveChanged: {
                            if (active) {
                                pressX = root.scenePressX(this);
                                const x = block.mapFromItem(null, pressX, centroid.scenePosition.y).x;
                                kind = timeline.showsEndHandle && x >= block.width - 18 ? EventTimelineModel.End
                                    : timeline.showsStartHandle && x < 18 ? EventTimelineModel.Start : EventTimelineModel.Move;
                                timeline.dragMoved(kind, centroid.scenePosition.x - pressX);
                            } else {
                                timeline.dragEnded();
                            }
                        }
                        onCentroidChanged: {
                            if (active)
                                timeline.dragMoved(kind, centroid.scenePosition.x - pressX);
                        }
                    }

                    Handle {
                        objectName: "startHandle"
                        kind: EventTimelineModel.Start
                        visible: timeline.showsStartHandle
                        x: -8
                    }
                    Handle {
                        objectName: "endHandle"
                        kind: EventTimelineModel.End
                        visible: timeline.showsEndHandle
                        x: block.width - width + 8
                    }
                }

                // Its content is made the first time the draft is all-day, then
                // kept and only hidden.
                FirstUseSlot {
                    objectName: "allDayBar"
                    visible: root.isAllDay
                    x: timeline.allDayX
                    y: root.blockTop
                    width: timeline.allDayWidth
                    height: root.blockHeight
                    component: Item {
                        id: allDayBody
                        anchors.fill: parent
                        // Empty while hidden, as the block's.
                        readonly property string shownTitle: root.isAllDay ? timeline.displayTitle : ""
                        containmentMask: ShapeMask {
                            shape: ShapeMask.RoundedRectangle
                            width: allDayBody.width
                            height: allDayBody.height
                            radius: 10
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: allDayBody.shownTitle + ", " + qsTr("All day")
                        Accessible.onPressAction: root.tapBlock()

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: root.tint
                        }
                        Row {
                            x: 14
                            width: parent.width - 28
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.metrics.space(2)
                            clip: true
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "sun.max.fill"
                                pointSize: 15
                                color: root.tintForeground
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: allDayBody.shownTitle
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                                color: root.tintForeground
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("All day")
                                textFormat: Text.PlainText
                                font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                                color: root.tintForeground
                                opacity: 0.9
                            }
                        }
                        TapHandler {
                            gesturePolicy: TapHandler.ReleaseWithinBounds
                            onTapped: root.tapBlock()
                        }
                    }
                }

                Item {
                    id: accessorySlot
                    objectName: "timelineAccessory"
                    readonly property Item shown: children.length > 0 ? children[0] : null
                    width: shown ? shown.implicitWidth : 0
                    height: shown ? shown.implicitHeight : 0
                    x: timeline.accessoryX - width / 2
                    y: root.blockTop + root.blockHeight + 26 - height / 2
                }
            }
        }
    }

    component Handle: Item {
        id: handle
        property int kind: EventTimelineModel.Start
        width: 26
        height: root.blockHeight
        Accessible.ignored: true
        ShadowRect {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: 16
            height: 16
            shape: ShadowRect.Circle
            blur: 2
            color: Qt.rgba(0, 0, 0, 0.18)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: root.tintForeground
            border.color: root.tint
            border.width: 2.5
        }
        HoverHandler {
            cursorShape: Qt.SizeHorCursor
        }
        // The part outside the block is the handle's alone; neither drag
        // takes the other's grab.
        DragHandler {
            target: null
            dragThreshold: 2
            grabPermissions: PointerHandler.CanTakeOverFromItems | PointerHandler.CanTakeOverFromHandlersOfDifferentType
            property real pressX: 0
            onActiveChanged: {
                if (active) {
                    pressX = root.scenePressX(this);
                    timeline.dragMoved(handle.kind, centroid.scenePosition.x - pressX);
                } else {
                    timeline.dragEnded();
                }
            }
            onCentroidChanged: {
                if (active)
                    timeline.dragMoved(handle.kind, centroid.scenePosition.x - pressX);
            }
        }
    }

    component PageButton: PlainHandButton {
        id: pageButton
        property int direction: 1
        readonly property var look: root.look(EventEditorLooks.PageButton, 0, "transparent")
        y: 2
        enabled: direction < 0 ? timeline.canPageEarlier : timeline.canPageLater
        opacity: enabled ? (down ? 0.7 : 1) : 0.45 * 0.35
        Accessible.name: direction < 0 ? qsTr("Show earlier hours") : qsTr("Show later hours")
        ToolTip.visible: hovered
        ToolTip.text: direction < 0 ? qsTr("Earlier hours") : qsTr("Later hours")
        ToolTip.delay: 600
        onClicked: timeline.page(direction)
        containmentMask: ShapeMask {
            shape: ShapeMask.Circle
            width: pageButton.width
            height: pageButton.height
        }
        contentItem: Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            color: pageButton.look.fill
            border.color: pageButton.look.border
            border.width: pageButton.look.borderWidth
            Symbol {
                anchors.centerIn: parent
                name: pageButton.direction < 0 ? "chevron.left" : "chevron.right"
                pointSize: 10
                color: Theme.colors.textSecondary
            }
        }
    }

    PageButton {
        objectName: "pageEarlier"
        direction: -1
        x: 0
    }
    PageButton {
        objectName: "pageLater"
        direction: 1
        x: root.width - width
    }
}
