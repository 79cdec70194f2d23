import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

Item {
    id: root
    width: 900
    height: 700

    property int chipClicks: 0
    property int underClicks: 0
    property date editedDate
    property int dateEdits: 0
    property int saves: 0

    Shortcut { sequence: "Ctrl+Return"; onActivated: root.saves++ }

    EditorChip {
        id: chip
        x: 20; y: 20
        title: "Weekly"
        onClicked: root.chipClicks++
    }

    MouseArea {
        id: under
        x: 300; y: 20; width: 120; height: 120
        onClicked: root.underClicks++
        SaveSuccessBurst { id: burst; anchors.centerIn: parent }
    }

    EditorTitleField {
        id: title
        x: 20; y: 160; width: 400
        placeholder: "Title"
        accessibilityLabel: "Event title"
        previewHint: "Fills in the date"
        onTextEdited: value => title.text = value
        onFocusEdited: focused => title.isFocused = focused
    }

    EditorNoteCard {
        id: card
        x: 20; y: 280; width: 420
        urlAccessibilityLabel: "Event URL"
        onNotesEdited: value => card.notes = value
        onUrlEdited: value => card.url = value
        onShowsLinkEdited: shows => card.showsLink = shows
        onNotesFocusEdited: focused => card.notesFocused = focused
        onLinkFocusEdited: focused => card.linkFocused = focused
    }

    TextField { id: elsewhere; x: 500; y: 600; width: 100 }

    ThemedDatePicker {
        id: datePicker
        x: 500; y: 20
        selection: new Date(2026, 11, 16, 9, 30)
        minimumDate: new Date(2026, 11, 10, 15, 0)
        onSelectionEdited: value => { root.editedDate = value; root.dateEdits++; }
    }

    // A host that takes every pick, as the editors do.
    Component {
        id: followingPicker
        ThemedDatePicker {
            selection: new Date(2026, 11, 16, 9, 30)
            onSelectionEdited: value => selection = value
        }
    }

    Rectangle {
        id: timeHost
        x: 500; y: 420; width: 80; height: 30
        property date time: new Date(2026, 11, 16, 14, 35, 20)
        StablePopover {
            id: timePopover
            content: Component {
                ThemedTimePicker {
                    selection: timeHost.time
                    onSelectionEdited: value => timeHost.time = value
                }
            }
        }
    }

    Component {
        id: growingArea
        GrowingTextArea {
            width: 190
            maximumLines: 3
            area.font: Fonts.weighted(Theme.typography.headline, Font.DemiBold)
        }
    }

    TestCase {
        name: "EditorViews"
        when: windowShown

        // Capped or not, the area is as tall as its shown lines as laid out:
        // the last shown line's descenders are never cut.
        function test_growingAreaShowsWholeLines_data() {
            return [
                { tag: "one line", text: "Short", shown: 1 },
                { tag: "two lines", text: "Ring the landlord about the heating", shown: 2 },
                { tag: "capped at three", text: "Ring the landlord about the heating in the back bedroom, the leaking tap in the kitchen and the door", shown: 3 }
            ];
        }
        function test_growingAreaShowsWholeLines(data) {
            const field = createTemporaryObject(growingArea, root, { text: data.text });
            tryVerify(() => field.area.lineCount > 0);
            verify(field.area.lineCount >= data.shown);
            if (data.shown < 3)
                compare(field.area.lineCount, data.shown);
            const laidOut = field.area.contentHeight / field.area.lineCount;
            verify(field.height >= data.shown * laidOut - 0.01, field.height + " for " + data.shown + " lines of " + laidOut);
            verify(field.height <= data.shown * laidOut + 0.01, "no part of a further line shows");
        }

        function cleanup() {
            testDesktop.setReduceMotion(false);
        }

        // The pulse's return may overshoot 1 on its way back, and compare()
        // takes a scale within 1e-5 of 1 as 1: the size is settled once the
        // animation has put exactly 1.
        function chipSettled() {
            return chip.contentItem.scale === 1;
        }

        function test_chipWithoutAnimationsClicksOnceAndKeepsItsSize() {
            testDesktop.setReduceMotion(true);
            tryCompare(Theme.motion, "enableMicroAnimations", false);
            tryVerify(chipSettled, 5000, "an earlier pulse has ended");
            root.chipClicks = 0;
            mouseClick(chip);
            compare(root.chipClicks, 1);
            compare(chip.isPressed, false);
            // Past the pulse's length: no late pulse starts either.
            wait(150);
            compare(chip.isPressed, false);
            verify(chipSettled(), "scale " + chip.contentItem.scale);
        }

        function test_chipPulsesWithAnimations() {
            tryCompare(Theme.motion, "enableMicroAnimations", true);
            tryVerify(chipSettled, 5000, "an earlier pulse has ended");
            mouseClick(chip);
            compare(chip.isPressed, true, "pulsing");
            tryCompare(chip, "isPressed", false);
            tryVerify(chipSettled, 5000, "back to its size");
        }

        function test_burstDrawsNothingWithoutAnimationsAndPassesClicks() {
            testDesktop.setReduceMotion(true);
            tryCompare(Theme.motion, "enableMicroAnimations", false);
            burst.isActive = true;
            const content = findChild(burst, "burstContent");
            compare(content.visible, false);
            root.underClicks = 0;
            mouseClick(under);
            compare(root.underClicks, 1);
            testDesktop.setReduceMotion(false);
            tryCompare(content, "visible", true);
            mouseClick(under);
            compare(root.underClicks, 2, "clicks pass through a showing burst");
            burst.isActive = false;
        }

        function test_previewRowShowsForAnyCharacter_data() {
            return [{ tag: "empty", text: "", shows: false }, { tag: "one blank", text: " ", shows: true }, { tag: "summary", text: "Fri 10:00", shows: true }];
        }
        function test_previewRowShowsForAnyCharacter(data) {
            title.previewText = data.text;
            compare(findChild(title, "previewRow").visible, data.shows);
        }

        function test_titleTakesNoReturnAndPastedBreaksBecomeSpaces() {
            title.text = "";
            mouseClick(findChild(title, "titleInput"));
            tryCompare(title, "isFocused", true);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_B);
            compare(title.text, "ab");
            root.saves = 0;
            keyClick(Qt.Key_Return, Qt.ControlModifier);
            compare(root.saves, 1, "the host's Ctrl+Return gets it");
            compare(title.text, "ab");
            title.input.area.insert(2, "\nc\r\nd");
            compare(title.text, "ab c d");
        }

        // A title the host gives (an opened item, an applied suggestion)
        // leaves the caret at its end, where typing goes on.
        function test_theHostsTitleLeavesTheCaretAtItsEnd() {
            title.text = "";
            title.input.area.forceActiveFocus();
            title.text = "Dentist";
            compare(title.input.area.cursorPosition, 7);
            keyClick(Qt.Key_S);
            compare(title.text, "Dentists");
        }

        function test_tabMovesOnAndNotesTakeReturn() {
            title.text = "ab";
            title.input.area.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            compare(title.text, "ab", "no tab typed");
            verify(!title.input.area.activeFocus, "the focus moved on");

            card.notes = "";
            const notes = findChild(card, "notesInput").area;
            notes.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_B);
            compare(card.notes, "a\nb");
        }

        function test_linkRowFollowsHasLink_data() {
            return [
                { tag: "nothing", showsLink: false, url: "", row: false },
                { tag: "a blank url", showsLink: false, url: " ", row: true },
                { tag: "asked for", showsLink: true, url: "", row: true },
            ];
        }
        function test_linkRowFollowsHasLink(data) {
            card.showsLink = data.showsLink;
            card.url = data.url;
            compare(findChild(card, "linkInput").visible, data.row);
            compare(findChild(card, "addLinkButton").visible, !data.row);
        }

        function test_addLinkFocusesTheLinkAndACardClickTheNotes() {
            card.showsLink = false;
            card.url = "";
            mouseClick(findChild(card, "addLinkButton"));
            verify(card.showsLink);
            tryCompare(findChild(card, "linkInput"), "activeFocus", true);
            verify(card.linkFocused);
            compare(findChild(card, "addLinkButton").visible, false);
            compare(card.look.border, Theme.colors.accent);

            mouseClick(card, card.width - 6, card.height - 6);
            tryCompare(findChild(card, "notesInput").area, "activeFocus", true);
            verify(card.notesFocused);
        }

        function test_aDisabledDayDoesNotPick() {
            const grid = findChild(datePicker, "dayGrid");
            // A click goes by where a day is laid out.
            waitForItemPolished(grid);
            // December 2026 from Sunday: Nov 29, 30, then the 1st at cell 2; the 9th is cell 10.
            root.dateEdits = 0;
            mouseClick(grid.children[10]);
            compare(root.dateEdits, 0, "before the minimum");
            mouseClick(grid.children[11]);
            compare(root.dateEdits, 1);
            compare(root.editedDate.getDate(), 10);
            compare(root.editedDate.getHours(), 9, "the time of day is kept");
        }

        // The grid's day cell at `index` (a month change makes new cells).
        function cellAt(grid, index) {
            for (let i = 0; i < grid.children.length; ++i) {
                const child = grid.children[i];
                if (child.modelData !== undefined && child.index === index)
                    return child;
            }
            return null;
        }

        function test_onlyPagingSlidesTheGrid() {
            verify(Theme.motion.enableMicroAnimations);
            const picker = createTemporaryObject(followingPicker, root, { "x": 20, "y": 380 });
            const grid = findChild(picker, "dayGrid");
            const title = findChild(picker, "monthTitle");
            waitForItemPolished(grid);
            mouseClick(findChild(picker, "nextMonth"));
            verify(grid.sliding, "paging slides the new month in");
            tryCompare(grid, "sliding", false);
            compare(title.text, "January 2027");
            // The last cell always holds a day of the month after.
            mouseClick(cellAt(grid, 41));
            compare(picker.selection.getMonth(), 1);
            compare(title.text, "February 2027");
            verify(!grid.sliding, "a pick moves without the paging slide");
            compare(grid.opacity, 1);
            picker.selection = new Date(2027, 5, 10, 9, 30);
            compare(title.text, "June 2027");
            verify(!grid.sliding, "nor does the host moving the selection");
            // A pick while a slide runs ends it and shows the grid whole.
            mouseClick(findChild(picker, "nextMonth"));
            verify(grid.sliding);
            // Clicked where the new month's cells are laid out.
            waitForItemPolished(grid);
            verify(grid.sliding);
            mouseClick(cellAt(grid, 0));
            compare(title.text, "June 2027");
            verify(!grid.sliding);
            compare(grid.opacity, 1);
        }

        function openTimePicker() {
            timePopover.open();
            tryCompare(timePopover, "opened", true);
            // Its boxes are clicked where the layout puts them.
            waitForItemPolished(timePopover.contentItem);
            return findChild(timePopover.contentItem, "Hour");
        }

        function test_typedHoursCommitOnReturnFocusLossAndClose() {
            timeHost.time = new Date(2026, 11, 16, 14, 35, 20);
            let hour = openTimePicker();
            mouseClick(hour);
            hour.selectAll();
            keyClick(Qt.Key_9);
            keyClick(Qt.Key_Return);
            compare(timeHost.time.getHours(), 21, "Return commits");

            hour.selectAll();
            keyClick(Qt.Key_3);
            findChild(timePopover.contentItem, "Minute").forceActiveFocus();
            compare(timeHost.time.getHours(), 15, "leaving the box commits");

            mouseClick(hour);
            hour.selectAll();
            keyClick(Qt.Key_8);
            timePopover.close();
            tryCompare(timePopover.popover, "visible", false);
            compare(timeHost.time.getHours(), 20, "closing the popover commits first");
            compare(timeHost.time.getSeconds(), 20);
        }
    }
}
