pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Agenda
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// The week mode of the calendar page: day titles, the all-day lanes with
// their resize handle, and a 24-hour timeline (wheel and scroll bar only)
// with the hour gutter, working-hours tint, hour lines, the timed blocks
// and today's now line. Every drag step hands the pointer to WeekViewModel
// with the section frames measured at that moment.
Item {
    id: root

    property CalendarPageModel page: null
    readonly property WeekViewModel week: WeekViewModel {
        page: root.page
        hourHeight: root.hourHeight
        dayWidth: root.dayWidth
        laneWidth: root.dayWidth * Math.max(1, root.week.dayCount)
        viewTop: timeline.contentY
        viewHeight: timeline.height
        cursorBlock: blocksCursor.current
        space1: Theme.metrics.space(1)
        space3: Theme.metrics.space(3)
        capsuleHeight: barProbe.implicitHeight
        soundVolume: Theme.sounds.volume
        quickAnimation: Theme.motion.quick
        expandAnimation: Theme.motion.expand
    }

    readonly property real hourHeight: Theme.metrics.rowHeight * 2.5
    // At least the spacing scale's gutter; wide enough that neither an hour
    // label nor the now line's time label (which stands over it) is cut.
    readonly property real gutterWidth: Math.max(Theme.metrics.space(7) + Theme.metrics.space(1), hourProbe.implicitWidth + Theme.metrics.space(2) + root.space)
    readonly property real dayWidth: Math.max(0, (root.width - root.gutterWidth) / Math.max(1, root.week.dayCount))
    readonly property real space: Theme.metrics.space(1)
    readonly property var preview: root.week.preview
    // The platform's double-click interval (a click on empty time waits for it).
    readonly property int doubleClickInterval: Application.styleHints.mouseDoubleClickInterval
    // A drag under way: the key of the block or bar it moves. Drags measure
    // from the press point: a handler's own translation starts where its
    // threshold was crossed, which would lose the first few pixels.
    property string dragKey
    // Set once the timeline is at its opening hour: the blocks are made for
    // that viewport, not first for midnight's.
    property bool opened: false

    // Scene positions into the week view's coordinates (the dragged item itself moves).
    function toWeek(scenePoint: point): point {
        return root.mapFromItem(null, scenePoint.x, scenePoint.y);
    }
    // The sections a drag step measures itself against, read at each step so
    // scrolling and relayout never need reporting.
    function measureFrames() {
        root.week.setSectionFrames(sections.frame("allDay"), sections.frame("gridViewport"), sections.frame("gridColumns"));
    }
    function scrollToStart() {
        timeline.contentY = Math.max(0, Math.min(gutter.openingY(root.week.workStartHour), timeline.contentHeight - timeline.height));
    }
    function cancelDrag() {
        if (root.dragKey.length === 0)
            return;
        root.dragKey = "";
        root.week.cancelDrag();
    }
    // A handler lets go of its point when the button is released, and also
    // when another window takes the focus (before the window reports that
    // it is no longer active): only a release in the active window drops.
    function endDrag(key: string) {
        if (root.dragKey !== key)
            return;
        if (!root.Window.window || !root.Window.window.active) {
            root.cancelDrag();
            return;
        }
        root.dragKey = "";
        root.week.finishDrag(key);
    }

    DragFrameRegistry {
        id: sections
    }

    Component.onCompleted: {
        sections.root = root;
        sections.setItem("allDay", laneArea);
        sections.setItem("gridViewport", timeline);
        sections.setItem("gridColumns", columnsArea);
        root.scrollToStart();
        root.opened = true;
    }
    onHeightChanged: if (timeline.contentY === 0) root.scrollToStart()
    Connections {
        target: root.page ? root.page.model : null
        function onLastRangeChanged() {
            root.scrollToStart();
        }
    }

    Text {
        id: hourProbe
        visible: false
        text: "12:00 PM"
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
    }

    // Measures one bar's height (the row height) from the bar's own font and padding.
    Text {
        id: barProbe
        visible: false
        text: " "
        font: Theme.typography.bodyEmphasized
        topPadding: root.space
        bottomPadding: root.space
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Row {
            id: header
            objectName: "weekHeader"
            spacing: 0
            Item {
                width: root.gutterWidth
                height: 1
            }
            Repeater {
                model: root.week.header
                delegate: Item {
                    id: title
                    required property string weekday
                    required property int dayNumber
                    required property bool isToday
                    required property string accessibleName
                    objectName: title.isToday ? "todayTitle" : "dayTitle"
                    width: root.dayWidth
                    height: titleColumn.implicitHeight + 4 * root.space
                    Accessible.role: Accessible.StaticText
                    Accessible.name: title.accessibleName

                    TodayTileBackground {
                        visible: title.isToday
                        anchors.fill: parent
                        anchors.margins: root.space
                    }
                    Column {
                        id: titleColumn
                        anchors.centerIn: parent
                        spacing: Theme.metrics.space(0)
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: title.weekday
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.caption, title.isToday ? Font.DemiBold : Font.Normal)
                            color: title.isToday ? Theme.colors.accent : Theme.colors.textSecondary
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: title.dayNumber
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.headline, title.isToday ? Font.Bold : Font.DemiBold)
                            color: title.isToday ? Theme.colors.accent : Theme.colors.textPrimary
                        }
                    }
                }
            }
        }

        // The all-day band: a whole number of rows, 1 to 5, resized by its bottom edge.
        Item {
            id: band
            objectName: "allDayBand"
            z: 1
            width: parent.width
            height: root.week.bandHeight(bandHandle.dragging, bandHandle.dragHeight, lanes.height)
            Behavior on height {
                enabled: !bandHandle.dragging && !Theme.motion.reduceMotion && Theme.motion.enableMicroAnimations
                NumberAnimation {
                    duration: Motion.duration(Theme.motion.quick)
                    easing: Motion.easing(Theme.motion.quick)
                }
            }

            Text {
                objectName: "allDayLabel"
                x: root.gutterWidth - Theme.metrics.space(2) - implicitWidth
                y: 2 * root.space
                text: qsTr("All Day")
                textFormat: Text.PlainText
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }

            Flickable {
                id: laneArea
                objectName: "allDayLanes"
                x: root.gutterWidth
                width: parent.width - root.gutterWidth
                height: parent.height
                contentWidth: width
                contentHeight: lanes.height + 2 * root.space
                boundsBehavior: Flickable.StopAtBounds
                interactive: false
                clip: true
                ScrollBar.vertical: ScrollBar {
                    policy: laneArea.contentHeight > laneArea.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                }
                WheelHandler {
                    onWheel: event => {
                        laneArea.contentY = Math.max(0, Math.min(laneArea.contentHeight - laneArea.height, laneArea.contentY - event.angleDelta.y / 4));
                    }
                }

                Item {
                    id: lanes
                    objectName: "allDayEvents"
                    y: root.space
                    width: laneArea.width
                    height: root.week.laneRowCount > 0
                        ? root.week.laneRowCount * (barProbe.implicitHeight + root.space) - root.space : barProbe.implicitHeight
                    // The week's all-day events are one Tab stop, as its
                    // timed events are: the arrows go from bar to bar, Return
                    // (or Space) shows the event's details.
                    activeFocusOnTab: bars.count > 0
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("All-day events")

                    RowCursor {
                        id: barsCursor
                        view: lanes
                        count: bars.count
                    }

                    Repeater {
                        id: bars
                        model: root.week.bars
                        delegate: Rectangle {
                            id: bar
                            required property int index
                            required property string key
                            required property int row
                            required property real barX
                            required property real barWidth
                            required property var look
                            required property bool birthdayToday
                            required property real shift
                            required property bool moving
                            required property bool converting
                            required property bool landed

                            objectName: "allDayBar"
                            z: bar.moving ? 1 : 0
                            x: bar.barX + bar.shift
                            y: bar.row * (barProbe.implicitHeight + root.space)
                            width: bar.barWidth
                            height: barProbe.implicitHeight
                            radius: Theme.metrics.cornerRadiusMedium
                            readonly property color tint: bar.look.tint === "" ? Theme.colors.accent : bar.look.tint
                            color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, bar.tint.a * Theme.colors.eventFillOpacity)
                            opacity: bar.converting ? 0.35 : 1
                            // An event the band's keys reach, read by its title and days.
                            Accessible.role: Accessible.Button
                            Accessible.name: bar.look.accessibleName
                            Accessible.focusable: true
                            RowCursor.cursor: barsCursor
                            RowCursor.index: bar.index
                            RowCursor.onOpened: root.week.clickEvent(bar.key)
                            RowCursor.onToggled: root.week.clickEvent(bar.key)
                            FocusRing {
                                shown: bar.RowCursor.showsRing
                                innerRadius: Theme.metrics.cornerRadiusMedium
                            }
                            Behavior on x {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }

                            Row {
                                x: Theme.metrics.space(2)
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 2 * Theme.metrics.space(2)
                                spacing: root.space
                                Symbol {
                                    id: barGlyph
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Theme.metrics.iconSize * 0.7
                                    height: width
                                    name: bar.look.glyphSymbol
                                    pointSize: Theme.metrics.iconSize * 0.7
                                    color: Theme.palette.color(bar.look.glyphHue)
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.max(0, parent.width - barGlyph.width - root.space - (todayChip.visible ? todayChip.width + Theme.metrics.space(2) : 0))
                                    text: bar.look.title
                                    textFormat: Text.PlainText
                                    font: Theme.typography.bodyEmphasized
                                    color: Theme.colors.textPrimary
                                    elide: Text.ElideRight
                                }
                            }
                            TagChip {
                                id: todayChip
                                objectName: "todayChip"
                                visible: bar.birthdayToday
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.metrics.space(2)
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Today!")
                                hue: "red"
                            }

                            HoverHandler {
                                cursorShape: bar.moving ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                            }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: (point, button) => {
                                    if (tapCount === 1)
                                        root.week.clickEvent(bar.key);
                                }
                                onDoubleTapped: root.week.doubleClickEvent(bar.key)
                            }
                            DragHandler {
                                target: null
                                dragThreshold: 4
                                onActiveChanged: {
                                    if (active) {
                                        root.dragKey = bar.key;
                                    } else {
                                        root.endDrag(bar.key);
                                    }
                                }
                                onCentroidChanged: {
                                    if (!active || root.dragKey !== bar.key)
                                        return;
                                    root.measureFrames();
                                    const start = root.toWeek(centroid.scenePressPosition);
                                    const at = root.toWeek(centroid.scenePosition);
                                    root.week.moveBar(bar.key, start.x, start.y, at.x, at.y, (centroid.modifiers & Qt.ControlModifier) !== 0);
                                }
                                onCanceled: root.cancelDrag()
                            }
                        }
                    }
                }
            }

            // The resize strip straddles the band's bottom edge.
            AllDayLaneResizeHandle {
                id: bandHandle
                objectName: "allDayResizeHandle"
                z: 2
                laneHeight: band.height
                help: qsTr("Drag to resize All Day (1–5 rows)")
                onEnded: root.week.finishBandResize(bandHandle.dragHeight)
            }
        }

        Rectangle {
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.colors.separator
        }

        Flickable {
            id: timeline
            objectName: "weekTimeline"
            width: parent.width
            height: Math.max(0, root.height - header.height - band.height - Theme.metrics.borderWidth)
            contentWidth: width
            contentHeight: 24 * root.hourHeight
            boundsBehavior: Flickable.StopAtBounds
            // The timeline scrolls by wheel and bar only: a press on it starts a drag or a click.
            interactive: false
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }
            WheelHandler {
                onWheel: event => {
                    timeline.contentY = Math.max(0, Math.min(timeline.contentHeight - timeline.height, timeline.contentY - event.angleDelta.y / 2));
                }
            }

            Item {
                width: timeline.width
                height: timeline.contentHeight

                // The hour gutter: each label straddles its hour line.
                CalendarHourGutter {
                    id: gutter
                    width: root.gutterWidth
                    labels: root.week.hourLabels
                    hourHeight: root.hourHeight
                    showsMidnight: false
                }

                Item {
                    id: columnsArea
                    objectName: "weekColumns"
                    x: root.gutterWidth
                    width: parent.width - root.gutterWidth
                    height: parent.height
                    // The week's timed events are one Tab stop: the arrows go
                    // from event to event, Return shows the event's details.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Events")

                    // Through every block of the week, made or not: the one
                    // the keys reach is made as they reach it.
                    RowCursor {
                        id: blocksCursor
                        view: columnsArea
                        count: root.week.blockCount
                    }

                    // Outside the working hours, tinted; hour lines at each hour's top.
                    CalendarHourRules {
                        width: columnsArea.width
                        hourHeight: root.hourHeight
                        workStartHour: root.week.workStartHour
                        workEndHour: root.week.workEndHour
                    }
                    Repeater {
                        model: Math.max(0, root.week.dayCount - 1)
                        delegate: Rectangle {
                            required property int index
                            x: (index + 1) * root.dayWidth
                            width: Theme.metrics.borderWidth
                            height: columnsArea.height
                            color: Theme.colors.separator
                        }
                    }

                    // Empty time: a click clears the selection, a double click proposes an event there.
                    Timer {
                        id: emptyClick
                        interval: root.doubleClickInterval
                        onTriggered: root.week.clickEmpty()
                    }
                    TapHandler {
                        onTapped: (point, button) => {
                            if (tapCount === 1)
                                emptyClick.restart();
                        }
                        onDoubleTapped: point => {
                            emptyClick.stop();
                            root.week.doubleClickEmpty(Math.floor(point.position.x / Math.max(1, root.dayWidth)), point.position.y);
                        }
                    }

                    Repeater {
                        id: weekBlocks
                        objectName: "weekBlocks"
                        model: root.opened ? root.week.blocks : null
                        delegate: EventBlockView {
                            id: block
                            required property string key
                            required property int column
                            required property int dayIndex
                            required property real centerX
                            required property real blockTop
                            required property real blockWidth
                            required property real blockHeight
                            required look
                            required property bool selected
                            required property bool handles
                            required property int stack
                            required property bool moving
                            required property bool converting
                            required property string storageKey

                            objectName: "weekBlock"
                            timeline: true
                            isSelected: block.selected
                            // An event the grid's keys reach, which shows its details.
                            Accessible.role: Accessible.Button
                            Accessible.focusable: true
                            RowCursor.cursor: blocksCursor
                            RowCursor.index: (root.week.blockIndexOffsets[block.column] ?? 0) + block.dayIndex
                            RowCursor.onOpened: root.week.clickEvent(block.key)
                            RowCursor.onToggled: root.week.clickEvent(block.key)
                            FocusRing {
                                shown: block.RowCursor.showsRing
                            }
                            // Blocks lie side by side: one that is raised (selected,
                            // dragged) or shows its grips draws all of itself over the rest.
                            contentLayer: block.stack === 0 && !block.handles ? blockContents : null
                            x: block.centerX - block.blockWidth / 2
                            y: block.blockTop
                            width: block.blockWidth
                            height: block.blockHeight
                            z: block.stack
                            opacity: block.converting ? 0.35 : 1
                            Behavior on x {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                            Behavior on y {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }
                            Behavior on height {
                                enabled: Transaction.active
                                NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
                            }

                            ShadowRect {
                                z: -1
                                anchors.fill: parent
                                visible: block.moving
                                radius: Theme.metrics.cornerRadiusSmall
                                color: Qt.rgba(0, 0, 0, 0.25)
                                blur: 8
                                offsetY: 3
                            }
                            // The fill is translucent: under a lifted block the shadow
                            // would grey it, so the block keeps the page behind it.
                            Rectangle {
                                z: -1
                                anchors.fill: parent
                                visible: block.moving
                                radius: Theme.metrics.cornerRadiusSmall
                                color: Theme.colors.background
                            }

                            // The resize strips keep no hover of their own: over one
                            // (as tall as CalendarResizeGrip's), the block gives its cursor.
                            readonly property real gripHeight: Math.min(block.height / 3, Theme.metrics.space(2))
                            HoverHandler {
                                id: blockHover
                                cursorShape: block.moving ? Qt.ClosedHandCursor
                                    : (blockHover.point.position.y < block.gripHeight || blockHover.point.position.y >= block.height - block.gripHeight) ? Qt.SizeVerCursor
                                    : Qt.OpenHandCursor
                                onHoveredChanged: root.week.hoverEvent(block.key, hovered)
                            }
                            // A step to another week can give this block another event:
                            // under the pointer, that one is hovered (once the rows are in).
                            onStorageKeyChanged: {
                                if (blockHover.hovered)
                                    root.week.hoverAfterStep(block.key);
                            }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: (point, button) => {
                                    if (tapCount === 1)
                                        root.week.clickEvent(block.key);
                                }
                                onDoubleTapped: root.week.doubleClickEvent(block.key)
                            }
                            DragHandler {
                                target: null
                                dragThreshold: 4
                                onActiveChanged: {
                                    if (active) {
                                        root.dragKey = block.key;
                                    } else {
                                        root.endDrag(block.key);
                                    }
                                }
                                onCentroidChanged: {
                                    if (!active || root.dragKey !== block.key)
                                        return;
                                    root.measureFrames();
                                    const at = root.toWeek(centroid.scenePosition);
                                    const from = root.toWeek(centroid.scenePressPosition);
                                    root.week.moveBlock(block.key, at.x - from.x, at.y - from.y, at.x, at.y, (centroid.modifiers & Qt.ControlModifier) !== 0);
                                }
                                onCanceled: root.cancelDrag()
                            }

                            Repeater {
                                model: 2
                                delegate: CalendarResizeGrip {
                                    id: grip
                                    required property int index
                                    topEdge: grip.index === 0
                                    ownsHover: false
                                    width: block.width
                                    blockHeight: block.height
                                    shown: block.handles
                                    onStarted: root.dragKey = block.key
                                    onEnded: root.endDrag(block.key)
                                    onMoved: (at, from) => {
                                        if (root.dragKey === block.key)
                                            root.week.resizeBlock(block.key, grip.topEdge, at.y - from.y);
                                    }
                                    onCanceled: root.cancelDrag()
                                }
                            }
                        }
                    }

                    // The blocks' symbols and texts, over every block's fills (see EventBlockView).
                    Item {
                        id: blockContents
                        z: 0.5
                        width: columnsArea.width
                        height: columnsArea.height
                    }

                    // Today's now line, on the minute; its time label shows only when today is the first day.
                    CalendarNowLine {
                        objectName: "nowLine"
                        visible: root.week.nowColumn >= 0
                        x: root.week.nowColumn * root.dayWidth
                        y: root.week.nowHours * root.hourHeight - dotSize / 2
                        z: 4
                        width: root.dayWidth
                        Rectangle {
                            objectName: "nowLabel"
                            visible: root.week.nowColumn === 0
                            x: -width
                            y: 3.5 - Theme.metrics.space(2)
                            width: nowText.implicitWidth + 2 * root.space
                            height: nowText.implicitHeight
                            radius: height / 2
                            color: Theme.colors.surfaceElevated
                            Text {
                                id: nowText
                                anchors.centerIn: parent
                                text: root.week.nowText
                                textFormat: Text.PlainText
                                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                                color: Theme.colors.nowIndicator
                            }
                        }
                    }
                }
            }
        }
    }

    // The converted event's preview, in week coordinates, over everything.
    Item {
        anchors.fill: parent
        clip: true
        z: 10
        // Plain items rather than a loader: a loader cannot create this
        // file's bound components in Qt 6.4.
        Item {
            id: conversionPreview
            objectName: "conversionPreview"
            readonly property bool shown: root.preview.look !== undefined
            readonly property bool allDay: root.preview.allDay === true
            visible: conversionPreview.shown
            x: root.preview.x !== undefined ? root.preview.x : 0
            y: root.preview.y !== undefined ? root.preview.y : 0
            width: root.preview.width !== undefined ? root.preview.width : 0
            height: root.preview.height !== undefined ? root.preview.height : 0

            EventBlockView {
                anchors.fill: parent
                visible: !conversionPreview.allDay
                timeline: true
                isSelected: true
                look: conversionPreview.shown && !conversionPreview.allDay ? root.preview.look : ({ title: "", timeText: "" })
            }
            Rectangle {
                anchors.fill: parent
                visible: conversionPreview.allDay
                readonly property color tint: conversionPreview.allDay && root.preview.look.tint !== "" ? root.preview.look.tint : Theme.colors.accent
                radius: Theme.metrics.cornerRadiusMedium
                color: Qt.rgba(tint.r, tint.g, tint.b, tint.a * Theme.colors.eventFillOpacity)
                Text {
                    x: Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.metrics.space(2)
                    text: conversionPreview.allDay ? root.preview.look.title : ""
                    textFormat: Text.PlainText
                    font: Theme.typography.bodyEmphasized
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.dragKey.length > 0
        onActivated: root.cancelDrag()
    }
    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window && !root.Window.window.active)
                root.cancelDrag();
        }
    }

    ConfirmationDialog {
        id: spanDialog
        objectName: "weekSpanDialog"
        title: qsTr("This is a recurring event")
        buttons: [
            { text: qsTr("This Event Only"), role: "" },
            { text: qsTr("This and Future Events"), role: "" },
            { text: qsTr("Cancel"), role: "cancel" }
        ]
        onTriggered: index => root.week.chooseSpan(index)
        onDismissed: root.week.dismissSpanDialog()
    }
    Connections {
        target: root.week
        function onPendingRescheduleChanged() {
            if (root.week.hasPendingReschedule)
                spanDialog.open();
            else if (spanDialog.opened)
                spanDialog.close();
        }
    }
}
