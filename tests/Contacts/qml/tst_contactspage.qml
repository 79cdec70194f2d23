import QtQuick
import QtTest
import Vantle.Contacts
import Vantle.ContactsTest

Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: pageComponent
        ContactsRootView {
            anchors.fill: parent
        }
    }

    Component {
        id: cardComponent
        ContactCardView {}
    }

    TestCase {
        name: "ContactsPage"
        when: windowShown

        function makePage(state) {
            const view = createTemporaryObject(pageComponent, root, { page: Probe.page(state) });
            verify(view !== null);
            return view;
        }

        function test_states_data() {
            return [
                { tag: "loading", state: "loading", shown: "contactsLoading", trailing: false },
                { tag: "no access", state: "denied", shown: "contactsAccessSlot", trailing: false },
                { tag: "error", state: "error", shown: "contactsEmptyCard", trailing: false,
                    message: "Couldn't read Contacts: The address book is locked." },
                { tag: "no contacts", state: "empty", shown: "contactsEmptyCard", trailing: true, message: "No contacts yet", count: "0 contacts" },
                { tag: "one", state: "one", shown: "contactsList", trailing: true, count: "1 contact" },
                { tag: "many", state: "many", shown: "contactsList", trailing: true, count: "1,234 contacts" },
            ];
        }
        function test_states(data) {
            const view = makePage(data.state);
            const shown = findChild(view, data.shown);
            tryVerify(() => shown.visible && (data.shown !== "contactsAccessSlot" || shown.item !== null));
            for (const other of ["contactsLoading", "contactsEmptyCard", "contactsList"]) {
                if (other !== data.shown)
                    verify(!findChild(view, other).visible, other);
            }
            compare(findChild(view, "contactsHeaderTrailing").visible, data.trailing);
            if (data.message)
                compare(findChild(view, "contactsEmptyState").message, data.message);
            if (data.count)
                compare(findChild(view, "contactsCount").text, data.count);
        }

        function test_searchAndClear() {
            const view = makePage("book");
            const field = findChild(view, "contactsSearchField");
            tryVerify(() => findChild(view, "contactsList").visible);
            verify(!findChild(view, "clearSearch").visible);
            mouseClick(field);
            keyClick("z");
            keyClick("z");
            keyClick("q");
            tryVerify(() => findChild(view, "contactsEmptyCard").visible);
            compare(findChild(view, "contactsEmptyState").message, "No contacts match \u201Czzq\u201D");
            compare(findChild(view, "contactsCount").text, "30 contacts");
            const clear = findChild(view, "clearSearch");
            verify(clear.visible);
            mouseClick(clear);
            compare(view.model.searchText, "");
            compare(field.text, "");
            verify(!clear.visible);
            tryVerify(() => findChild(view, "contactsList").visible);
        }

        function test_railEntries() {
            const view = makePage("book");
            tryVerify(() => findChild(view, "contactsList").visible);
            const pinned = findChild(view, "indexEntry_pinned");
            const q = findChild(view, "indexEntry_Q");
            const m = findChild(view, "indexEntry_M");
            verify(pinned.isCurrent);
            verify(pinned.enabled);
            verify(!q.enabled, "no contact under Q");
            verify(m.enabled);
            // The rail lays its entries out before the first frame.
            tryVerify(() => m.y > 0);
            mouseClick(m);
            const list = findChild(view, "contactsList");
            tryVerify(() => m.isCurrent);
            tryCompare(list, "topSection", "M");
            verify(!pinned.isCurrent);
            // Searching hides the pins: the pin entry stays, disabled.
            view.model.searchText = "max";
            tryVerify(() => !pinned.enabled);
            verify(findChild(view, "indexEntry_pinned") !== null);
        }

        function test_hiddenPinTakesNoClick() {
            const view = makePage("one");
            tryVerify(() => findChild(view, "pinSlot") !== null);
            const slot = findChild(view, "pinSlot");
            // Hidden, the button is not made at all (nor anything to click).
            compare(findChild(view, "pinButton"), null);
            compare(slot.parent.opacity, 0);
            // A click where the hidden button would sit does nothing.
            mouseClick(slot);
            compare(view.model.pinnedIDs.length, 0);
            mouseMove(slot);
            tryVerify(() => findChild(view, "pinButton") !== null && findChild(view, "pinButton").enabled);
            const pin = findChild(view, "pinButton");
            mouseClick(pin);
            compare(view.model.pinnedIDs, ["one"]);
            compare(Probe.storedPins(), ["one"]);
        }

        // A card has its full height the moment it is made, before any
        // polish: the list lays a row out by its cards' heights as it makes
        // it, and a card that first reads as its padding alone makes the list
        // fill the viewport with rows it then drops.
        function test_cardHasItsHeightWhenMade() {
            const view = makePage("book");
            tryVerify(() => findChild(view, "contactCard") !== null);
            // The book's first card: a name, subtitles and four rows.
            const shown = findChild(view, "contactCard").parent;
            tryVerify(() => shown.implicitHeight > 200);
            const made = createTemporaryObject(cardComponent, root, { card: shown.card, model: view.model, width: shown.width });
            verify(made !== null);
            compare(made.implicitHeight, shown.implicitHeight);
        }

        // The note of a card without rows is made only for such a card.
        function test_cardWithoutRowsSaysSo() {
            const one = makePage("one");
            tryVerify(() => findChild(one, "noFieldsText") !== null);
            const note = findChild(one, "noFieldsText");
            compare(note.text, "No phone numbers, emails or addresses");
            verify(note.visible && note.width > 100 && note.height > 0);
            const card = findChild(one, "contactCard");
            verify(note.mapToItem(card, 0, note.height).y <= card.height);
            const book = makePage("book");
            tryVerify(() => findChild(book, "contactCard") !== null);
            compare(findChild(book, "noFieldsText"), null);
        }

        // A card's texts are plain until the pointer comes over them; then
        // they can be selected as before, and stay so.
        function test_cardTextBecomesSelectableUnderThePointer() {
            const view = makePage("one");
            tryVerify(() => findChild(view, "contactName") !== null);
            const name = findChild(view, "contactName");
            verify(findChild(name, "selectableTextEditor") === null);
            verify(name.implicitHeight > 0);
            mouseMove(name, 4, name.height / 2);
            tryVerify(() => findChild(name, "selectableTextEditor") !== null);
            const editor = findChild(name, "selectableTextEditor");
            compare(editor.text, name.text);
            verify(!editor.activeFocusOnTab);
            editor.selectAll();
            compare(editor.selectedText, name.text);
            mouseMove(root, 1, 1);
            verify(findChild(name, "selectableTextEditor") !== null);
        }
    }
}
