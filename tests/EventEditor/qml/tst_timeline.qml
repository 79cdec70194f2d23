import QtQuick
import QtTest
import Vantle.Design
import Vantle.EventEditor

// The strip as a host drives it: dates in, proposals written back.
Item {
    id: root
    width: 900
    height: 400

    property date start: new Date(2026, 11, 16, 9, 0)
    property date end: new Date(2026, 11, 16, 10, 0)
    property bool allDay: false
    property string title: "Design review"
    property int taps: 0
    property int proposals: 0
    property real stripWidth: 0

    EventTimelineStrip {
        id: strip
        x: 20
        y: 20
        width: root.stripWidth
        start: root.start
        end: root.end
        isAllDay: root.allDay
        title: root.title
        onTapBlock: root.taps++
        onChangeProposed: (start, end) => {
            root.proposals++;
            root.start = start;
            root.end = end;
        }
        Rectangle {
            implicitWidth: 90
            implicitHeight: 28
            color: "steelblue"
        }
    }

    TestCase {
        name: "EventTimelineStrip"
        when: windowShown

        function named(name) {
            return findChild(strip, name);
        }
        function reset(width) {
            root.stripWidth = 0;
            root.allDay = false;
            root.title = "Design review";
            root.start = new Date(2026, 11, 16, 9, 0);
            root.end = new Date(2026, 11, 16, 10, 0);
            root.stripWidth = width;
            root.taps = 0;
            root.proposals = 0;
        }
        function init() {
            reset(400);
        }

        function test_noScrollBeforeAWidth() {
            root.stripWidth = 0;
            const scroller = named("timelineScroller");
            scroller.contentX = 0;
            root.start = new Date(2026, 11, 16, 15, 0);
            root.end = new Date(2026, 11, 16, 16, 0);
            compare(scroller.contentX, 0);
            verify(!named("pageEarlier").enabled);
            verify(!named("pageLater").enabled);
            root.stripWidth = 400;
            compare(scroller.contentX, 1400, "the first width centres the event at once");
            verify(named("pageEarlier").enabled);
        }

        function test_aBlockClickCallsTapBlockOnly() {
            const block = named("timelineBlock");
            mouseClick(block, block.width / 2, block.height / 2);
            compare(root.taps, 1);
            compare(root.proposals, 0, "the grid under it saw no click");
            const grid = named("timelineGrid");
            mouseClick(grid, 1175, 120); // beside the block: 11:15
            compare(root.taps, 1);
            compare(root.proposals, 1);
            compare(root.start.getHours(), 11);
            compare(root.start.getMinutes(), 15);
            compare(root.end.getHours(), 12);
        }

        function test_labelsFallBackAsTheBlockNarrows_data() {
            return [
                { tag: "three hours", minutes: 180, time: "timeRange" },
                { tag: "seventy-five minutes", minutes: 75, time: "compactTimeRange" },
                { tag: "fifteen minutes", minutes: 15, time: "startTime" },
            ];
        }
        function test_labelsFallBackAsTheBlockNarrows(data) {
            root.title = "Sync";
            root.end = new Date(root.start.getTime() + data.minutes * 60000);
            compare(named("blockTime").text, strip.model[data.time]);
        }

        function test_handlesFollowTheirRules() {
            const block = named("timelineBlock");
            const startHandle = named("startHandle");
            const endHandle = named("endHandle");
            compare(startHandle.x, -8);
            compare(endHandle.x, block.width - 18);
            verify(startHandle.visible && endHandle.visible);
            root.start = new Date(2026, 11, 16, 23, 0);
            root.end = new Date(2026, 11, 17, 0, 30);
            verify(endHandle.visible, "the content's right end");
            root.end = new Date(2026, 11, 17, 1, 0);
            verify(!endHandle.visible, "past the content's end");
            verify(startHandle.visible);
        }

        function test_theAllDayBarStaysSixteenPointsIn() {
            root.allDay = true;
            const bar = named("allDayBar");
            const scroller = named("timelineScroller");
            verify(bar.visible);
            verify(!named("timelineBlock").visible);
            verify(!named("nowLine").visible);
            compare(bar.x, scroller.contentX + 16);
            compare(bar.width, 400 - 32);
            mouseClick(bar, 40, 20);
            compare(root.taps, 1);
            mouseClick(named("timelineGrid"), bar.x + 20, 110);
            compare(root.proposals, 0, "an all-day grid takes no click");
            const accessory = named("timelineAccessory");
            compare(accessory.x + accessory.width / 2, scroller.contentX + 200);
        }

        // Only the columns in view have labels, so they must move with it.
        function test_theHourLabelsFollowTheScroll() {
            const scroller = named("timelineScroller");
            const labels = named("hourLabels");
            const titles = strip.model.hourTitles;
            for (const column of [0, 8, 11, 21]) {
                scroller.contentX = column * 100;
                const shown = [];
                for (let i = 0; i < labels.children.length; ++i) {
                    const cell = labels.children[i];
                    const centre = cell.x + cell.width / 2;
                    if (cell.children.length > 0 && centre > scroller.contentX && centre < scroller.contentX + scroller.width)
                        shown.push(cell.children[0].text);
                }
                compare(shown, titles.slice(column, column + 4), "from column " + column);
            }
        }

        function test_pagingButtonsScrollThreeColumns() {
            const scroller = named("timelineScroller");
            compare(scroller.contentX, 800);
            mouseClick(named("pageLater"));
            tryCompare(scroller, "contentX", 1100);
            mouseClick(named("pageEarlier"));
            tryCompare(scroller, "contentX", 800);
        }
    }
}
