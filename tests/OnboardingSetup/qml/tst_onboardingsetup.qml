import QtQuick
import QtTest
import Vantle.Theming
import Vantle.OnboardingSetup

Item {
    id: root
    width: 1040
    height: 560

    Component {
        id: calendars
        CalendarsStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: diskAccess
        DiskAccessStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: appearance
        AppearanceStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: finish
        FinishStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: hotkeys
        HotkeysStepView {
            width: 1040
            height: 560
        }
    }
    Component {
        id: tile
        LibraryFileTile {
            path: "/home/someone/.local/share/Vantle/Notes/NoteStore.sqlite"
        }
    }

    TestCase {
        name: "SetupSteps"
        when: windowShown

        function child(item, name) {
            const found = findChild(item, name);
            verify(found !== null, name);
            return found;
        }

        function test_consentNoteFollowsTheState() {
            const model = SetupFixture.makeModel("calendars", "notDetermined", "denied");
            const step = createTemporaryObject(calendars, root, { "model": model });
            verify(child(step, "permissionHint").visible);
            verify(!child(step, "permissionCallout").visible);
            compare(child(step, "bridgeChip").text, "Not connected yet");
            tryVerify(() => findChild(step, "laneDot3") !== null);

            SetupFixture.setState("calendars", "denied");
            const callout = child(step, "permissionCallout");
            verify(callout.visible);
            compare(callout.title, "Calendar access is off");
            compare(callout.detail, "Press Allow Access to turn it on now, or later in Settings › Permissions.");
            // No restart offered: the footer asks again.
            compare(findChild(step, "restartButton"), null);
            compare(child(step, "bridgeChip").text, "Not allowed");
            tryVerify(() => findChild(step, "laneDot0") === null);

            SetupFixture.setState("calendars", "granted");
            compare(callout.title, "Calendar is connected");
            compare(callout.detail, "Everything stays in your calendar folders, on this computer.");
        }

        function test_diskAccessStatesAndRestart() {
            const model = SetupFixture.makeModel("fullDiskAccess", "notDetermined", "denied");
            const step = createTemporaryObject(diskAccess, root, { "model": model });
            verify(child(step, "diskAccessHint").visible);
            verify(child(step, "libraryFileTile").parent.visible);
            verify(child(step, "mockPointer").visible);

            model.grant("fullDiskAccess");
            verify(child(step, "diskAccessPolling").visible);
            compare(child(step, "diskAccessCountdown").text, "Checking every 2 seconds · 5:00 left");
            tryCompare(child(step, "stepCheck1"), "opacity", 1);

            SetupFixture.advance(300 * 1000 + 2000);
            tryVerify(() => child(step, "diskAccessRestart").visible);
            verify(child(step, "restartButton").visible);

            SetupFixture.setState("fullDiskAccess", "granted");
            verify(child(step, "diskAccessUnlocked").visible);
            verify(!child(step, "libraryFileTile").parent.visible);
            verify(!child(step, "mockPointer").visible);
            verify(child(step, "filePermissionsMock").isGranted);
        }

        function test_cardsAndOrbsSelectedAndHovered() {
            const model = SetupFixture.makeModel("appearance", "notDetermined", "denied");
            const step = createTemporaryObject(appearance, root, { "model": model });
            Theme.engine.mode = "light";
            Theme.engine.accent = "indigo";
            const light = child(step, "modeChoice_light");
            const dark = child(step, "modeChoice_dark");
            tryVerify(() => light.width > 0 && light.look.showsCheck);
            verify(!dark.look.showsCheck);
            compare(dark.look.borderWidth, 1);

            mouseMove(dark, dark.width / 2, dark.height / 2);
            tryVerify(() => dark.isHovered);
            compare(dark.look.scale, 1.04);
            compare(dark.look.shadowRadius, 12);
            mouseClick(dark);
            compare(Theme.engine.mode, "dark");
            verify(dark.look.showsCheck);
            compare(dark.look.borderWidth, 3);

            const rose = child(step, "accentOrb_rose");
            mouseMove(rose, rose.width / 2, rose.height / 2);
            tryVerify(() => rose.isHovered);
            compare(rose.look.scale, 1.12);
            compare(rose.look.shadowOpacity, 0.6);
            verify(!rose.look.ringShown);
            mouseClick(rose);
            compare(Theme.engine.accent, "rose");
            verify(rose.look.ringShown);
            // Picks sound on the pick scale: modes every other note, accents in turn.
            tryVerify(() => SetupFixture.playedEffects().length === 2);
            compare(SetupFixture.playedEffects().sort(), ["pick 4", "pick 4"]);
            Theme.engine.mode = "light";
            Theme.engine.accent = "indigo";
        }

        function test_finishSummaryAndCelebration() {
            const model = SetupFixture.makeModel("finish", "denied", "granted");
            const step = createTemporaryObject(finish, root, { "model": model, "actions": SetupFixture.makeActions(0) });
            compare(child(step, "hotkeyTitle").text, "Not set yet");
            compare(child(step, "lookLine").text, "Indigo, Light");
            verify(child(step, "accessRow_Calendars").Accessible.name.endsWith("skipped"));
            compare(child(step, "accessRow_Notes").Accessible.name, "Notes");
            compare(model.celebrationID, "");
            SetupFixture.advance(350);
            verify(model.celebrationID !== "");
            // A grant while the page shows switches its row.
            SetupFixture.setState("calendars", "granted");
            compare(child(step, "accessRow_Calendars").Accessible.name, "Calendars");
        }

        function test_hotkeysPaneAtItsWidth() {
            const step = createTemporaryObject(hotkeys, root);
            compare(step.pane.width, 480);
        }

        function test_tileHoverLook() {
            const item = createTemporaryObject(tile, root, { "x": 40, "y": 40 });
            const border = child(item, "tileBorder");
            compare(border.strokeWidth, 1);
            mouseMove(item, item.width / 2, item.height / 2);
            tryVerify(() => item.isHovered);
            tryCompare(item, "scale", 1.03);
            tryCompare(border, "strokeWidth", 1.5);
            mouseMove(root, 1, 1);
            tryCompare(item, "scale", 1);
        }
    }
}
