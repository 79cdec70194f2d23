import QtQuick
import QtTest
import Vantle.OnboardingIntro

Item {
    id: root
    width: 1040
    height: 560

    Component {
        id: welcome
        WelcomeStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: notch
        NotchStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: tour
        TourStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: privacy
        PrivacyStepView {
            width: 1040
            height: 560
        }
    }

    TestCase {
        name: "IntroSteps"
        when: windowShown

        function text(item, name) {
            const child = findChild(item, name);
            verify(child !== null, name);
            return child.text;
        }

        // The capsule and the tour name only the places this desktop has.
        function test_placesFollowTheDesktop_data() {
            return [
                { tag: "notch and tray", notch: true, tray: true,
                  capsule: "Vantle is running. It lives in the notch and the tray.",
                  tour: "Open the main window from the notch, the tray icon or your launcher whenever you want more room." },
                { tag: "no tray", notch: true, tray: false,
                  capsule: "Vantle is running. It lives in the notch.",
                  tour: "Open the main window from the notch or your launcher whenever you want more room." },
                { tag: "no notch window", notch: false, tray: true,
                  capsule: "Vantle is running. It lives in the tray.",
                  tour: "Open the main window from the tray icon or your launcher whenever you want more room." },
                { tag: "neither", notch: false, tray: false,
                  capsule: "Vantle is running.",
                  tour: "Open the main window from your launcher whenever you want more room." }
            ];
        }
        function test_placesFollowTheDesktop(data) {
            const actions = IntroFixture.makeActions(data.notch, data.tray);
            compare(text(createTemporaryObject(welcome, root, { "actions": actions }), "welcomeCapsuleText"), data.capsule);
            compare(text(createTemporaryObject(tour, root, { "actions": actions }), "tourMessage"), data.tour);
        }

        function test_welcomeTextsAndTaps() {
            const step = createTemporaryObject(welcome, root, { "actions": IntroFixture.makeActions(true) });
            compare(text(step, "welcomeDetail"), "Your calendar, reminders and notes, right where you look: in the notch.");
            compare(text(step, "welcomeCapsuleText"), "Vantle is running. It lives in the notch and the tray.");
            compare(findChild(step, "welcomeTitle").Accessible.name, "Welcome to Vantle");
            const mark = findChild(step, "brandMarkButton");
            tryVerify(() => mark.visible && mark.width > 0);
            compare(mark.Accessible.name, "Vantle");
            mark.clicked();
            mark.clicked();
            compare(step.taps, 2);
        }

        // Each tap plays the next pick; the seventh plays pick 7, which the
        // soundtrack sounds as pick 0.
        function test_welcomeTapsPlayTheirPicks() {
            const step = createTemporaryObject(welcome, root, { "model": IntroFixture.makeSoundingModel() });
            const mark = findChild(step, "brandMarkButton");
            tryVerify(() => mark.visible && mark.width > 0);
            for (let i = 1; i <= 7; ++i) {
                mark.clicked();
                tryVerify(() => IntroFixture.playedEffects().length === i);
            }
            compare(IntroFixture.playedEffects().slice(4), ["pick 5", "pick 6", "pick 7"]);
        }

        function test_notchCardFollowsTheModel() {
            const model = IntroFixture.makeModel();
            const actions = IntroFixture.makeActions(true);
            const step = createTemporaryObject(notch, root, { "model": model, "actions": actions });
            compare(text(step, "tryCardTitle"), "Now try the real notch");
            const button = findChild(step, "openNotchButton");
            verify(button.visible);
            compare(findChild(step, "openCheck").marker, "pulsingDot");
            compare(findChild(step, "swipeCheck").marker, "emptyRing");
            // The press asks the application; the card waits for its report.
            const calls = IntroFixture.openNotchCalls();
            button.clicked();
            compare(IntroFixture.openNotchCalls(), calls + 1);
            verify(button.visible);

            model.notchDidOpen();
            compare(findChild(step, "openCheck").marker, "checkMark");
            compare(findChild(step, "swipeCheck").marker, "pulsingDot");
            verify(!button.visible);
            compare(text(step, "tryCardTitle"), "Now try the real notch");
            model.notchDidSwipeTabs();
            compare(findChild(step, "swipeCheck").marker, "checkMark");
            compare(text(step, "tryCardTitle"), "That's the one! It's there whenever you need it.");
            compare(findChild(step, "openCheck").Accessible.name, "Open the notch, done");
        }

        function test_notchCardWithoutANotchWindow() {
            const step = createTemporaryObject(notch, root, { "model": IntroFixture.makeModel(), "actions": IntroFixture.makeActions(false) });
            compare(text(step, "tryCardTitle"), "The notch needs X11 or XWayland.");
            verify(!findChild(step, "openNotchButton").visible);
            verify(!findChild(step, "openCheck").visible);
            verify(!findChild(step, "swipeCheck").visible);
        }

        function test_tourCardsAndKeyCaps() {
            const step = createTemporaryObject(tour, root, { "actions": IntroFixture.makeActions(true) });
            compare(text(step, "tourMessage"), "Open the main window from the notch, the tray icon or your launcher whenever you want more room.");
            for (let i = 0; i < 8; ++i)
                verify(findChild(step, "featureCard" + i) !== null, "card " + i);
            const home = findChild(step, "featureCard0");
            const calendar = findChild(step, "featureCard1");
            const undo = findChild(step, "featureCard7");
            compare(home.keyText, "");
            compare(calendar.keyText, "Ctrl+N");
            compare(undo.keyText, "Ctrl+Z");
            compare(findChild(step, "featureCard3").feature.detail, "Browse, search and edit your notes, tables included.");
            undo.clicked();
            compare(undo.bounces, 1);
        }

        function test_tourCardsPlayTheirPicks() {
            const step = createTemporaryObject(tour, root, { "model": IntroFixture.makeSoundingModel(), "actions": IntroFixture.makeActions(true) });
            findChild(step, "featureCard1").clicked();
            tryVerify(() => IntroFixture.playedEffects().length === 1);
            findChild(step, "featureCard7").clicked();
            tryVerify(() => IntroFixture.playedEffects().length === 2);
            compare(IntroFixture.playedEffects(), ["pick 1", "pick 7"]);
        }

        function test_privacySwitchesRoundTrip() {
            compare(IntroFixture.stored("privacy.sharesUsageStatistics"), "absent");
            const step = createTemporaryObject(privacy, root);
            // The step says what Settings › Privacy says of where the choices go.
            compare(text(step, "privacyReportingNote"), "This build has no reporting service, so nothing is sent; your choices are kept.");
            const usage = findChild(step, "usageStatisticsRowSwitch");
            const crash = findChild(step, "crashReportsRowSwitch");
            verify(!usage.checked);
            verify(crash.checked);
            compare(IntroFixture.stored("privacy.sharesUsageStatistics"), "absent");
            compare(IntroFixture.stored("privacy.sendsCrashReports"), "absent");
            usage.toggle();
            usage.toggled();
            compare(IntroFixture.stored("privacy.sharesUsageStatistics"), "true");
            verify(usage.checked);
            crash.toggle();
            crash.toggled();
            compare(IntroFixture.stored("privacy.sendsCrashReports"), "false");
            // A value set elsewhere (the settings page) shows here.
            IntroFixture.store("privacy.sendsCrashReports", true);
            tryVerify(() => crash.checked);
        }
    }
}
