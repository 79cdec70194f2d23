import QtQuick
import QtTest
import Vantle.Design

Item {
    id: root
    width: 800
    height: 600

    Rectangle { id: nearBottom; x: 390; y: 570; width: 20; height: 20 }
    Rectangle { id: nearLeft; x: 2; y: 100; width: 20; height: 20 }

    Popover {
        id: popover
        Rectangle { implicitWidth: 200; implicitHeight: 100; color: "transparent" }
    }

    ConfirmationDialog {
        id: dialog
        title: "Delete the list?"
        message: "Its reminders are deleted too."
        buttons: [{ text: "Cancel", role: "cancel" }, { text: "Delete", role: "destructive" }]
    }

    // What is beneath the sheets: a click reaches it only while nothing is dimmed.
    MouseArea { id: beneath; objectName: "beneath"; anchors.fill: parent; property int clicks: 0; onClicked: clicks += 1 }

    SheetHost { id: sheetHost }
    Component {
        id: goodSheet
        Rectangle { objectName: "goodSheet"; implicitWidth: 200; implicitHeight: 120 }
    }
    // A sheet whose file is missing: its component never becomes ready.
    readonly property Component brokenSheet: Qt.createComponent("NoSuchSheet.qml")

    SignalSpy { id: closedSpy; target: popover; signalName: "closed" }
    SignalSpy { id: sheetDismissRequests; target: sheetHost; signalName: "dismissRequested" }
    SignalSpy { id: triggeredSpy; target: dialog; signalName: "triggered" }
    SignalSpy { id: dismissedSpy; target: dialog; signalName: "dismissed" }

    TestCase {
        name: "Popups"
        when: windowShown

        function test_popoverFlipsAndClamps() {
            popover.anchorItem = nearBottom;
            popover.preferredEdge = PopoverPlacement.Bottom;
            popover.open();
            tryCompare(popover, "opened", true);
            compare(popover.edge, PopoverPlacement.Top, "no room below: it opens above");
            verify(popover.y + popover.height <= nearBottom.y + 1);
            popover.close();
            tryCompare(popover, "visible", false);

            popover.anchorItem = nearLeft;
            popover.open();
            tryCompare(popover, "opened", true);
            compare(popover.edge, PopoverPlacement.Bottom);
            verify(popover.x >= 0, "kept inside the window");
            popover.close();
            tryCompare(popover, "visible", false);
        }

        function test_popoverClosesOnEscapeAndOutsideClick() {
            closedSpy.clear();
            popover.anchorItem = nearLeft;
            popover.open();
            tryCompare(popover, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(closedSpy, "count", 1);
            popover.open();
            tryCompare(popover, "opened", true);
            mouseClick(root, 700, 500);
            tryCompare(closedSpy, "count", 2);
        }

        // Absent or broken content: nothing shown, nothing dimmed, clicks
        // still reach the window, and Escape finds nothing left to clear.
        function test_aSheetWithoutContentDimsNothing_data() {
            return [
                { tag: "absent", sheet: null },
                { tag: "failed to load", sheet: root.brokenSheet },
            ];
        }
        function test_aSheetWithoutContentDimsNothing(data) {
            sheetDismissRequests.clear();
            verify(sheetHost.present(goodSheet, {}) !== null);
            tryCompare(sheetHost, "presented", true);
            compare(sheetHost.present(data.sheet, {}), null);
            tryCompare(sheetHost, "presented", false);
            tryCompare(sheetHost, "sheet", null);
            keyClick(Qt.Key_Escape);
            verify(!sheetHost.presented);
            compare(sheetDismissRequests.count, 0);
            beneath.clicks = 0;
            mouseClick(root, 400, 300);
            compare(beneath.clicks, 1, "nothing dimmed takes the click");
        }

        function test_dialogRolesAndDismiss() {
            triggeredSpy.clear();
            dismissedSpy.clear();
            dialog.open();
            tryCompare(dialog, "opened", true);
            const cancel = findChild(dialog.contentItem, "dialogButton0");
            const destroy = findChild(dialog.contentItem, "dialogButton1");
            verify(cancel && destroy);
            verify(destroy.destructive);
            compare(cancel.destructive, false, "the cancel role is the quiet button");
            verify(cancel.mapToItem(null, 0, 0).x < destroy.mapToItem(null, 0, 0).x, "buttons keep their order");
            // The quiet and the filled answer stand level, one height.
            compare(cancel.height, destroy.height);
            compare(cancel.mapToItem(null, 0, 0).y, destroy.mapToItem(null, 0, 0).y);
            mouseClick(destroy);
            tryCompare(dialog, "visible", false);
            compare(triggeredSpy.count, 1);
            compare(triggeredSpy.signalArguments[0][0], 1);
            compare(dismissedSpy.count, 0);

            // The keys: Return runs the default button (the first that is
            // not Cancel), Escape the Cancel button, Return on a button Tab
            // reached that button, and a lone Cancel-role "OK" (a notice)
            // takes Return; a click outside runs none.
            const answers = dialog.buttons;
            const keys = [
                { key: Qt.Key_Return, tabs: 0, index: 0, buttons: [{ text: "OK", role: "cancel" }] },
                { key: Qt.Key_Return, tabs: 0, index: 1 },
                { key: Qt.Key_Escape, tabs: 0, index: 0 },
                { key: Qt.Key_Return, tabs: 1, index: 0 }
            ];
            for (const press of keys) {
                triggeredSpy.clear();
                dialog.buttons = press.buttons || answers;
                dialog.open();
                tryCompare(dialog, "opened", true);
                for (let i = 0; i < press.tabs; ++i)
                    keyClick(Qt.Key_Tab);
                if (press.tabs > 0)
                    verify(findChild(findChild(dialog.contentItem, "dialogButton0"), "focusRing").visible, "a reached button shows its ring");
                keyClick(press.key);
                tryCompare(dialog, "visible", false);
                compare(triggeredSpy.count, 1, JSON.stringify(press));
                compare(triggeredSpy.signalArguments[0][0], press.index, JSON.stringify(press));
            }
            dialog.buttons = answers;
            compare(dismissedSpy.count, 0);

            dialog.open();
            tryCompare(dialog, "opened", true);
            mouseClick(root, 5, 5);
            tryCompare(dialog, "visible", false);
            compare(dismissedSpy.count, 1);
            compare(triggeredSpy.count, 1, "dismissing runs no button");
        }
    }
}
