import QtQuick
import QtTest
import Vantle.Theming
import Vantle.OnboardingKit

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: wrappers
        Item {
            property alias breathing: breathing
            property alias swaying: swaying
            property alias spinning: spinning
            Breathing { id: breathing; amplitude: 0.1; period: 2; Rectangle { implicitWidth: 40; implicitHeight: 40 } }
            Swaying { id: swaying; xReach: 6; yReach: 0; period: 2; Rectangle { implicitWidth: 40; implicitHeight: 40 } }
            Spinning { id: spinning; period: 4; Rectangle { implicitWidth: 40; implicitHeight: 40 } }
        }
    }
    Component {
        id: reveal
        OnboardingReveal {
            index: 3
            Rectangle { implicitWidth: 100; implicitHeight: 20 }
        }
    }
    Component {
        id: header
        OnboardingStepHeader {
            width: 300
            eyebrow: "Private by design"
            symbol: "lock.shield"
            title: "Short"
            message: "Message"
        }
    }
    Component {
        id: bullet
        OnboardingBullet {
            width: 240
            symbol: "calendar"
            hue: "red"
            title: "Calendars"
            detail: "Events from every calendar folder you keep, shown in the notch and the main window, and more words to wrap."
        }
    }

    Component {
        id: tiles
        Row {
            property alias missing: missing
            property alias brand: brand
            InstalledAppIcon { id: missing; bundleID: "com.apple.Notes"; fallbackSymbol: "note.text"; hue: "yellow"; side: 50 }
            BrandTile { id: brand; side: 100 }
        }
    }
    Component {
        id: panel
        OnboardingGlassPanel {
            Rectangle { implicitWidth: 120; implicitHeight: 80; color: "red" }
        }
    }

    TestCase {
        name: "OnboardingKit"
        when: windowShown

        function cleanup() {
            KitTheme.setReduceMotion(false);
        }

        function content(item, name) {
            return findChild(item, name);
        }

        function test_wrappersStandStillUnderReduceMotion() {
            KitTheme.setReduceMotion(true);
            const set = createTemporaryObject(wrappers, root);
            // Given time to move, they stay: what is proved is that nothing happens.
            wait(300);
            compare(content(set.breathing, "breathingContent").scale, 1);
            compare(content(set.swaying, "swayingContent").x, 0);
            compare(content(set.swaying, "swayingContent").y, 0);
            compare(content(set.spinning, "spinningContent").rotation, 0);
            compare(set.breathing.implicitWidth, 40);
        }

        function test_wrappersMoveOtherwise() {
            const set = createTemporaryObject(wrappers, root);
            // A breath starts small, a sway at its far left.
            verify(content(set.breathing, "breathingContent").scale < 1);
            verify(content(set.swaying, "swayingContent").x < 0);
            tryVerify(() => content(set.spinning, "spinningContent").rotation > 0, 5000);
            compare(content(set.swaying, "swayingContent").y, 0); // no vertical reach
            // Turning reduce motion on stops them at rest.
            KitTheme.setReduceMotion(true);
            compare(content(set.breathing, "breathingContent").scale, 1);
            compare(content(set.spinning, "spinningContent").rotation, 0);
        }

        function test_revealEntersAfterItsDelay() {
            const item = createTemporaryObject(reveal, root);
            const holder = content(item, "revealContent");
            compare(holder.opacity, 0);
            compare(holder.y, 16);
            verify(holder.layer.enabled); // blurred while hidden
            wait(100); // index 3 waits 0.33 s
            compare(holder.opacity, 0);
            tryCompare(holder, "opacity", 1, 3000);
            tryVerify(() => Math.abs(holder.y) < 0.5, 3000);
            tryCompare(holder.layer, "enabled", false, 3000);
            // Hidden and shown again: no replay.
            item.visible = false;
            item.visible = true;
            compare(holder.opacity, 1);
        }

        function test_revealUnderReduceMotionShowsAtOnce() {
            KitTheme.setReduceMotion(true);
            const item = createTemporaryObject(reveal, root);
            const holder = content(item, "revealContent");
            compare(holder.opacity, 1);
            compare(holder.y, 0);
            compare(holder.layer.enabled, false);
        }

        function test_headerRows() {
            const item = createTemporaryObject(header, root);
            const reveals = [];
            for (let i = 0; i < item.children.length; ++i)
                reveals.push(item.children[i].index);
            compare(reveals, [0, 1, 2]);
            const chip = content(item, "headerChip");
            verify(chip.width < item.width); // only as wide as its label
            const title = content(item, "headerTitle");
            compare(title.Accessible.role, Accessible.Heading);
            const oneLine = item.implicitHeight;
            item.title = "A title long enough to wrap onto a second and a third line at this width";
            verify(title.lineCount > 1);
            tryVerify(() => item.implicitHeight > oneLine);
            compare(title.truncated, false);
            // The chip's tint: the accent, or the hue's colour.
            compare(item.tint, Theme.colors.accent);
            item.hue = "teal";
            compare(item.tint, Theme.palette.teal);
            item.eyebrow = "";
            verify(chip.width > 0); // the symbol alone
        }

        function test_missingAppShowsItsTileAndTheBrandTileItsMeasures() {
            const set = createTemporaryObject(tiles, root);
            compare(set.missing.width, 50);
            compare(set.missing.height, 50);
            compare(findChild(set.missing, "appIcon").visible, false);
            const tile = findChild(set.missing, "appIconFallback");
            verify(tile.visible);
            compare(tile.width, 42);
            compare(tile.x, 4);
            compare(tile.y, 4);
            compare(set.brand.width, 100);
            const shadow = findChild(set.brand, "brandShadow");
            compare(shadow.radius, 26);
            compare(shadow.blur, 18);
            compare(shadow.offsetY, 6);
            // The top sheen lies over the frosted fill.
            verify(findChild(set.brand, "brandSheen").visible);
        }

        function test_glassPanelIsItsContentsSizeAndSolidDropsTheGlass() {
            const item = createTemporaryObject(panel, root);
            compare(item.width, 120);
            compare(item.height, 80);
            verify(findChild(item, "panelGlass").visible);
            KitTheme.setSolid(true);
            compare(findChild(item, "panelGlass").visible, false);
            verify(findChild(item, "panelSurface").visible);
            KitTheme.setSolid(false);
        }

        function test_bulletRow() {
            const item = createTemporaryObject(bullet, root);
            const tile = content(item, "bulletTile");
            compare(tile.width, 30);
            compare(tile.height, 30);
            compare(tile.y, 0);
            const detail = content(item, "bulletDetail");
            verify(detail.lineCount > 1);
            verify(item.height > 30);
            compare(tile.height, 30);
            compare(item.Accessible.name, "Calendars, " + item.detail);
        }
    }
}
