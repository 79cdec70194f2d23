import QtQuick
import QtTest
import Vantle.ItemLinks

Item {
    id: root
    width: 480
    height: 520

    Component {
        id: sheetComponent
        LinkPickerSheet {
            width: 420
            height: 460
        }
    }

    TestCase {
        name: "LinkPicker"
        when: windowShown

        function linkedIndex(sheet) {
            for (let i = 0; i < sheet.picker.count; ++i) {
                if (findChild(sheet, "linkPickerRow_" + i).row.linked)
                    return i;
            }
            return -1;
        }

        function test_keysMoveChooseAndClose() {
            pickerFixture.prepare();
            const sheet = createTemporaryObject(sheetComponent, root);
            const field = findChild(sheet, "linkPickerField");
            tryVerify(() => field.activeFocus);
            verify(findChild(sheet, "linkPickerEmpty").visible);
            compare(findChild(sheet, "linkPickerEmpty").message, "Type to search for an event, reminder or note.");
            keySequence("t,r,i,p");
            tryCompare(sheet.picker, "count", 3, 3000);

            // Up on the first row stays there; Down three times ends on the last.
            keyClick(Qt.Key_Up);
            compare(sheet.picker.selectedIndex, 0);
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Down);
            compare(sheet.picker.selectedIndex, 2);

            // Return on the linked row links nothing and keeps the sheet.
            const linked = linkedIndex(sheet);
            verify(linked >= 0);
            for (let i = 2; i > linked; --i)
                keyClick(Qt.Key_Up);
            compare(sheet.picker.selectedIndex, linked);
            keyClick(Qt.Key_Return);
            wait(50);
            verify(pickerFixture.isSheetOpen());
            compare(pickerFixture.linkCount(), 1);

            keyClick(Qt.Key_Escape);
            verify(!pickerFixture.isSheetOpen());
        }
    }
}
