import QtQuick
import QtTest
import Vantle.RemindersPage
import Vantle.Tests.RemindersPage

// The lists side of the page over the fixture's two accounts: the rows of
// each kind, headings, the column and rail cross-fade, popovers by surface
// and the All row's reset of the priority filter.
Item {
    id: host
    width: 1300
    height: 760

    TestCase {
        id: test
        name: "RemindersLists"
        when: windowShown

        Component {
            id: pageComponent
            RemindersRootView {
                width: 1300
                height: 760
            }
        }

        function makePage(withTags) {
            const page = createTemporaryObject(pageComponent, host, { frame: Fixture.makeFrame(withTags) });
            verify(page);
            waitForRendering(page);
            return page;
        }
        function visibleNamed(root, name) {
            const found = findChild(root, name);
            return found && found.visible ? found : null;
        }
        function headings(root) {
            let count = 0;
            const visit = item => {
                if (item.objectName === "accountHeading" && item.visible)
                    ++count;
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            visit(findChild(root, "listsColumn"));
            return count;
        }

        function test_rowsPerKindAndHeadings() {
            const page = makePage(true);
            verify(visibleNamed(page, "allRow"));
            for (const id of ["errands", "tasks", "projects"])
                verify(visibleNamed(page, "listRow_" + id), id);
            verify(visibleNamed(page, "tagRow_errand"));
            verify(visibleNamed(page, "tagRow_work"));
            compare(headings(page), 2);
            const bare = makePage(false);
            verify(!findChild(bare, "tagsSection").visible, "no tags, no Tags section");
        }

        function test_crossFadeTakesClicksOnlyOnScreen() {
            const page = makePage(true);
            const column = findChild(page, "listsColumn");
            const rail = findChild(page, "listsRail");
            verify(column.enabled && !rail.enabled);
            page.frame.toggleListsColumn();
            tryCompare(rail, "opacity", 1);
            verify(!column.enabled && rail.enabled);
            verify(column.Accessible.ignored);
            // A click where the column's Projects row was selects nothing now.
            const row = findChild(page, "listRow_projects");
            const before = page.model.selectionValue;
            mouseClick(row, row.width * 0.8, row.height / 2);
            compare(page.model.selectionValue, before);
            mouseClick(findChild(page, "railRow_projects"));
            compare(page.model.selectionValue, "projects");
        }

        function test_popoversFollowTheSurfaceOnScreen() {
            const page = makePage(true);
            page.frame.startRename("tasks");
            verify(page.frame.renameShown("tasks", false));
            verify(!page.frame.renameShown("tasks", true));
            const inColumn = findChild(page, "listPopovers_tasks");
            const inRail = findChild(page, "listPopovers_rail_tasks");
            verify(inColumn.renameShown && !inRail.renameShown);
            page.frame.toggleListsColumn();
            verify(page.frame.renameShown("tasks", true));
            verify(!inColumn.renameShown && inRail.renameShown);
            page.frame.listsLayout = "row";
            compare(page.frame.renamingListID, "");
        }

        function test_shortcutTogglesTheColumn() {
            const page = makePage(true);
            keyClick(Qt.Key_L, Qt.ControlModifier | Qt.ShiftModifier);
            verify(page.frame.isRailVisible);
            keyClick(Qt.Key_L, Qt.ControlModifier | Qt.ShiftModifier);
            verify(!page.frame.isRailVisible);
        }

        function test_rightClickOpensTheListMenu() {
            const page = makePage(true);
            const row = findChild(page, "listRow_tasks");
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton);
            tryVerify(() => page.openMenu !== null && page.openMenu.visible);
            compare(page.openMenu.listID, "tasks");
        }

        function test_allRowResetsThePriorityFilter() {
            const page = makePage(true);
            page.frame.priorityFilter = "high";
            page.frame.chooseSmartView("all");
            compare(page.frame.priorityFilter, "high");
            page.model.selectList("tasks");
            mouseClick(findChild(page, "allRow"));
            compare(page.frame.priorityFilter, "all");
            compare(page.model.selectionKind, "smart");
            compare(page.model.selectionValue, "all");
        }
    }
}
