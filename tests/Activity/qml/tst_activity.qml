import QtQuick
import QtTest
import Vantle.Activity

Item {
    id: root
    width: 900
    height: 700

    Component {
        id: pageComponent
        ActivityRootView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ActivityPage"
        when: windowShown

        function chip(view, name) {
            return findChild(view, name).contentItem;
        }

        function test_chipsFollowTheFilters() {
            const view = createTemporaryObject(pageComponent, root);
            compare(chip(view, "originMenu").text, "All Origins");
            verify(!chip(view, "originMenu").isSelected);
            compare(chip(view, "kindMenu").text, "All Types");
            verify(!chip(view, "kindMenu").isSelected);
            verify(chip(view, "dateMenu").isSelected);
            view.page.originFilter = "ai";
            compare(chip(view, "originMenu").text, "AI");
            verify(chip(view, "originMenu").isSelected);
            view.page.originFilter = "";
            compare(chip(view, "originMenu").text, "All Origins");
            view.page.dateFilter = "all";
            compare(chip(view, "dateMenu").text, "All Time");
            verify(chip(view, "dateMenu").isSelected);
        }

        function test_menuChoiceSetsTheFilter() {
            const view = createTemporaryObject(pageComponent, root);
            const menu = findChild(view, "kindMenu");
            mouseClick(menu);
            const popup = findChild(menu, "kindMenuPopup");
            tryVerify(() => popup.opened);
            // "All Types", then "Events", "Reminders", "Notes", "Reminder Lists".
            popup.itemAt(3).triggered();
            compare(view.page.kindFilter, "note");
            compare(chip(view, "kindMenu").text, "Notes");
        }

        function test_trashShowsTheNoteInsteadOfTheBar() {
            const view = createTemporaryObject(pageComponent, root, { "mode": "trash" });
            verify(!findChild(view, "activityFilterBar").visible);
            const note = findChild(view, "trashNote");
            verify(note.visible);
            compare(note.text, "Restoring undoes the deletion. An item leaves Trash 30 days after it was deleted and can no longer be restored here.");
            tryVerify(() => findChild(view, "activityEmptyState").visible);
            compare(findChild(view, "activityEmptyState").message, "Nothing in Trash.");
        }
    }
}
