import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 800
    height: 300

    Component {
        id: pillControl
        PillSegmentedControl {
            property var picks: []
            accessibilityLabel: "Mode"
            options: [{ value: "day", title: "Day" }, { value: "week", title: "Week" }, { value: "month", title: "Month" }]
            onActivated: value => { picks.push(value); selection = value; }
        }
    }
    Component {
        id: iconControl
        IconSegmentedControl {
            property var picks: []
            accessibilityLabel: "Reminders view"
            selection: "list"
            options: [{ value: "list", symbol: "list.bullet", title: "List", label: "List view" },
                { value: "calendar", symbol: "calendar", title: "Calendar", label: "Calendar view" },
                { value: "board", symbol: "checklist", title: "Board", label: "Board view" }]
            onActivated: value => { picks.push(value); selection = value; }
        }
    }

    TestCase {
        name: "Segmented"
        when: windowShown

        function segment(control, index) {
            return findChild(control, "segment" + index);
        }

        function test_pillClickOnTheSelectedSegmentStillEmits() {
            const control = createTemporaryObject(pillControl, root, { selection: "week" });
            const pill = findChild(control, "segmentPill");
            verify(pill.visible);
            const x = pill.x;
            mouseClick(segment(control, 1));
            compare(control.picks, ["week"]);
            compare(pill.x, x);
            compare(control.Accessible.name, "Mode");
            verify(segment(control, 1).Accessible.selected);
            verify(!segment(control, 0).Accessible.selected);
            // What the desktop's screen reader says of the chosen one.
            compare(segment(control, 1).Accessible.description, "Selected");
            compare(segment(control, 0).Accessible.description, "");
        }

        function test_pillAppearsInPlaceAfterAnUnknownSelection() {
            const control = createTemporaryObject(pillControl, root, { selection: "year" });
            const pill = findChild(control, "segmentPill");
            verify(!pill.visible);
            for (let i = 0; i < 3; ++i)
                compare(segment(control, i).font.weight, Font.Normal);
            mouseClick(segment(control, 2));
            compare(control.selection, "month");
            verify(pill.visible);
            // No earlier pill to move from: it stands on the segment at once.
            compare(pill.x, control.inset + segment(control, 0).implicitWidth + segment(control, 1).implicitWidth);
            compare(pill.width, segment(control, 2).implicitWidth);
            compare(segment(control, 2).font.weight, Font.DemiBold);
        }

        function test_pillSlidesOnlyInsideATransaction() {
            const control = createTemporaryObject(pillControl, root, { selection: "day" });
            const pill = findChild(control, "segmentPill");
            mouseClick(segment(control, 2));
            const target = control.inset + segment(control, 0).implicitWidth + segment(control, 1).implicitWidth;
            verify(pill.x < target); // on its way
            tryCompare(pill, "x", target);
            // A change made elsewhere jumps.
            control.selection = "day";
            compare(pill.x, control.inset);
        }

        function test_pillTitlesKeepTheirWidthAndTheControlItsIdealSize() {
            const control = createTemporaryObject(pillControl, root, { selection: "day", width: 40 });
            const first = segment(control, 0);
            verify(findChild(control, "segmentTrack").width > 40);
            compare(first.implicitWidth, first.implicitContentWidth + 2 * Theme.metrics.space(4));
            verify(segment(control, 2).implicitWidth > segment(control, 0).implicitWidth);
        }

        function test_pillWithoutOptionsIsSixBySix() {
            const control = createTemporaryObject(pillControl, root, { options: [] });
            compare(control.implicitWidth, 6);
            compare(control.implicitHeight, 6);
        }

        function test_iconTapOnTheSelectedSegmentDoesNothing() {
            const control = createTemporaryObject(iconControl, root, { microAnimations: true });
            mouseClick(findChild(control, "iconSegment0"));
            compare(control.picks, []);
            compare(control.bounceCount("list"), 0);
        }

        function test_iconBouncesCountSelectingTaps_data() {
            return [{ tag: "micro-animations on", micro: true, bounces: 3 }, { tag: "micro-animations off", micro: false, bounces: 0 }];
        }
        function test_iconBouncesCountSelectingTaps(data) {
            const control = createTemporaryObject(iconControl, root, { microAnimations: data.micro });
            for (let i = 0; i < 3; ++i) {
                control.tap("calendar");
                control.tap("calendar"); // already selected: no count
                control.tap(i % 2 ? "list" : "board");
            }
            compare(control.bounceCount("calendar"), data.bounces);
            compare(control.picks.length, 6);
            compare(findChild(control, "iconSegment1").scalesWhenPressed, data.micro);
        }

        function test_iconLateExitKeepsTheNeighbour() {
            const control = createTemporaryObject(iconControl, root);
            control.segmentEntered("calendar");
            control.segmentEntered("board");
            control.segmentExited("calendar");
            compare(control.hovered, "board");
            control.segmentExited("board");
            compare(control.hovered, undefined);
        }

        function test_iconSelectedSegmentShowsNoHover() {
            const control = createTemporaryObject(iconControl, root, { microAnimations: true });
            control.segmentEntered("list");
            const selected = findChild(control, "iconSegment0");
            verify(!selected.isHovered);
            verify(!selected.lifts);
            compare(findChild(selected, "segmentSymbol").color, Theme.colors.accent);
            control.segmentEntered("calendar");
            const other = findChild(control, "iconSegment1");
            verify(other.isHovered && other.lifts);
            compare(findChild(other, "segmentSymbol").color, Theme.colors.textPrimary);
        }

        function test_iconUnknownSelectionShowsNoPillNorTitle() {
            const control = createTemporaryObject(iconControl, root, { selection: "none" });
            verify(!findChild(control, "iconSegmentPill").visible);
            for (let i = 0; i < 3; ++i) {
                const s = findChild(control, "iconSegment" + i);
                verify(!findChild(s, "segmentTitle").visible);
                verify(!findChild(s, "segmentSymbol").fill);
                compare(s.Accessible.name, control.options[i].label);
            }
            control.tap("board");
            compare(control.selection, "board");
            verify(findChild(control, "iconSegmentPill").visible);
        }
    }
}
