import QtQuick
import QtTest
import Vantle.Settings

Item {
    id: root
    width: 720
    height: 1200

    Component {
        id: pageComponent
        ReleaseNotesSettingsView {
            width: 680
        }
    }

    TestCase {
        name: "ReleaseNotesPage"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }
        function shown(page, name) {
            const item = findNamed(page, name);
            return item !== null && item.visible;
        }
        function make(state) {
            const page = createTemporaryObject(pageComponent, root, { "model": settingsFixture.releaseNotes(state) });
            verify(page);
            return page;
        }

        // A retry cannot bring anything without a service: none is offered.
        function test_withoutAServiceSaysSoAndOffersNoRetry() {
            const page = make("error");
            verify(shown(page, "releaseNotesErrorCard"));
            compare(findNamed(page, "releaseNotesErrorRow").label, "This build has no release-notes service.");
            compare(findNamed(page, "releaseNotesErrorCard").headerAction, null);
            verify(!shown(page, "releaseNotesControls"));
            verify(!shown(page, "releaseNotesLoadingCard"));
        }

        function test_loadingWhileTheFirstRefreshRuns() {
            const page = make("loading");
            verify(shown(page, "releaseNotesLoadingCard"));
            verify(!shown(page, "releaseNotesErrorCard"));
            verify(!shown(page, "releaseNotesEmptyCard"));
        }

        function test_listOfflineWithUpdateCardCurrentAndNoMatch() {
            const page = make("list");
            page.page.installedVersion = "0.1.0";
            tryVerify(() => shown(page, "releaseNotesOfflineNotice"));
            compare(findNamed(page, "releaseNotesOfflineNotice").children[1].text,
                    "This build has no release-notes service. Showing the release notes Vantle downloaded before.");
            verify(shown(page, "releaseNotesUpdateCard"));
            tryVerify(() => findNamed(page, "releaseCard_9.0.0") !== null);
            verify(findNamed(page, "releaseCard_0.1.0"));
            verify(!findNamed(page, "releaseCard_0.0.1")); // no changes: no card
            const current = findNamed(findNamed(page, "releaseCard_0.1.0"), "currentChip");
            verify(current.visible);
            page.page.installedVersion = "00.1.0"; // the same version written otherwise: not current
            tryVerify(() => {
                const chip = findNamed(findNamed(page, "releaseCard_0.1.0"), "currentChip");
                return chip !== null && !chip.visible;
            });
            verify(shown(page, "releaseNotesUpdateCard"));

            page.page.filter = "fixed";
            verify(!findNamed(page, "releaseCard_9.0.0"));
            page.page.query = "cafe";
            tryVerify(() => shown(page, "releaseNotesNoMatch"));
            verify(shown(page, "releaseNotesControls"));
            page.page.filter = "all";
            page.page.query = "CAFÉ";
            tryVerify(() => findNamed(page, "releaseCard_0.1.0") !== null);
            verify(!shown(page, "releaseNotesNoMatch"));
        }
    }
}
