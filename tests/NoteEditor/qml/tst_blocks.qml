import QtQuick
import QtTest
import Vantle.NoteEditor
import NoteEditorTest

Item {
    id: root
    width: 900
    height: 600

    EditorFixtures {
        id: fixtures
    }

    Component {
        id: dividerComponent
        NoteDividerRow {
            width: 400
        }
    }
    Component {
        id: imageComponent
        NoteImageBlockView {
            width: 560
        }
    }
    Component {
        id: popoverComponent
        NoteFormatPopover {}
    }
    Component {
        id: pictureComponent
        NotePicture {}
    }
    Component {
        id: documentComponent
        NoteDocumentView {
            width: 500
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function named(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "NoteEditorBlocks"
        when: windowShown

        function test_dividerShowsItsDeleteButtonOnHover() {
            const divider = createTemporaryObject(dividerComponent, root);
            const line = root.named(divider, "dividerLine");
            const remove = root.named(divider, "dividerDelete");
            const deleted = createTemporaryObject(spyComponent, root, { target: divider, signalName: "deleteRequested" });
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(remove, "visible", false);
            const fullWidth = line.width;
            compare(fullWidth, divider.width);
            mouseMove(divider, 50, divider.height / 2);
            tryCompare(remove, "opacity", 1);
            tryVerify(() => line.width < fullWidth, 1000, "the line makes room for the button");
            mouseClick(remove);
            compare(deleted.count, 1);
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(remove, "visible", false);
        }

        function test_placeholderSizesAndCaption_data() {
            return [
                { tag: "small", size: "small", width: 180, height: 100 },
                { tag: "medium", size: "medium", width: 360, height: 160 },
                { tag: "large", size: "large", width: 480, height: 220 },
            ];
        }

        function test_placeholderSizesAndCaption(data) {
            const block = createTemporaryObject(imageComponent, root, { size: data.size, altText: "A very long name for a picture that never fits on one line.png", caption: "plan.png (added on save)" });
            const placeholder = root.named(block, "imagePlaceholder");
            verify(placeholder.visible);
            tryCompare(placeholder, "width", data.width);
            tryCompare(placeholder, "height", data.height);
            verify(root.named(block, "imageCaption").visible);
            compare(block.Accessible.name, "Image, " + block.titles[data.size]);
        }

        function test_narrowColumnKeepsThePlaceholderAt160() {
            const block = createTemporaryObject(imageComponent, root, { width: 120 });
            tryCompare(root.named(block, "imagePlaceholder"), "width", 160);
        }

        // The colour at a point of a grabbed picture, as "red", "blue" or
        // "mixed" (a blend of both, or anything else).
        function colourAt(image, x, y) {
            const c = image.pixel(x, y);
            if (c.r > 0.97 && c.g < 0.03 && c.b < 0.03)
                return "red";
            if (c.b > 0.97 && c.r < 0.03 && c.g < 0.03)
                return "blue";
            return "mixed";
        }

        // A window made wider and narrower again (maximized and back): the
        // picture keeps its shape and is drawn anew at each width, so it is
        // neither stretched nor blurred from an earlier, smaller drawing.
        function test_pictureKeepsItsShapeAndSharpnessAcrossWidths() {
            const block = createTemporaryObject(imageComponent, root, { width: 300, source: fixtures.twoColourPicture(800, 400) });
            const picture = root.named(block, "imagePicture");
            tryCompare(picture, "hasImage", true);
            // The hover controls stay off the picture.
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(root.named(block, "imageControls"), "visible", false);
            for (const width of [300, 800, 420, 800]) {
                block.width = width;
                tryCompare(picture, "width", width);
                tryCompare(picture, "height", width / 2);
                tryCompare(block, "height", width / 2, 5000, "the block is as tall as its picture");
                const image = grabImage(picture);
                const middle = Math.floor(width / 2);
                for (const y of [8, width / 4, width / 2 - 8]) {
                    compare(colourAt(image, 8, y), "red", width + " left edge, y " + y);
                    compare(colourAt(image, middle - 3, y), "red", width + " just left of the middle, y " + y);
                    compare(colourAt(image, middle + 2, y), "blue", width + " just right of the middle, y " + y);
                    compare(colourAt(image, width - 9, y), "blue", width + " right edge, y " + y);
                }
            }
        }

        // An item of another shape than the picture (a frame whose height
        // lags its width) shows the picture in its own shape, centred.
        function test_pictureNeverStretchesToAnItemOfAnotherShape() {
            const picture = createTemporaryObject(pictureComponent, root, { width: 400, height: 100, source: fixtures.twoColourPicture(800, 400) });
            tryCompare(picture, "hasImage", true);
            const image = grabImage(picture);
            const expected = [[95, "mixed"], [105, "red"], [195, "red"], [205, "blue"], [295, "blue"], [305, "mixed"]];
            for (const [x, colour] of expected)
                compare(colourAt(image, x, 50), colour, "x " + x);
        }

        // The read-only view opens a link the note holds with a click on it
        // (through the app's link rule); a link of another scheme is plain
        // text and a click on it opens nothing.
        function test_readOnlyNoteOpensItsLinksOnAClick() {
            fixtures.catchLinks();
            const view = createTemporaryObject(documentComponent, root, {
                document: fixtures.document([
                    { text: "example site", link: "https://example.org/a" },
                    { text: "local file", link: "file:///etc/hosts" },
                ]),
            });
            const texts = [];
            tryVerify(() => {
                texts.length = 0;
                const walk = item => {
                    if (item.objectName === "paragraphText")
                        texts.push(item);
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i]);
                };
                walk(view);
                return texts.length === 2 && texts[1].text.length > 0;
            });
            texts.sort((a, b) => a.mapToItem(view, 0, 0).y - b.mapToItem(view, 0, 0).y);
            mouseClick(texts[0], 20, texts[0].height / 2);
            tryCompare(fixtures, "openedLinks", ["https://example.org/a"]);
            mouseClick(texts[1], 20, texts[1].height / 2);
            compare(fixtures.openedLinks, ["https://example.org/a"], "a file link is not opened");
        }

        function test_hoverControlsChooseSizesAndDelete() {
            const block = createTemporaryObject(imageComponent, root, { size: "medium" });
            const controls = root.named(block, "imageControls");
            const chosen = createTemporaryObject(spyComponent, root, { target: block, signalName: "sizeChosen" });
            const deleted = createTemporaryObject(spyComponent, root, { target: block, signalName: "deleteRequested" });
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(controls, "visible", false);
            mouseMove(block, 100, 60);
            tryCompare(controls, "opacity", 1);
            const medium = root.named(controls, "imageSize_medium");
            verify(medium.isOn);
            verify(!root.named(controls, "imageSize_large").isOn);
            mouseClick(medium);
            compare(chosen.count, 1, "the size already on is chosen again");
            compare(chosen.signalArguments[0][0], "medium");
            mouseClick(root.named(controls, "imageSize_small"));
            compare(chosen.signalArguments[1][0], "small");
            mouseClick(root.named(controls, "imageDelete"));
            compare(deleted.count, 1);
        }

        function test_swatchOfTheCurrentColourClearsIt() {
            const popover = createTemporaryObject(popoverComponent, root, { highlight: 1 });
            const chosen = createTemporaryObject(spyComponent, root, { target: popover, signalName: "highlightChosen" });
            mouseClick(root.named(popover, "swatch_Purple"));
            mouseClick(root.named(popover, "swatch_Blue"));
            mouseClick(root.named(popover, "swatchNone"));
            compare(chosen.count, 3);
            compare(chosen.signalArguments[0][0], -1);
            compare(chosen.signalArguments[1][0], 5);
            compare(chosen.signalArguments[2][0], -1);
        }
    }
}
