import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest

Item {
    id: root
    width: 560
    height: 120

    TestCase {
    id: test
    name: "NotchQuickAdd"
    when: windowShown

    Component {
        id: fieldComponent
        NotchQuickAddField {
            width: 540
        }
    }

    function makeField(tab) {
        ShellTest.clear();
        return createTemporaryObject(fieldComponent, root, { model: ShellTest.panel(tab) });
    }

    function test_blankTextShowsThePlaceholderOnly() {
        const field = makeField("calendar");
        field.model.quickAddText = "  ";
        verify(!findChild(field, "notchQuickAddPreview").visible);
        verify(!findChild(field, "notchQuickAddReturn").visible);
        compare(findChild(field, "notchQuickAddPlaceholder").text, "Add an event, e.g. \u201CLunch with Sam tomorrow 1pm\u201D");
    }

    function test_anEventLineShowsItsPreviewAndReturn() {
        const field = makeField("calendar");
        field.model.quickAddText = "Lunch with Sam tomorrow 1pm";
        verify(findChild(field, "notchQuickAddPreview").visible);
        verify(findChild(field, "notchQuickAddReturn").visible);
        compare(findChild(field, "notchQuickAddPreviewText").text, field.model.quickAddPreview.detail);
        verify(field.model.quickAddPreview.detail.startsWith("Tomorrow"));
        compare(findChild(field, "notchQuickAddPreviewTitle").text, "\u201CLunch with Sam\u201D");
    }

    // Return on a line whose save fails: the line stays in the field to try again.
    function test_aFailedSaveKeepsTheLine() {
        const field = makeField("reminders");
        const input = findChild(field, "notchQuickAddInput");
        ShellTest.failCreations();
        input.forceActiveFocus();
        keyClick(Qt.Key_B);
        keyClick(Qt.Key_U);
        keyClick(Qt.Key_Y);
        keyClick(Qt.Key_Return);
        compare(ShellTest.calls, ["create reminder buy"]);
        tryCompare(input, "text", "buy");
        verify(input.activeFocus);
    }

    function test_listChipsTakeReturnFirst() {
        const field = makeField("reminders");
        const input = findChild(field, "notchQuickAddInput");
        field.model.quickAddText = "Pay rent #Ho";
        verify(findChild(field, "notchQuickAddLists").visible);
        verify(!findChild(field, "notchQuickAddReturn").visible);
        verify(findChild(findChild(field, "notchListChip_0"), "notchListChipReturn").visible);
        verify(!findChild(findChild(field, "notchListChip_1"), "notchListChipReturn").visible);
        input.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(field.model.quickAddText, "Pay rent #Home ");
        verify(input.activeFocus);
        compare(ShellTest.calls, []);
        keyClick(Qt.Key_Return);
        compare(ShellTest.calls, ["create reminder Pay rent #Home"]);
        compare(field.model.quickAddText, "");
    }

    function test_aClickOnTheSecondChipCompletesWithIt() {
        const field = makeField("reminders");
        field.model.quickAddText = "Pay rent #Ho";
        // The row opens with an animation: click once it is open.
        const lists = findChild(field, "notchQuickAddLists");
        tryVerify(() => findChild(field, "notchListChip_1") !== null);
        const row = findChild(field, "notchListChip_1").parent;
        tryVerify(() => row.implicitHeight > 0 && lists.height === row.implicitHeight, 5000);
        mouseClick(findChild(field, "notchListChip_1"));
        compare(field.model.quickAddText, "Pay rent #Homework ");
        verify(findChild(field, "notchQuickAddInput").activeFocus);
    }

    function test_theSameTextOnTheCalendarSubmits() {
        const field = makeField("calendar");
        field.model.quickAddText = "Pay rent #Ho";
        verify(!findChild(field, "notchQuickAddLists").visible);
        findChild(field, "notchQuickAddInput").forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(ShellTest.calls, ["create event Pay rent #Ho"]);
    }

    function test_aRequestFocusesOnlyTheMatchingField() {
        const field = makeField("calendar");
        const input = findChild(field, "notchQuickAddInput");
        field.model.beginQuickAddNamed("reminder");
        // The tab changed to reminders: this field's kind now matches.
        compare(field.model.selectedTab, "reminders");
        verify(input.activeFocus);
        compare(field.model.pendingQuickAdd, "");

        const other = makeField("calendar");
        other.model.beginQuickAddNamed("note");
        verify(!findChild(other, "notchQuickAddInput").activeFocus);
    }

    function test_listChipHues() {
        const field = makeField("reminders");
        compare(field.model.listHue("Home"), "red");
        compare(field.model.listHue("Nowhere"), "");
    }
}
}
