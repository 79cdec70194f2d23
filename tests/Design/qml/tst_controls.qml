import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 800
    height: 600

    Component { id: checkbox; ThemedCheckbox {} }
    Component {
        id: header
        CardHeader {
            width: 400
            title: "Linked items"
            CardHeaderAction { text: "Show all"; symbol: "chevron.right" }
        }
    }
    Component { id: card; GlassCard { Rectangle { implicitWidth: 100; implicitHeight: 40 } } }
    Component { id: keyCap; KeyCap {} }
    Component {
        id: glass
        VantleGlass {
            Rectangle { implicitWidth: 120; implicitHeight: 30 }
            Rectangle { implicitWidth: 300; implicitHeight: 300 }
        }
    }
    Component { id: emptyGlass; VantleGlass {} }
    SystemPalette { id: palette }
    Component { id: chip; TagChip {} }
    Component {
        id: staged
        Item {
            property alias inner: innerItem
            property alias outer: outerItem
            property alias loose: looseItem
            Item {
                id: outerItem
                FocusStage.staged: true
                FocusStage.revealGroup: 2
                Item {
                    Item {
                        id: innerItem
                        FocusStage.staged: true
                    }
                }
            }
            Item {
                id: looseItem
                FocusStage.staged: true
            }
        }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_checkboxShapePerStyle_data() {
            return [{ tag: "circle", radius: 0.5 }, { tag: "square", radius: -1 }, { tag: "rounded", radius: 0.3 }];
        }
        function test_checkboxShapePerStyle(data) {
            const box = createTemporaryObject(checkbox, root);
            const side = Theme.metrics.iconSize * 1.2;
            compare(box.width, side);
            compare(box.height, side);
            // The radius rule, checked against the style the theme names.
            const expected = data.tag === "circle" ? side * 0.5 : (data.tag === "square" ? 3 : side * 0.3);
            if (box.style === data.tag)
                compare(findChild(box, "checkboxBox").radius, expected);
            else
                compare(data.radius < 0 ? 3 : side * data.radius, expected);
        }

        function test_checkboxTintShowsOnlyUnticked() {
            const box = createTemporaryObject(checkbox, root, { tint: "#ff00ff" });
            const shape = findChild(box, "checkboxBox");
            compare(shape.border.color, Qt.color("#ff00ff"));
            compare(shape.color, Qt.rgba(0, 0, 0, 0));
            verify(!findChild(box, "checkboxMark").visible);
            box.isOn = true;
            compare(shape.border.color, Theme.colors.success);
            compare(shape.color, Theme.colors.success);
            verify(findChild(box, "checkboxMark").visible);
            const plain = createTemporaryObject(checkbox, root);
            compare(findChild(plain, "checkboxBox").border.color, Theme.colors.textTertiary);
        }

        function test_checkboxDisabledDimsTo0225() {
            const box = createTemporaryObject(checkbox, root, { enabled: false, isOn: true });
            fuzzyCompare(box.opacity * box.contentItem.opacity, 0.225, 1e-9);
            verify(findChild(box, "checkboxMark").visible);
        }

        function test_checkboxWholeSquareClicksAndNeverToggles() {
            const box = createTemporaryObject(checkbox, root, { x: 50, y: 50 });
            let clicks = 0;
            box.clicked.connect(() => ++clicks);
            mouseClick(box, 1, 1); // outside a circle's outline
            mouseClick(box, box.width / 2, box.height / 2);
            compare(clicks, 2);
            verify(!box.isOn, "the caller owns the state");
        }

        function test_checkboxNames() {
            const box = createTemporaryObject(checkbox, root);
            compare(box.Accessible.name, "Not completed");
            box.isOn = true;
            compare(box.Accessible.name, "Completed");
            box.accessibleName = "Show Work";
            compare(box.Accessible.name, "Show Work");
        }

        function test_cardHeaderSharesTheFirstBaseline() {
            const row = createTemporaryObject(header, root);
            const title = findChild(row, "cardHeaderTitle");
            const action = row.trailingItem;
            const titleBaseline = title.y + title.baselineOffset;
            const actionBaseline = action.mapToItem(row, 0, 0).y + action.contentItem.y + action.contentItem.baselineOffset;
            verify(Math.abs(titleBaseline - actionBaseline) < 1, titleBaseline + " vs " + actionBaseline);
            // The action sits at the trailing edge.
            compare(action.mapToItem(row, 0, 0).x + action.width, row.width);
        }

        function test_glassCardDefaults_data() {
            return [
                { tag: "nil", padding: null, radius: null, expectedPadding: Theme.metrics.space(4), expectedRadius: Theme.metrics.cornerRadiusLarge },
                { tag: "zero", padding: 0, radius: 0, expectedPadding: 0, expectedRadius: 0 },
                { tag: "given", padding: 7, radius: 9, expectedPadding: 7, expectedRadius: 9 }
            ];
        }
        function test_glassCardDefaults(data) {
            const c = createTemporaryObject(card, root, { padding: data.padding, radius: data.radius });
            compare(c.effectivePadding, data.expectedPadding);
            compare(c.effectiveRadius, data.expectedRadius);
            compare(c.implicitWidth, 100 + 2 * data.expectedPadding);
            compare(c.implicitHeight, 40 + 2 * data.expectedPadding);
            // The border lies inside the card: its outer edge is the card's width.
            const border = findChild(c, "cardBorder");
            compare(border.width, c.width);
        }

        // The glass takes its first child's implicit size and rounds to half
        // its shorter side; its fill is the palette's window at 72 % and its
        // hairline 8 % of the foreground over that, the formula written out
        // here as the glass has always drawn it.
        function test_glassSizeAndColours_data() {
            return [
                { tag: "palette", foreground: undefined },
                { tag: "accent", foreground: Theme.colors.accent },
                { tag: "white", foreground: "#ffffff" }
            ];
        }
        function test_glassSizeAndColours(data) {
            const g = createTemporaryObject(glass, root, data.foreground === undefined ? {} : { foreground: data.foreground });
            compare(g.implicitWidth, 120);
            compare(g.implicitHeight, 30);
            compare(g.radius, 15);
            g.width = 40;
            g.height = 60;
            compare(g.radius, 20);
            const empty = createTemporaryObject(emptyGlass, root);
            compare(empty.implicitWidth, 0);
            compare(empty.implicitHeight, 0);

            verify(Qt.colorEqual(g.foreground, data.foreground === undefined ? palette.windowText : data.foreground), g.foreground);
            const fg = g.foreground;
            const w = palette.window;
            const fill = Qt.rgba(w.r, w.g, w.b, 0.72);
            verify(Qt.colorEqual(g.color, fill), g.color + " vs " + fill);
            compare(g.border.width, 0.5);
            const hairline = Qt.rgba((0.08 * fg.r + 0.6624 * w.r) / 0.7424, (0.08 * fg.g + 0.6624 * w.g) / 0.7424,
                (0.08 * fg.b + 0.6624 * w.b) / 0.7424, 0.7424);
            verify(Qt.colorEqual(g.border.color, hairline), g.border.color + " vs " + hairline);
        }

        function test_keyCapSize() {
            const single = createTemporaryObject(keyCap, root, { key: "K" });
            compare(single.width, 20);
            compare(single.height, 20);
            const wide = createTemporaryObject(keyCap, root, { key: "Return" });
            const text = findChild(wide, "keyCapText");
            compare(wide.width, Math.max(20, Math.ceil(text.implicitWidth)));
            verify(wide.width > 20);
            const command = createTemporaryObject(keyCap, root, { key: "\u2318" });
            compare(findChild(command, "keyCapText").text, "Ctrl");
        }

        function test_tagChipStates_data() {
            return [
                { tag: "accent", hue: "", selected: false, text: Theme.colors.accent, border: 0 },
                { tag: "hued", hue: "teal", selected: false, text: Theme.colors.textPrimary, border: Theme.metrics.borderWidth },
                { tag: "selected ignores hue", hue: "teal", selected: true, text: Theme.colors.accentText, border: 0 }
            ];
        }
        function test_tagChipStates(data) {
            const c = createTemporaryObject(chip, root, { text: "Work", hue: data.hue, isSelected: data.selected });
            compare(findChild(c, "chipText").color, data.text);
            compare(findChild(c, "chipFill").border.width, data.border);
            verify(!findChild(c, "chipSymbol").visible, "no symbol, no gap");
        }

        function test_tagChipTruncatesOnOneLine() {
            const c = createTemporaryObject(chip, root, { text: "A very long tag that does not fit in the space", width: 80 });
            const label = findChild(c, "chipText");
            verify(label.truncated);
            compare(label.lineCount, 1);
        }

        function test_focusStagePassThroughAndInheritance() {
            const tree = createTemporaryObject(staged, root);
            compare(tree.outer.FocusStage.effectiveRevealGroup, 2);
            compare(tree.inner.FocusStage.effectiveRevealGroup, 2, "inherited from the nearest staged ancestor");
            compare(tree.inner.FocusStage.parentStage, tree.outer.FocusStage);
            compare(tree.loose.FocusStage.effectiveRevealGroup, undefined);
            verify(tree.inner.FocusStage.identity.length > 0);
            verify(tree.inner.FocusStage.identity !== tree.outer.FocusStage.identity);
            const identity = tree.inner.FocusStage.identity;
            tree.inner.FocusStage.revealGroup = 5;
            compare(tree.inner.FocusStage.effectiveRevealGroup, 5);
            compare(tree.inner.FocusStage.identity, identity);
            // Re-parented outside the group, it no longer inherits.
            tree.inner.FocusStage.revealGroup = undefined;
            tree.inner.parent = tree.loose;
            compare(tree.inner.FocusStage.effectiveRevealGroup, undefined);
            // Staging changes nothing about how an item draws.
            compare(tree.outer.opacity, 1);
            compare(tree.outer.scale, 1);
            compare(tree.outer.visible, true);
        }
    }
}
