import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.Theming

Item {
    id: root
    width: 800
    height: 600

    property int built: 0
    property int destroyed: 0

    Rectangle {
        id: zeroHost
        x: 300; y: 200; width: 0; height: 0
        StablePopover { id: zeroPopover; anchorAlignment: Qt.AlignCenter; content: Component { Rectangle { implicitWidth: 120; implicitHeight: 40 } } }
    }

    Rectangle {
        id: host
        x: 100; y: 100; width: 200; height: 60
        StablePopover {
            id: popover
            anchorAlignment: Qt.AlignLeft
            content: Component {
                Rectangle {
                    property string typed: ""
                    implicitWidth: 160
                    implicitHeight: 80
                    Component.onCompleted: root.built++
                    Component.onDestruction: root.destroyed++
                }
            }
        }
        StablePopover {
            id: tall
            content: Component { Rectangle { implicitWidth: 100; implicitHeight: 2000; color: "red" } }
        }
    }

    SheetHost { id: sheets }

    Component {
        id: plainSheet
        Rectangle { implicitWidth: 300; implicitHeight: 200 }
    }
    Component {
        id: ownLookSheet
        Rectangle {
            readonly property color sheetBackground: "#123456"
            readonly property bool sheetBare: true
            implicitWidth: 300; implicitHeight: 200
        }
    }
    Component {
        id: tallSheet
        Item {
            implicitWidth: 400
            implicitHeight: 900
            Button { objectName: "save"; text: "Save"; y: 860; height: 36 }
        }
    }

    TestCase {
        name: "StablePopover"
        when: windowShown

        function test_anchorIsOnePointAtTheAlignmentAndLeavesTheHostAlone() {
            compare(zeroPopover.width, 1);
            compare(zeroPopover.height, 1);
            compare(zeroHost.width, 0, "the host keeps its size");
            zeroPopover.open();
            tryCompare(zeroPopover, "opened", true);
            const anchor = zeroPopover.mapToItem(root, 0, 0);
            verify(Math.abs(anchor.x - 299.5) < 1 && Math.abs(anchor.y - 199.5) < 1, "at the zero-size host's centre");
            compare(zeroPopover.popover.padding, 0, "no inset of its own");
            zeroPopover.close();
            tryCompare(zeroPopover.popover, "visible", false);

            compare(popover.x, 0);
            compare(popover.y, (host.height - 1) / 2, "the middle of the leading edge");
            compare(host.width, 200);
        }

        function test_contentIsFreshAtEveryOpen() {
            root.built = 0;
            root.destroyed = 0;
            popover.open();
            tryCompare(popover, "opened", true);
            popover.contentItem.typed = "changed";
            popover.close();
            tryCompare(root, "destroyed", 1);
            popover.open();
            tryCompare(popover, "opened", true);
            compare(root.built, 2);
            compare(popover.contentItem.typed, "", "a new content, not the old one");
            keyClick(Qt.Key_Escape);
            tryCompare(popover.popover, "visible", false);
        }

        function test_aBodyTallerThanTheWindowScrolls() {
            tall.open();
            tryCompare(tall, "opened", true);
            const body = findChild(tall.popover.contentItem, "stablePopoverBody");
            verify(body);
            verify(tall.popover.height <= root.height, "kept inside the window");
            verify(body.interactive);
            compare(body.contentHeight, 2000);
            tall.close();
            tryCompare(tall.popover, "visible", false);
        }

        function test_escapeClosesThePopoverOnlyAndRefocusesTheSheet() {
            sheets.present(plainSheet, {});
            tryCompare(sheets, "presented", true);
            const holder = findChild(sheets, "sheetHolder");
            popover.open();
            tryCompare(popover, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(popover.popover, "visible", false);
            verify(sheets.presented, "the sheet stays");
            keyClick(Qt.Key_Escape);
            tryCompare(sheets, "presented", false);
        }

        function test_eachSheetBringsItsOwnLook() {
            sheets.present(ownLookSheet, {});
            tryCompare(sheets, "presented", true);
            compare(sheets.sheetBackground, Qt.color("#123456"));
            verify(sheets.sheetBare);
            compare(sheets.sheetPadding, 0);
            sheets.present(plainSheet, {});
            compare(sheets.sheetBackground, Theme.colors.surfaceElevated, "not sticky");
            verify(!sheets.sheetBare);
            compare(sheets.sheetPadding, sheets.cardPadding);
            sheets.dismiss();
        }

        function test_anOverTallSheetScrollsToItsLastButton() {
            const sheet = sheets.present(tallSheet, {});
            tryCompare(sheets, "presented", true);
            const scroller = findChild(sheets, "sheetScroller");
            verify(scroller.height < 600);
            verify(scroller.interactive);
            scroller.contentY = scroller.contentHeight - scroller.height;
            const save = findChild(sheet, "save");
            const atView = save.mapToItem(scroller, 0, 0);
            verify(atView.y >= 0 && atView.y + save.height <= scroller.height + 0.5, "Save is reachable");
            sheets.dismiss();
        }
    }
}
