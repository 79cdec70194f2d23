import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.App

Item {
    id: root
    width: 1200
    height: 800

    property int underneathClicks: 0

    MouseArea {
        anchors.fill: parent
        onClicked: root.underneathClicks += 1
    }

    Component {
        id: filler
        Rectangle { color: "steelblue" }
    }

    CardHost { id: host }
    OnboardingPopup { id: onboarding }
    WhatsNewPopupContainer { id: whatsNew }

    SignalSpy { id: whatsNewDismiss; target: whatsNew; signalName: "dismissTriggered" }

    TestCase {
        name: "PopupHosts"
        when: windowShown

        function cleanup() {
            host.content = null;
            onboarding.content = null;
            whatsNew.content = null;
            tryCompare(host, "presented", false);
            tryCompare(onboarding, "presented", false);
            tryCompare(whatsNew, "presented", false);
        }

        function test_cardSize_data() {
            const m = Theme.metrics.space(8);
            return [
                { tag: "onboarding fits", maxWidth: 1040, maxHeight: 700, width: 1040, height: 700 },
                { tag: "what's new fits", maxWidth: 640, maxHeight: 620, width: 640, height: 620 },
                { tag: "too wide", maxWidth: 1400, maxHeight: 500, width: root.width - 2 * m, height: 500 },
                { tag: "too high", maxWidth: 500, maxHeight: 1000, width: 500, height: root.height - 2 * m },
                { tag: "too large both ways", maxWidth: 3000, maxHeight: 3000, width: root.width - 2 * m, height: root.height - 2 * m },
            ];
        }

        function test_cardSize(data) {
            verify(Theme.metrics.space(8) > 0, "the theme is loaded");
            host.maxCardWidth = data.maxWidth;
            host.maxCardHeight = data.maxHeight;
            host.content = filler;
            tryCompare(host, "presented", true);
            verify(host.card !== null);
            tryCompare(host.card, "width", data.width);
            compare(host.card.height, data.height);
            const centre = host.card.mapToItem(root, host.card.width / 2, host.card.height / 2);
            fuzzyCompare(centre.x, root.width / 2, 1);
            fuzzyCompare(centre.y, root.height / 2, 1);
        }

        function test_largestSizes() {
            compare(onboarding.maxCardWidth, 1040);
            compare(onboarding.maxCardHeight, 700);
            compare(whatsNew.maxCardWidth, 640);
            compare(whatsNew.maxCardHeight, 620);
        }

        function test_escapeOnboardingIsSwallowed() {
            onboarding.content = filler;
            tryCompare(onboarding, "presented", true);
            // The fade-in ended and the card takes the keys.
            tryVerify(() => onboarding.popup !== null && onboarding.popup.opened);
            keyClick(Qt.Key_Escape);
            wait(50); // nothing starts to close it: what is proved is that nothing happens
            verify(onboarding.presented);
        }

        function test_escapeDismissesWhatsNew() {
            whatsNewDismiss.clear();
            whatsNew.content = filler;
            tryCompare(whatsNew, "presented", true);
            // The fade-in ended and the card takes the keys.
            tryVerify(() => whatsNew.popup !== null && whatsNew.popup.opened);
            keyClick(Qt.Key_Escape);
            compare(whatsNewDismiss.count, 1);
            // The scene's acknowledgement takes the content away.
            verify(whatsNew.presented);
        }

        function test_backdropClicksGoNowhere() {
            root.underneathClicks = 0;
            for (const popup of [onboarding, whatsNew]) {
                whatsNewDismiss.clear();
                popup.content = filler;
                tryCompare(popup, "presented", true);
                mouseClick(root, 10, 10);
                wait(50);
                verify(popup.presented);
                compare(whatsNewDismiss.count, 0);
                popup.content = null;
                tryCompare(popup, "presented", false);
            }
            compare(root.underneathClicks, 0);
        }
    }
}
