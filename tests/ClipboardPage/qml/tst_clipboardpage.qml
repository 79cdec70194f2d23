import QtQuick
import QtTest
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

Item {
    id: host
    width: 1100
    height: 760

    Component {
        id: pageView
        ClipboardPageView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ClipboardPage"
        when: windowShown

        function makeView(width) {
            host.width = width;
            const page = ClipboardPageRig.page();
            page.layout = "gallery";
            page.appSidebarExpanded = true;
            const view = createTemporaryObject(pageView, host, { page: page });
            verify(view);
            waitForRendering(view);
            return view;
        }

        function test_segmentsFitTheWidth_data() {
            return [
                { tag: "wide", width: 1100, fit: "full" },
                { tag: "narrow", width: 560, fit: "icons" }
            ];
        }
        function test_segmentsFitTheWidth(data) {
            const view = makeView(data.width);
            const segments = findChild(view, "clipboardSegments");
            tryCompare(segments, "fit", data.fit);
            // Icons only, "All" still names itself.
            const all = findChild(view, "clipboardFilter_all");
            verify(all.contentItem.children[1].visible);
            compare(findChild(view, "clipboardFilter_text").contentItem.children[1].visible, data.fit !== "icons");
            host.width = 1100;
        }

        function test_capsuleFollowsTheFilter() {
            const view = makeView(1100);
            const capsule = findChild(view, "clipboardFilterCapsule");
            for (const raw of ["links", "pinned", "all"]) {
                mouseClick(findChild(view, "clipboardFilter_" + raw));
                compare(view.page.filter, raw);
                const segment = findChild(view, "clipboardFilter_" + raw);
                const at = segment.mapToItem(capsule.parent, 0, 0);
                verify(capsule.visible);
                tryCompare(capsule, "x", at.x);
                tryCompare(capsule, "width", segment.width);
            }
        }

        function test_pickerAndNewClipByFilter_data() {
            return [
                { tag: "all", filter: "all", picker: false, newClip: false },
                { tag: "text", filter: "text", picker: false, newClip: true },
                { tag: "links", filter: "links", picker: true, newClip: false },
                { tag: "images", filter: "images", picker: false, newClip: false }
            ];
        }
        function test_pickerAndNewClipByFilter(data) {
            const view = makeView(1100);
            view.page.filter = data.filter;
            compare(findChild(view, "clipboardWebsitePicker").visible, data.picker);
            compare(findChild(view, "clipboardNewClip").visible, data.newClip);
        }

        function test_layoutAndSidebarWriteTheirKeys() {
            const view = makeView(1100);
            mouseClick(findChild(view, "clipboardLayout_list"));
            compare(view.page.layout, "list");
            verify(findChild(view, "clipboardList").visible);
            mouseClick(findChild(view, "clipboardSidebarToggle"));
            compare(view.page.appSidebarExpanded, false);
            // A page made afterwards reads both back.
            const again = ClipboardPageRig.page();
            compare(again.layout, "list");
            compare(again.appSidebarExpanded, false);
            mouseClick(findChild(view, "clipboardLayout_gallery"));
            // Collapsed, the toggle heads the rail.
            const rail = findChild(view, "clipboardSidebarRail");
            tryCompare(rail, "opacity", 1);
            mouseClick(findChild(rail, "clipboardSidebarToggle"));
            const restored = ClipboardPageRig.page();
            compare(restored.layout, "gallery");
            compare(restored.appSidebarExpanded, true);
        }

        // In list mode the list is one Tab stop: the arrows move the current
        // row, which shows the focus ring, and Return or Space is its click
        // (a text clip's click opens its editor).
        function test_listIsOneTabStopWhoseArrowsMoveTheRing() {
            const view = makeView(1100);
            view.page.layout = "list";
            const list = findChild(view, "clipboardList");
            tryVerify(() => list.visible && list.count > 1);
            verify(list.activeFocusOnTab);
            list.forceActiveFocus(Qt.TabFocusReason);
            tryVerify(() => list.itemAtIndex(0).keyboardCurrent);
            // The current row holds the keys itself.
            verify(list.itemAtIndex(0).activeFocus);
            keyClick(Qt.Key_Down);
            tryVerify(() => list.itemAtIndex(1).keyboardCurrent && !list.itemAtIndex(0).keyboardCurrent);
            verify(list.itemAtIndex(1).activeFocus);
            let text = -1;
            for (let i = 1; i < list.count && text < 0; ++i) {
                if (list.itemAtIndex(i) && list.itemAtIndex(i).values.kind === "text")
                    text = i;
            }
            verify(text >= 1);
            for (let i = 1; i < text; ++i)
                keyClick(Qt.Key_Down);
            tryVerify(() => list.itemAtIndex(text).keyboardCurrent);
            const host = findChild(view, "clipboardEditorHost");
            for (const key of [Qt.Key_Return, Qt.Key_Space]) {
                verify(!host.presented);
                keyClick(key);
                tryVerify(() => host.presented);
                host.dismiss();
                tryVerify(() => !host.presented);
                list.forceActiveFocus(Qt.TabFocusReason);
            }
            // Without the focus the list shows no ring.
            list.focus = false;
            view.forceActiveFocus();
            tryVerify(() => !list.itemAtIndex(text).keyboardCurrent);
        }

        // The two copies laid out only to measure are never hit: a click on
        // a segment reaches the shown one whatever fit is chosen.
        function test_hiddenFacesTakeNoHits() {
            const view = makeView(1100);
            const slot = findChild(view, "clipboardSegmentsSlot");
            let hidden = 0;
            for (let i = 0; i < slot.children.length; ++i) {
                const copy = slot.children[i];
                if (copy.objectName === "clipboardSegments")
                    continue;
                ++hidden;
                compare(copy.enabled, false);
                compare(copy.opacity, 0);
            }
            compare(hidden, 2);
            mouseClick(findChild(view, "clipboardFilter_text"));
            compare(view.page.filter, "text");
        }

        function test_placeholderRadiusPerLayout_data() {
            return [
                { tag: "gallery", layout: "gallery", radius: Theme.metrics.cornerRadiusLarge },
                { tag: "list", layout: "list", radius: Theme.metrics.cornerRadiusMedium }
            ];
        }
        function test_placeholderRadiusPerLayout(data) {
            const view = makeView(1100);
            view.page.layout = data.layout;
            view.page.filter = "pinned";
            verify(view.page.canReorderPinned);
            const board = findChild(view, "clipboardPinnedBoard");
            tryVerify(() => findChild(board, "pinnedSlot-" + view.page.displayedID(0)) !== null);
            waitForRendering(view);
            const id = view.page.displayedID(0);
            const slot = findChild(board, "pinnedSlot-" + id);
            const press = slot.mapToItem(findChild(board, "pinnedBoard"), 20, 20);
            board.reorder.drag(id, press, Qt.point(press.x + 6, press.y));
            verify(board.reorder.active);
            const placeholder = findChild(slot, "pinnedPlaceholder");
            verify(placeholder.visible);
            compare(placeholder.radius, data.radius);
            board.reorder.finish(false);
            verify(!board.reorder.active);
        }

        function test_emptyAndFilteredEmpty() {
            const view = makeView(1100);
            const filtered = findChild(view, "clipboardFilteredEmpty");
            const clear = findChild(view, "clipboardClearFilters");
            verify(!filtered.visible);
            // A search that matches nothing: the sentence, no Clear Filters.
            view.page.query = "nothing like this";
            verify(filtered.visible);
            verify(!findChild(view, "clipboardEmpty").visible);
            compare(findChild(view, "clipboardEmptyMessage").text, view.page.emptyMessage);
            verify(!clear.visible);
            // A source filter that leaves no clip offers Clear Filters.
            view.page.query = "";
            view.page.filter = "links";
            view.page.appFilter = "app:org.example.Editor";
            verify(filtered.visible);
            verify(clear.visible);
            mouseClick(clear);
            compare(view.page.appFilter, "");
            verify(!filtered.visible);
        }
    }
}
