import QtQuick
import QtTest
import Vantle.Design
import Vantle.EventEditor

// The compact repeat editor under clicks, embedded as the reminder screens
// embed it: every edit is counted and assigned back.
Item {
    id: root
    width: 400
    height: 700

    property int writes: 0

    RecurrenceEditor {
        id: editor
        x: 20
        y: 20
        width: 296
        start: new Date(2026, 11, 16, 9, 30)
        onEdited: value => {
            root.writes++;
            editor.rule = value;
        }
    }

    TestCase {
        name: "RecurrenceEditor"
        when: windowShown

        function init() {
            editor.model.chooseFrequency(RecurrenceEditorModel.Never);
            root.writes = 0;
        }

        function test_rowsFollowTheRule() {
            verify(findChild(editor, "repeatChipNever").isSelected);
            verify(!findChild(editor, "intervalRow").visible);
            verify(!findChild(editor, "endSection").visible);

            mouseClick(findChild(editor, "repeatChipWeekly"));
            compare(root.writes, 1);
            verify(findChild(editor, "intervalRow").visible);
            verify(findChild(editor, "weekdayToggles").visible);
            compare(editor.model.intervalLabel, "Every 1 week");
            verify(findChild(editor, "endChip" + RecurrenceEditorModel.EndNever).isSelected);

            mouseClick(findChild(editor, "dayToggleFr"));
            mouseClick(findChild(editor, "dayToggleMo"));
            compare(root.writes, 3);
            verify(findChild(editor, "dayToggleMo").on);
            mouseClick(findChild(findChild(editor, "intervalRow"), "stepperPlus"));
            compare(editor.model.intervalLabel, "Every 2 weeks");

            mouseClick(findChild(editor, "repeatChipMonthly"));
            verify(!findChild(editor, "weekdayToggles").visible);
            mouseClick(findChild(editor, "repeatChipWeekly"));
            verify(findChild(editor, "dayToggleFr").on, "days survive another frequency");
            compare(root.writes, 6);
        }

        function test_endRows() {
            mouseClick(findChild(editor, "repeatChipDaily"));
            const pill = findChild(editor, "endDatePill");
            const count = findChild(editor, "countRow");
            mouseClick(findChild(editor, "endChip" + RecurrenceEditorModel.EndDate));
            verify(pill.visible);
            verify(!count.visible);
            compare(pill.title, editor.model.endDateText);
            verify(pill.title.length > 0);
            const before = root.writes;
            mouseClick(pill);
            compare(root.writes, before, "the pill only opens its popover");
            verify(editor.model.showEndDatePopover);
            tryVerify(() => findChild(editor, "endDatePopover").opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !editor.model.showEndDatePopover);

            mouseClick(findChild(editor, "endChip" + RecurrenceEditorModel.EndCount));
            verify(!pill.visible);
            verify(count.visible);
            compare(editor.model.endCountLabel, "After 1 occurrences");
            verify(!findChild(count, "stepperMinus").enabled);
        }
    }
}
