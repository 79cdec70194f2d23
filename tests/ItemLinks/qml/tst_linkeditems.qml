import QtQuick
import QtTest
import Vantle.ItemLinks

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

        function test_aCardWithoutLinksSaysSo() {
            const card = createTemporaryObject(cardComponent, root, { "item": { "kind": "event", "id": "no-links" } });
            verify(findChild(card, "emptyText").visible);
            compare(findChild(card, "emptyText").text, "No linked items yet.");
            verify(findChild(card, "linkAction").visible);
        }
    }
}
