import QtQuick
import QtTest
import Vantle.Notes
import Vantle.NotesTest

Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: pageComponent
        NotesPageView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "NotesPage"
        when: windowShown

        function makePage(state, canPin) {
            Probe.clearSelection();
            const view = createTemporaryObject(pageComponent, root, { page: Probe.page(state, canPin === undefined ? true : canPin) });
            verify(view !== null);
            return view;
        }
        function row(view, id) {
            return findChild(view, "noteRow_" + id);
        }

        function test_listStates_data() {
            return [
                { tag: "before the first load: an empty list, no message", state: "loading", empty: false },
                { tag: "loaded without notes", state: "empty", empty: true },
                { tag: "notes", state: "notes", empty: false },
            ];
        }
        function test_listStates(data) {
            const view = makePage(data.state);
            if (data.state !== "loading")
                tryVerify(() => view.model.hasLoaded);
            compare(findChild(view, "notesEmptyState").visible, data.empty);
            compare(findChild(view, "notesList").visible, !data.empty);
            compare(findChild(view, "notesList").count, data.state === "notes" ? 3 : 0);
        }

        function test_rowLooks() {
            const view = makePage("notes");
            tryVerify(() => row(view, "locked") !== null && row(view, "tagged") !== null);
            const locked = row(view, "locked");
            const pin = findChild(locked, "pinMark");
            const lock = findChild(locked, "lockMark");
            verify(pin.visible && lock.visible);
            verify(pin.mapToItem(locked, 0, 0).x < lock.mapToItem(locked, 0, 0).x, "the pin stands before the lock");
            verify(lock.mapToItem(locked, 0, 0).x < findChild(locked, "rowTitle").mapToItem(locked, 0, 0).x);
            verify(findChild(locked, "lockedNotice").visible);
            verify(!findChild(locked, "rowSnippet").visible);
            verify(!findChild(locked, "rowTags").visible);

            const tags = findChild(row(view, "tagged"), "rowTags");
            verify(tags.visible);
            let chips = 0;
            for (let i = 0; i < tags.children.length; ++i)
                if (tags.children[i].text !== undefined)
                    ++chips;
            compare(chips, 4);
            verify(!findChild(row(view, "plain"), "rowTags").visible);
        }

        function test_sortMarks() {
            const view = makePage("notes");
            const menu = findChild(view, "sortMenu");
            compare(findChild(menu, "sortRecent").icon.name, "checkmark");
            compare(findChild(menu, "sortTitle").icon.name, "");
            view.page.chooseSort("title");
            compare(findChild(menu, "sortTitle").icon.name, "checkmark");
            compare(findChild(menu, "sortNewestFirst").icon.name, "");
            compare(findChild(menu, "sortOldestFirst").icon.name, "");
            view.page.chooseCreatedOrder("reverse");
            compare(findChild(menu, "sortTitle").icon.name, "");
            compare(findChild(menu, "sortCreated").symbol, "checkmark");
            compare(findChild(menu, "sortNewestFirst").icon.name, "checkmark");
        }

        function test_pinItemAbsentWithoutPinning_data() {
            return [{ tag: "pinning offered", canPin: true }, { tag: "native writes off", canPin: false }];
        }
        function test_pinItemAbsentWithoutPinning(data) {
            const view = makePage("notes", data.canPin);
            tryVerify(() => row(view, "tagged") !== null);
            const card = findChild(view, "notesListCard");
            const menu = card.openRowMenu(row(view, "tagged"), "tagged", false, 10, 10);
            tryVerify(() => menu.opened);
            const pin = findChild(menu, "rowMenuPin");
            compare(pin.visible, data.canPin);
            compare(pin.text, "Pin Note");
            // The row is lit while its menu is open, and only that row.
            verify(findChild(row(view, "tagged"), "rowMenuHighlight").visible);
            verify(!findChild(row(view, "plain"), "rowMenuHighlight").visible);
            menu.close();
            tryVerify(() => !findChild(row(view, "tagged"), "rowMenuHighlight").visible);
        }
    }
}
