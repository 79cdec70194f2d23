import QtQuick
import QtTest
import Vantle.ReleaseNotes

Item {
    id: root
    width: 640
    height: 620

    function release(version, changes, headline) {
        return {
            "version": version,
            "displayDate": "March 5, 2025",
            "headline": headline === undefined ? "Headline " + version : headline,
            "changes": changes
        };
    }
    function change(type, text) {
        return { "type": type, "text": text };
    }

    Component {
        id: popupComponent
        WhatsNewPopupView {
            width: 640
            height: 620
        }
    }
    Component {
        id: changesComponent
        ReleaseChangesView {
            width: 400
        }
    }
    SignalSpy {
        id: dismissSpy
        signalName: "dismiss"
    }
    SignalSpy {
        id: allSpy
        signalName: "showAllReleaseNotes"
    }

    TestCase {
        name: "WhatsNewPopup"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            const children = item.children;
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name);
                if (found)
                    return found;
            }
            if (item.contentItem && item.contentItem !== item) {
                const inContent = findNamed(item.contentItem, name);
                if (inContent)
                    return inContent;
            }
            return null;
        }
        function texts(item, name, out) {
            if (!item)
                return out;
            if (item.objectName === name && item.visible)
                out.push(item.text);
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], name, out);
            return out;
        }
        function make(releases) {
            const popup = createTemporaryObject(popupComponent, root, { "releases": releases });
            verify(popup);
            dismissSpy.target = popup;
            allSpy.target = popup;
            dismissSpy.clear();
            allSpy.clear();
            return popup;
        }

        function test_noReleases() {
            const popup = make([]);
            compare(findNamed(popup, "whatsNewTitle").text, "What's New in Vantle");
            verify(!findNamed(popup, "whatsNewDate").visible);
            verify(!findNamed(popup, "olderSection").visible);
            mouseClick(findNamed(popup, "continueButton"));
            compare(dismissSpy.count, 1);
            mouseClick(findNamed(popup, "allReleaseNotesButton"));
            compare(allSpy.count, 1);
        }

        function test_oneRelease() {
            const popup = make([release("2.4.0", [change("fixed", "A"), change("new", "B")])]);
            compare(findNamed(popup, "whatsNewTitle").text, "What's New in Vantle 2.4.0");
            compare(findNamed(popup, "whatsNewDate").text, "March 5, 2025");
            compare(findNamed(popup, "newestHeadline").text, "Headline 2.4.0");
            verify(!findNamed(popup, "olderSection").visible);
            const changes = findNamed(popup, "newestChanges");
            compare(changes.groups.length, 2);
            compare(changes.groups[0].type, "new");
        }

        function test_threeReleasesBehindTheDisclosure() {
            const popup = make([release("2.4.0", [change("new", "N")]), release("2.3.1", [change("fixed", "F")]),
                release("2.3.0", [change("improved", "I")], "")]);
            const section = findNamed(popup, "olderSection");
            verify(section.visible);
            const chevron = findNamed(popup, "olderChevron");
            compare(chevron.rotation, 0);
            verify(!findNamed(popup, "olderReleases").visible);
            mouseClick(findNamed(popup, "olderDisclosure"));
            verify(popup.isOlderExpanded);
            tryCompare(chevron, "rotation", 180);
            verify(findNamed(popup, "olderRelease_2.3.1"));
            verify(findNamed(popup, "olderRelease_2.3.0"));
            // No "Current" chip on an older release.
            const chips = [];
            texts(findNamed(popup, "olderReleases"), "currentChip", chips);
            compare(chips.length, 0);
            mouseClick(findNamed(popup, "olderDisclosure"));
            verify(!popup.isOlderExpanded);
            tryCompare(chevron, "rotation", 0);
        }

        function test_returnPressesContinueOnly() {
            const popup = make([release("2.4.0", [change("new", "N")])]);
            popup.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(dismissSpy.count, 1);
            keyClick(Qt.Key_Enter);
            compare(dismissSpy.count, 2);
            compare(allSpy.count, 0);
        }

        function test_changeNumberingRestartsPerGroupAndKeepsTwins() {
            const list = [change("fixed", "A"), change("new", "B"), change("fixed", "C"), change("fixed", "A")];
            const view = createTemporaryObject(changesComponent, root, { "changes": list });
            compare(view.groups.length, 2);
            compare(view.groups[0].title, "New");
            compare(view.groups[1].lines.map(line => line.number + ". " + line.text), ["1. A", "2. C", "3. A"]);
            verify(view.groups[1].lines[0].key !== view.groups[1].lines[2].key);
            const twelve = [];
            for (let i = 0; i < 12; ++i)
                twelve.push(change("improved", "Change " + i));
            view.changes = twelve;
            compare(view.groups[0].lines[11].number, 12);
            waitForRendering(view);
            const numbers = [];
            texts(view, "changeNumber", numbers);
            compare(numbers[0], "1.");
            compare(numbers[11], "12.");
            view.changes = [];
            compare(view.groups.length, 0);
            tryCompare(view, "implicitHeight", 0);
        }
    }
}
