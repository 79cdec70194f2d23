import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Settings
import Vantle.Services
import Vantle.Theming

Item {
    id: root
    width: 720
    height: 1400

    Component {
        id: cardsComponent
        Column {
            width: 600
            property alias one: one
            property alias three: three
            property alias looped: looped
            SettingsCard {
                id: one
                title: "One"
                SettingsRow { label: "Only" }
            }
            SettingsCard {
                id: three
                title: "Three"
                SettingsRow { label: "A" }
                SettingsRow { label: "B"; description: "With a description" }
                SettingsStackedRow { label: "C"; Slider {} }
            }
            SettingsCard {
                id: looped
                property int count: 4
                title: "Loop"
                Repeater {
                    model: looped.count
                    delegate: SettingsRow {
                        required property int index
                        label: "Row " + index
                    }
                }
                Loader {
                    active: false
                    sourceComponent: SettingsRow { label: "Never" }
                }
                SettingsRow {
                    visible: false
                    label: "Hidden"
                }
            }
        }
    }
    Component {
        id: notchComponent
        NotchSettingsView { width: 640 }
    }
    Component {
        id: paneComponent
        OnboardingHotkeysPane { width: 480 }
    }
    Component {
        id: generalComponent
        GeneralSettingsView { width: 640 }
    }
    Component {
        id: aboutComponent
        AboutSettingsView { width: 640 }
    }
    Component {
        id: appearanceComponent
        AppearanceSettingsView { width: 640 }
    }

    TestCase {
        name: "Settings"
        when: windowShown

        function init() {
            settingsFixture.reset();
        }

        function find(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function test_separatorsGoBetweenTheRowsThatShow() {
            const cards = createTemporaryObject(cardsComponent, root);
            waitForRendering(cards);
            compare(cards.one.separatorCount, 0);
            compare(cards.three.separatorCount, 2);
            compare(cards.looped.separatorCount, 3, "a loop of four, a false condition and a hidden row");
            cards.looped.count = 1;
            tryCompare(cards.looped, "separatorCount", 0);
        }

        function test_theRecorderShowsEachStateAndTheRefusal() {
            const pane = createTemporaryObject(paneComponent, root);
            const button = find(pane, "recorderButton");
            const reset = find(pane, "recorderReset");
            compare(button.text, "Record Shortcut");
            verify(!reset.enabled, "nothing stored, not recording");
            mouseClick(button);
            compare(button.text, "Press shortcut\u2026");
            verify(reset.enabled, "a recording can be abandoned");
            compare(find(pane, "keycap_control").isListening, true);
            compare(find(pane, "keycapHint").text, "Hold modifiers, then press a key. Esc cancels.");

            pane.recorder.simulateKey(true, Qt.Key_Control, 0);
            compare(button.text, "Ctrl+");
            compare(find(pane, "keycap_control").isHeld, true);
            compare(find(pane, "keycap_shift").isHeld, false);
            compare(find(pane, "keycap_key").isHeld, false);

            pane.recorder.simulateKey(true, Qt.Key_Comma, Qt.ControlModifier);
            compare(settingsFixture.beeps(), 1);
            tryCompare(find(pane, "recorderErrorText"), "text", "Already used by the \u201CSettings\u2026\u201D menu command.");
            pane.recorder.simulateKey(false, Qt.Key_Control, Qt.ControlModifier);
            compare(button.text, "Press shortcut\u2026");

            pane.recorder.simulateKey(true, Qt.Key_K, Qt.ControlModifier | Qt.AltModifier);
            compare(button.text, "Ctrl+Alt+K");
            compare(find(pane, "keycap_control").isListening, false);
            compare(pane.recorder.error("toggleNotch"), "");
            // The caps and the hint show the keys recorded.
            compare(find(pane, "keycap_key").symbol, "K");
            compare(find(pane, "keycap_control").isHeld, true);
            compare(find(pane, "keycap_alt").isHeld, true);
            compare(find(pane, "keycap_shift").isHeld, false);
            compare(find(pane, "keycapHint").text, "Press Ctrl+Alt+K in any app to open the notch.");
            verify(reset.enabled);
            mouseClick(reset);
            compare(button.text, "Record Shortcut");
            compare(find(pane, "keycap_key").symbol, "+");
            compare(find(pane, "keycap_control").isHeld, false);
            compare(find(pane, "keycapHint").text, "Click Record Shortcut to set one.");
        }

        // Only a desktop with a tray has a tray for Vantle to run from.
        function test_thePanelSwitchNamesTheTrayOnlyWhereThereIsOne() {
            settingsFixture.setTrayAvailable(true);
            const page = createTemporaryObject(notchComponent, root);
            compare(find(page, "notchEnabledRow").description, "When off, Vantle still runs from the tray.");
            settingsFixture.setTrayAvailable(false);
            compare(find(page, "notchEnabledRow").description, "When off, Vantle keeps running; open it again from your launcher.");
        }

        function test_theNotchPageDisablesWhatNeedsThePanel() {
            const page = createTemporaryObject(notchComponent, root);
            const store = SettingsEnvironment.notchSettings;
            const hover = find(page, "opensOnHoverSwitch");
            const slider = find(page, "hoverDelaySlider");
            verify(hover.enabled && slider.enabled);
            compare(find(page, "hoverDelayRow").description, "150 ms before the notch opens.");
            store.hoverDelayMilliseconds = 175.9;
            compare(find(page, "hoverDelayRow").description, "175 ms before the notch opens.");

            store.opensOnHover = false;
            verify(hover.enabled);
            verify(!slider.enabled, "only the delay waits for hovering");
            store.opensOnHover = true;

            store.isEnabled = false;
            verify(find(page, "notchEnabledSwitch").enabled);
            verify(!hover.enabled);
            verify(!slider.enabled);
            verify(!find(page, "tabSwitch_calendar").enabled);
            verify(!find(page, "panelSizeControl").enabled);
            verify(find(page, "recorderButton").enabled, "the hotkey works while the panel is off");
            store.isEnabled = true;

            store.visibleTabs = ["notes"];
            verify(!find(page, "tabSwitch_notes").enabled, "the last tab stays");
            verify(find(page, "tabSwitch_focus").enabled);
            mouseClick(find(page, "tabSwitch_focus"));
            mouseClick(find(page, "tabSwitch_calendar"));
            compare(store.visibleTabs, ["calendar", "notes", "focus"]);
        }

        function test_aRefusedLaunchAtLoginSpringsBackWithTheReason() {
            const page = createTemporaryObject(generalComponent, root);
            const toggle = find(page, "launchAtLoginSwitch");
            settingsFixture.failLoginItem("The autostart folder is not writable.");
            mouseClick(toggle);
            compare(find(page, "launchAtLoginRow").description, "Couldn't update: The autostart folder is not writable.");
            compare(toggle.checked, false);
            compare(find(page, "checkNowRow").description.indexOf("Version "), 0);
            verify(find(page, "checkForUpdatesButton").enabled);
        }

        function test_updateSwitchesFollowTheFeed() {
            const page = createTemporaryObject(generalComponent, root);
            const checks = find(page, "automaticChecksSwitch");
            const downloads = find(page, "automaticDownloadsSwitch");
            verify(checks.enabled && checks.checked);
            verify(downloads.enabled && !downloads.checked);
            mouseClick(checks);
            compare(SettingsEnvironment.updates.automaticallyChecks, false);
            verify(!downloads.enabled, "downloading waits for checking");
            compare(downloads.checked, false);

            page.destroy();
            settingsFixture.dropFeed();
            const noFeed = createTemporaryObject(generalComponent, root);
            const off = find(noFeed, "automaticChecksSwitch");
            verify(!off.enabled);
            compare(off.checked, false);
            mouseClick(off);
            compare(off.checked, false, "a write the updater drops shows as not made");
            verify(!find(noFeed, "automaticDownloadsSwitch").enabled);
            verify(!find(noFeed, "checkForUpdatesButton").enabled);
            verify(find(noFeed, "releaseNotesButton").enabled);
        }

        function test_aboutShowsTheVersionAndTheWayToTheNotes() {
            const page = createTemporaryObject(aboutComponent, root);
            compare(find(page, "aboutVersion").text.indexOf("Version "), 0);
            verify(find(page, "viewReleaseNotesButton").visible);
        }

        function test_appearanceDefaultsAndResets() {
            const page = createTemporaryObject(appearanceComponent, root);
            const engine = Theme.engine;
            verify(find(page, "accentSwatch_" + engine.accent).isSelected);
            const slider = find(page, "artworkOpacitySlider");
            verify(slider.enabled);
            const opacity = slider.value;
            mouseClick(find(page, "illustrationsSwitch"));
            compare(engine.showsIllustrations, false);
            verify(!slider.enabled);
            compare(slider.value, opacity);
            mouseClick(find(page, "illustrationsSwitch"));

            engine.textSize = "extraLarge";
            engine.density = "compact";
            find(page, "textLayoutCard").reset();
            compare(engine.textSize, "standard");
            compare(engine.density, "standard");

            SettingsEnvironment.dragPlaysSound = false;
            verify(!find(page, "dragSoundPreview").enabled);
            find(page, "soundsCard").reset();
            compare(SettingsEnvironment.dragPlaysSound, true);
            verify(find(page, "dragSoundPreview").enabled);
        }
    }
}
