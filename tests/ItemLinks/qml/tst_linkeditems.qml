import QtQuick
import QtTest
import Vantle.ItemLinks
import Vantle.Theming

Item {
    id: root
    width: 420
    height: 300

    Component {
        id: rowComponent
        LinkedItemRow {
            width: 380
        }
    }

    Component {
        id: pickerRowComponent
        LinkPickerRow {
            width: 380
        }
    }

    Component {
        id: pageComponent
        LinkedItemsRootView {
            width: 420
            height: 300
        }
    }

    Component {
        id: cardComponent
        LinkedItemsCard {
            width: 380
        }
    }

    TestCase {
        name: "LinkedItems"
        when: windowShown

        function makeRow(exists) {
            const row = createTemporaryObject(rowComponent, root, {
                "row": { "title": "A title long enough to be cut to a single line of the row", "subtitle": "Reminder",
                         "symbol": "checklist", "hue": "indigo", "exists": exists }
            });
            const opened = createTemporaryObject(signalSpyComponent, root, { "target": row, "signalName": "openRequested" });
            const unlinked = createTemporaryObject(signalSpyComponent, root, { "target": row, "signalName": "unlinkRequested" });
            return { "row": row, "opened": opened, "unlinked": unlinked };
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }

        function test_anExistingItemOpensAndTheCrossOnlyUnlinks() {
            const made = makeRow(true);
            compare(made.row.opacity, 1);
            verify(!findChild(made.row, "removeLinkButton").visible);
            const cross = findChild(made.row, "unlinkButton");
            verify(cross.visible);
            mouseClick(cross);
            compare(made.unlinked.count, 1);
            compare(made.opened.count, 0);
            // A click in the gap between the texts and the cross still opens.
            const open = findChild(made.row, "openButton");
            mouseClick(open, open.width - 4, open.height / 2);
            compare(made.opened.count, 1);
            verify(findChild(made.row, "title").truncated);
        }

        function test_aMissingItemIsDimmedAndOffersRemoveLink() {
            const made = makeRow(false);
            compare(made.row.opacity, 0.5);
            verify(!findChild(made.row, "openButton").enabled);
            verify(!findChild(made.row, "unlinkButton").visible);
            const remove = findChild(made.row, "removeLinkButton");
            verify(remove.visible && remove.enabled);
            mouseClick(findChild(made.row, "openButton"));
            compare(made.opened.count, 0);
            mouseClick(remove);
            compare(made.unlinked.count, 1);
        }

        function test_pickerRowsShowSelectionAndLinked() {
            const linked = createTemporaryObject(pickerRowComponent, root, {
                "row": { "title": "Pay rent", "subtitle": "Reminder", "symbol": "checklist", "hue": "indigo", "linked": true, "selected": true }
            });
            const clicks = createTemporaryObject(signalSpyComponent, root, { "target": linked, "signalName": "clicked" });
            verify(findChild(linked, "linkedMark").visible);
            verify(Qt.colorEqual(findChild(linked, "selectionFill").color, Theme.colors.surfaceMuted));
            fuzzyCompare(linked.opacity, 0.5 * 0.45, 0.001);
            mouseClick(linked);
            compare(clicks.count, 0);

            const plain = createTemporaryObject(pickerRowComponent, root, {
                "row": { "title": "Standup", "subtitle": "", "symbol": "calendar", "hue": "blue", "linked": false, "selected": false }
            });
            const plainClicks = createTemporaryObject(signalSpyComponent, root, { "target": plain, "signalName": "clicked" });
            verify(!findChild(plain, "linkedMark").visible);
            verify(Qt.colorEqual(findChild(plain, "selectionFill").color, "transparent"));
            compare(plain.opacity, 1);
            // The gap at the trailing end counts as the row.
            mouseClick(plain, plain.width - 4, plain.height / 2);
            compare(plainClicks.count, 1);
        }

        function test_thePageWithoutLinksSaysHowToMakeOne() {
            const view = createTemporaryObject(pageComponent, root);
            const empty = findChild(view, "linkedItemsEmpty");
            verify(empty.visible);
            verify(empty.message.startsWith("No linked items yet."));
            compare(findChild(view, "typeMenu").label, "All Types");
            view.page.query = "zzz";
            verify(empty.visible);
        }

        function test_aCardWithoutLinksSaysSo() {
            const card = createTemporaryObject(cardComponent, root, { "item": { "kind": "event", "id": "no-links" } });
            verify(findChild(card, "emptyText").visible);
            compare(findChild(card, "emptyText").text, "No linked items yet.");
            verify(findChild(card, "linkAction").visible);
        }
    }
}
