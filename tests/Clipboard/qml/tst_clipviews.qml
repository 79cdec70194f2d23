import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Clipboard

Item {
    id: root
    width: 800
    height: 600

    // The first clip of the history matching `test`, as its model row.
    function clipWhere(test) {
        const items = Clipboard.history.items;
        for (let i = 0; i < items.count; ++i) {
            const row = Clipboard.row(i);
            if (test(row))
                return row;
        }
        return null;
    }
    function clipOf(kind, pinned) {
        return clipWhere(row => row.kind === kind && row.isPinned === pinned);
    }

    component CountingActions: ClipActions {
        id: counting
        property bool withPrimary: true
        property bool withSelect: false
        property int primaries: 0
        property int toggles: 0
        property int deletes: 0
        history: Clipboard.history
        clickAction: ClipActions.Open
        primaryOverride: withPrimary ? function () { counting.primaries += 1; } : null
        selectToggle: withSelect ? function () { counting.toggles += 1; } : null
        deleteOverride: function () { counting.deletes += 1; }
    }

    // Each view owns its actions, so they outlive the bindings that read them.
    Component {
        id: rowComponent
        ClipRowView {
            id: row
            width: 420
            actions: CountingActions {
                clipID: row.clip.id
            }
        }
    }
    Component {
        id: cardComponent
        ClipCardView {
            id: card
            width: 240
            actions: CountingActions {
                clipID: card.clip.id
            }
        }
    }
    Component {
        id: menuComponent
        ClipMenu {}
    }
    Component {
        id: hoverSpy
        SignalSpy {}
    }

    TestCase {
        name: "ClipViews"
        when: windowShown

        function configured(view, properties) {
            verify(view);
            for (const key in properties || {})
                view.actions[key] = properties[key];
            return view;
        }
        function makeRow(clip, properties) {
            return configured(createTemporaryObject(rowComponent, root, { clip: clip, x: 20, y: 20 }), properties);
        }
        function makeCard(clip, properties) {
            return configured(createTemporaryObject(cardComponent, root, { clip: clip, x: 20, y: 200 }), properties);
        }
        function clickCentre(item, modifiers) {
            mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, modifiers || Qt.NoModifier);
        }

        function test_hiddenControlsAreTransparentAndLetClicksThrough() {
            const row = makeRow(clipOf("text", false));
            const controls = ["clipDeleteButton", "clipPinButton", "clipCopyButton"].map(name => findChild(row, name));
            for (const control of controls) {
                verify(control, "control missing");
                compare(control.opacity, 0, control.objectName);
                compare(control.enabled, false, control.objectName);
            }
            // A click where the hidden delete button sits reaches the clip.
            clickCentre(controls[0]);
            compare(row.actions.deletes, 0);
            compare(row.actions.primaries, 1);

            row.showsHover = true;
            for (const control of controls) {
                compare(control.opacity, 1, control.objectName);
                compare(control.enabled, true, control.objectName);
            }
            clickCentre(controls[0]);
            compare(row.actions.deletes, 1);
            compare(row.actions.primaries, 1);
        }

        function test_aPinnedClipKeepsItsPinAndHidesDelete() {
            const row = makeRow(clipOf("link", true));
            const pin = findChild(row, "clipPinButton");
            compare(pin.opacity, 1);
            compare(pin.enabled, true);
            compare(pin.symbol, "pin.fill");
            compare(pin.help, "Unpin");
            compare(findChild(row, "clipDeleteButton").opacity, 0);
        }

        function test_hoverFollowsThePointer() {
            const row = makeRow(clipOf("text", false));
            mouseMove(row, row.width / 2, row.height / 2);
            tryCompare(row, "isHovered", true);
            tryCompare(findChild(row, "clipDeleteButton"), "opacity", 1);
            mouseMove(root, root.width - 5, root.height - 5);
            tryCompare(row, "isHovered", false);
            tryCompare(findChild(row, "clipDeleteButton"), "opacity", 0);
        }

        // The pointer moving from the clip onto one of its buttons keeps the
        // clip hovered, so the button stays there to be clicked.
        function test_theButtonsStayWhileThePointerIsOnThem_data() {
            return [{ tag: "row", card: false }, { tag: "card", card: true }];
        }
        function test_theButtonsStayWhileThePointerIsOnThem(data) {
            const view = data.card ? makeCard(clipOf("text", false)) : makeRow(clipOf("text", false));
            mouseMove(view, 5, view.height / 2);
            tryCompare(view, "isHovered", true);
            const remove = findChild(view, "clipDeleteButton");
            tryCompare(remove, "enabled", true);
            // Never even for a moment: the button would start fading out.
            const spy = createTemporaryObject(hoverSpy, root, { target: view, signalName: "isHoveredChanged" });
            mouseMove(remove, remove.width / 2, remove.height / 2);
            wait(50);
            compare(spy.count, 0);
            compare(view.isHovered, true);
            compare(remove.enabled, true);
            tryCompare(remove, "opacity", 1);
            mouseClick(remove, remove.width / 2, remove.height / 2);
            compare(view.actions.deletes, 1);
            compare(view.actions.primaries, 0);
        }

        function test_copyControlsOnlyWhenAClickOpens_data() {
            return [
                { tag: "copy", clickAction: ClipActions.Copy, placed: false, help: "Click to copy" },
                { tag: "open", clickAction: ClipActions.Open, placed: true, help: "Click to edit" },
            ];
        }
        function test_copyControlsOnlyWhenAClickOpens(data) {
            const clip = clipOf("text", false);
            const row = makeRow(clip, { clickAction: data.clickAction });
            const card = makeCard(clip, { clickAction: data.clickAction });
            compare(findChild(row, "clipCopyButton").visible, data.placed);
            compare(findChild(card, "clipCopyFAB").visible, data.placed);
            compare(row.actions.helpText, data.help);
        }

        function test_selectionKeyTogglesOnlyWithASelection_data() {
            return [
                { tag: "ctrl with selection", withSelect: true, modifiers: Qt.ControlModifier, primaries: 0, toggles: 1 },
                { tag: "ctrl without selection", withSelect: false, modifiers: Qt.ControlModifier, primaries: 1, toggles: 0 },
                { tag: "plain with selection", withSelect: true, modifiers: Qt.NoModifier, primaries: 1, toggles: 0 },
                { tag: "shift with selection", withSelect: true, modifiers: Qt.ShiftModifier, primaries: 1, toggles: 0 },
            ];
        }
        function test_selectionKeyTogglesOnlyWithASelection(data) {
            const row = makeRow(clipOf("text", false), { withSelect: data.withSelect });
            mouseClick(row, 60, row.height / 2, Qt.LeftButton, data.modifiers);
            compare(row.actions.primaries, data.primaries);
            compare(row.actions.toggles, data.toggles);
        }

        function test_aClipWithoutPrimaryOrSelectionIgnoresClicks() {
            const row = makeRow(clipOf("image", false), { withPrimary: false });
            compare(row.actions.isClickable, false);
            compare(row.actions.helpText, "");
            mouseClick(row, 60, row.height / 2, Qt.LeftButton, Qt.ControlModifier);
            mouseClick(row, 60, row.height / 2);
            compare(row.actions.primaries, 0);
            compare(row.actions.toggles, 0);
            compare(row.actions.deletes, 0);
        }

        function test_ringsForHoverAndSelection_data() {
            return [
                { tag: "neither", hovered: false, selected: false, shown: false },
                { tag: "hovered", hovered: true, selected: false, shown: true, width: 1.5, alpha: 0.5 },
                { tag: "selected", hovered: false, selected: true, shown: true, width: 2, alpha: 1 },
                { tag: "hovered and selected", hovered: true, selected: true, shown: true, width: 2, alpha: 1 },
            ];
        }
        function test_ringsForHoverAndSelection(data) {
            const row = makeRow(clipOf("text", false));
            row.showsHover = data.hovered;
            row.isSelected = data.selected;
            const ring = findChild(row, "clipRing");
            compare(ring.visible, data.shown);
            if (!data.shown)
                return;
            compare(ring.border.width, data.width);
            fuzzyCompare(ring.border.color.a, data.alpha, 0.01);
            fuzzyCompare(ring.border.color.r, Theme.colors.accent.r, 0.01);
        }

        function test_aRowShowsItsBorderOnlyWithoutShadow() {
            const row = makeRow(clipOf("text", false));
            const border = findChild(row, "clipRowBorder");
            row.hasShadow = false;
            compare(border.visible, true);
            if (!Theme.isDark)
                fuzzyCompare(border.border.color.a, 0.1, 0.01);
            row.hasShadow = true;
            compare(border.visible, false);
        }

        function test_selectionBadgeSitsOnTheRowEdgeAndTheCardCorner() {
            const clip = clipOf("text", false);
            const row = makeRow(clip);
            const rowBadge = findChild(row, "clipSelectionBadge");
            compare(rowBadge.visible, false);
            row.isSelected = true;
            compare(rowBadge.visible, true);
            compare(rowBadge.x, Theme.metrics.space(1));
            compare(rowBadge.y, -Theme.metrics.space(1));

            const card = makeCard(clip);
            card.isSelected = true;
            const cardBadge = findChild(card, "clipSelectionBadge");
            compare(cardBadge.visible, true);
            compare(cardBadge.x, Theme.metrics.space(3));
            compare(cardBadge.y + cardBadge.height, card.height - Theme.metrics.space(3));
        }

        function test_aLongSummaryWrapsToTwoLinesAndTheCardKeepsItsHeight() {
            const longClip = clipWhere(row => row.kind === "text" && row.text.length > 500);
            verify(longClip);
            const row = makeRow(longClip);
            const summary = findChild(row, "clipSummary");
            compare(summary.lineCount, 2);
            verify(summary.truncated);
            const card = makeCard(longClip);
            compare(card.height, 210);
        }

        function test_aHoveredCardLiftsAboveItsNeighbours() {
            const card = makeCard(clipOf("image", false));
            const lift = findChild(card, "clipCardLift");
            const shadow = findChild(card, "clipCardShadow");
            compare(card.z, 0);
            compare(shadow.color.a, 0);
            card.showsHover = true;
            compare(card.z, 1);
            fuzzyCompare(shadow.color.a, 0.22, 0.01);
            compare(shadow.blur, 16);
            compare(shadow.offsetY, 8);
            const moves = !(Theme.engine && Theme.engine.reduceMotion);
            compare(lift.scale, moves ? 1.02 : 1);
            compare(lift.rotation, moves ? -1.2 : 0);
        }

        // The card's help tooltip stays away while its context menu is open:
        // it would lie over the menu's first entry, "Copy".
        function test_theHelpHidesWhileTheMenuIsOpen() {
            const card = makeCard(clipOf("text", false));
            const surface = findChild(card, "clipSurface");
            tryVerify(() => surface.actions.helpText.length > 0);
            mouseMove(card, card.width / 2, card.height / 2);
            tryCompare(surface, "showsHelp", true);
            mouseClick(card, card.width / 2, card.height / 2, Qt.RightButton);
            tryCompare(surface, "menuOpen", true);
            compare(surface.showsHelp, false);
            keyClick(Qt.Key_Escape);
            tryCompare(surface, "menuOpen", false);
        }

        function test_menuEntries_data() {
            return [
                { tag: "picked pinned link with selection", kind: "link", pinned: true, withSelect: true, picked: true,
                    entries: ["Copy", "Deselect", "Unpin", "Open Link", "Delete"] },
                { tag: "unpinned text", kind: "text", pinned: false, withSelect: false, picked: false,
                    entries: ["Copy", "Pin", "Delete"] },
                { tag: "file with selection", kind: "file", pinned: false, withSelect: true, picked: false,
                    entries: ["Copy", "Select", "Pin", "Show in file manager", "Delete"] },
                { tag: "image", kind: "image", pinned: false, withSelect: false, picked: false,
                    entries: ["Copy", "Pin", "Delete"] },
            ];
        }
        function test_menuEntries(data) {
            const clip = clipOf(data.kind, data.pinned);
            const row = makeRow(clip, { withSelect: data.withSelect, isPicked: data.picked });
            const menu = createTemporaryObject(menuComponent, row, { actions: row.actions });
            menu.open();
            tryCompare(menu, "opened", true);
            const shown = [];
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i);
                if (entry.visible && entry.text !== undefined && entry.text.length > 0)
                    shown.push(entry.text);
            }
            compare(shown, data.entries);
            // Each entry with its symbol; only Delete in the destructive look.
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i);
                if (!entry.visible || entry.text === undefined || entry.text.length === 0)
                    continue;
                verify(entry.icon.name.length > 0, entry.text);
                compare(entry.destructive, entry.text === "Delete", entry.text);
            }
            menu.close();
        }

        // The badge and the copy button lie over the card's bottom corners;
        // the source line and the preview keep clear of both.
        function test_cardTextKeepsClearOfItsBadgeAndCopyButton() {
            const card = makeCard(clipOf("image", false), { clickAction: ClipActions.Open });
            card.isSelected = true;
            waitForRendering(card);
            const source = findChild(card, "clipCardSource");
            const badge = findChild(card, "clipSelectionBadge");
            const fab = findChild(card, "clipCopyFAB");
            const sourceBox = source.mapToItem(card, 0, 0, source.width, source.height);
            const badgeBox = badge.mapToItem(card, 0, 0, badge.width, badge.height);
            const fabBox = fab.mapToItem(card, 0, 0, fab.width, fab.height);
            verify(sourceBox.x >= badgeBox.x + badgeBox.width, "source starts after the badge");
            verify(sourceBox.x + sourceBox.width <= fabBox.x, "source ends before the copy button");
            const preview = findChild(card, "clipPreview");
            const previewBox = preview.mapToItem(card, 0, 0, preview.width, preview.height);
            verify(previewBox.y + previewBox.height <= fabBox.y + 0.5, "preview ends above the copy button");
        }
    }
}
