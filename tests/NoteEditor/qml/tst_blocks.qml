import QtQuick
import QtTest
import Vantle.NoteEditor

Item {
    id: root
    width: 600
    height: 500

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
