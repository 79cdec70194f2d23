import QtQuick
import QtTest
import Vantle.Design
import Vantle.Focus
import Vantle.FocusTest
import Vantle.Theming

Item {
    id: root
    width: 900
    height: 600

    Component {
        id: cardComponent
        FocusTasksCard {
            width: 340
            height: 400
        }
    }
    Component {
        id: zoneComponent
        FocusOnZone {
            width: 440
        }
    }
    Component {
        id: spaceComponent
        Item {
            id: space
            width: 900
            height: 600
            property FocusTaskBoard board
            readonly property alias card: card
            readonly property alias zone: zone
            DragFrameRegistry {
                id: frames
                root: space
            }
            Component.onCompleted: {
                board.drag.frames = frames;
                frames.setItem("dropZone", zoneArea);
            }
            Item {
                id: zoneArea
                width: 460
                height: 600
                FocusOnZone {
                    id: zone
                    y: 200
                    width: 440
                    board: space.board
                }
            }
            FocusTasksCard {
                id: card
                x: 500
                width: 340
                height: 400
                board: space.board
            }
            FocusDragFloatingCard {
                objectName: "floating"
                z: 10
                board: space.board
            }
        }
    }

    function findNamed(item, name) {
        if (item.objectName === name)
            return item;
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = findNamed(children[i], name);
            if (found)
                return found;
        }
        if (item.contentItem && item.contentItem !== item) {
            const inside = findNamed(item.contentItem, name);
            if (inside)
                return inside;
        }
        return null;
    }

    TestCase {
        name: "FocusTasksCard"
        when: windowShown

        function test_statesByLoadAndAccess_data() {
            return [
                { tag: "loading", kind: "loading", shown: "focusTasksLoading" },
                { tag: "list", kind: "tasks", shown: "focusTasksList" },
                { tag: "empty", kind: "empty", shown: "focusTasksEmpty", alsoShown: "focusTasksList" },
                { tag: "notDetermined", kind: "notDetermined", shown: "focusTasksAllow" },
                { tag: "denied", kind: "denied", shown: "focusTasksOpenSettings" },
            ];
        }
        function test_statesByLoadAndAccess(data) {
            const card = createTemporaryObject(cardComponent, root, { board: FocusTest.board(data.kind) });
            waitForRendering(card);
            const names = ["focusTasksLoading", "focusTasksList", "focusTasksEmpty", "focusTasksAllow", "focusTasksOpenSettings"];
            for (const name of names) {
                const item = findNamed(card, name);
                verify(item, name);
                let visible = item.visible;
                for (let up = item.parent; up && up !== card; up = up.parent)
                    visible = visible && up.visible;
                compare(visible, name === data.shown || name === data.alsoShown, name);
            }
            compare(findNamed(card, "focusTasksCount").visible, data.kind === "tasks");
            if (data.kind === "tasks")
                compare(findNamed(card, "focusTasksCount").text, "0 of 2 done");
        }

        function test_addRowIgnoresBlanksSubmitsAndCloses() {
            const card = createTemporaryObject(cardComponent, root, { board: FocusTest.board("empty") });
            verify(findNamed(card, "focusTasksEmpty").visible);
            waitForRendering(card);
            mouseClick(findNamed(card, "focusTasksAdd"));
            tryVerify(() => findNamed(card, "focusTasksField") !== null);
            tryVerify(() => findNamed(card, "focusTasksField") !== null && findNamed(card, "focusTasksField").activeFocus);
            verify(!findNamed(card, "focusTasksEmpty").visible, "the add row alone");
            const before = FocusTest.createdTasks().length;
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            compare(FocusTest.createdTasks().length, before, "blank: nothing");
            compare(findNamed(card, "focusTasksField").text, "  ");
            for (const key of [Qt.Key_W, Qt.Key_A, Qt.Key_L, Qt.Key_K])
                keyClick(key);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            tryCompare(FocusTest.createdTasks(), "length", before + 1);
            compare(FocusTest.createdTasks()[before], "walk");
            const field = findNamed(card, "focusTasksField");
            compare(field.text, "");
            verify(field.activeFocus, "focused for the next task");
            keyClick(Qt.Key_X);
            keyClick(Qt.Key_Escape);
            compare(card.isAdding, false);
            compare(card.newTitle, "");
            verify(findNamed(card, "focusTasksEmpty").visible);
        }

        function test_rowsShowTimeMarksAndFocus() {
            const board = FocusTest.board("tasks");
            const card = createTemporaryObject(cardComponent, root, { board: board });
            waitForRendering(card);
            tryVerify(() => findNamed(card, "focusTaskRow_timed") !== null);
            const timed = findNamed(card, "focusTaskRow_timed");
            verify(timed);
            verify(findNamed(timed, "focusTaskTime").visible);
            verify(!findNamed(findNamed(card, "focusTaskRow_plain"), "focusTaskTime").visible);
            verify(!findNamed(timed, "focusTaskInFocus").visible);
            FocusTest.focus(board, "timed");
            verify(findNamed(timed, "focusTaskInFocus").visible);
        }
    }

    TestCase {
        name: "FocusTaskDrag"
        when: windowShown

        function test_aDragLiftsAfterFourPointsAndLands() {
            const board = FocusTest.board("tasks");
            const space = createTemporaryObject(spaceComponent, root, { board: board });
            const row = findNamed(space.card, "focusTaskRow_plain");
            verify(row);
            waitForRendering(space);
            mousePress(row, 40, 10);
            mouseMove(row, 42, 11);
            mouseMove(row, 43, 12);
            verify(!board.drag.flying, "under the threshold nothing lifts");
            for (let step = 1; step <= 8; ++step)
                mouseMove(row, 40 - step * 10, 12 + step);
            tryVerify(() => board.drag.flying);
            compare(board.drag.flightKey, "plain");
            compare(row.inFlight, true);
            compare(findNamed(row, "focusTaskPlaceholder").visible, true);
            const zoneCard = findNamed(space.zone, "focusOnZoneCard");
            const target = zoneCard.mapToItem(row, zoneCard.width / 2, zoneCard.height / 2);
            mouseMove(row, target.x, target.y);
            tryVerify(() => board.hovering);
            verify(findNamed(space.zone, "focusOnZonePlaceholderSlot").visible, "the placeholder slot replaces the hint");
            verify(!findNamed(space.zone, "focusOnZoneHint").visible);
            const floating = findNamed(space, "floating");
            tryCompare(floating, "height", 44);
            compare(floating.width, 320); // the row's width fits the slot
            mouseRelease(row, target.x, target.y);
            compare(board.focusedKeys, ["plain"]);
            verify(!board.drag.isOverDropZone);
        }

        // A card carried over the zone: the accent border (dashed while
        // nothing is in focus) and the placeholder slot first; the hint
        // comes back when the card leaves.
        function test_zoneHoverLooks_data() {
            return [
                { tag: "empty", focused: false, dashes: 2, hintAfter: true },
                { tag: "tasks in focus", focused: true, dashes: 0, hintAfter: false }
            ];
        }
        function test_zoneHoverLooks(data) {
            const board = FocusTest.board("tasks");
            const zone = createTemporaryObject(zoneComponent, root, { board: board });
            if (data.focused)
                FocusTest.focus(board, "plain");
            board.drag.dropZoneFrame = Qt.rect(0, 0, 400, 400);
            board.dragMoved("timed", Qt.point(100, 100), true);
            verify(board.drag.isOverDropZone);
            const border = findNamed(zone, "focusOnZoneBorder");
            compare(border.strokeColor, Theme.colors.accent);
            compare(border.strokeWidth, 1.5);
            compare(border.dash.length, data.dashes);
            verify(findNamed(zone, "focusOnZonePlaceholderSlot").visible);
            verify(!findNamed(zone, "focusOnZoneHint").visible);
            board.dragMoved("timed", Qt.point(500, 100), true);
            compare(border.strokeColor, Theme.colors.separator);
            compare(border.strokeWidth, Theme.metrics.borderWidth);
            verify(!findNamed(zone, "focusOnZonePlaceholderSlot").visible);
            compare(findNamed(zone, "focusOnZoneHint").visible, data.hintAfter);
            board.drag.cancel();
        }

        function test_zoneLooks() {
            const board = FocusTest.board("tasks");
            const zone = createTemporaryObject(zoneComponent, root, { board: board });
            const border = findNamed(zone, "focusOnZoneBorder");
            compare(border.dash.length, 2, "dashed while nothing is in focus");
            verify(findNamed(zone, "focusOnZoneHint").visible);
            FocusTest.focus(board, "plain");
            compare(border.dash.length, 0, "solid with tasks in focus");
            verify(!findNamed(zone, "focusOnZoneHint").visible);
            tryCompare(findNamed(zone, "focusOnZoneList"), "height", 44);
            verify(findNamed(zone, "focusOnZoneSlot_plain"));
        }
    }
}
