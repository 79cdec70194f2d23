import QtQuick
import QtTest
import Vantle.Design
import Vantle.MainWindow
import Vantle.MainWindowTests
import Vantle.Services
import Vantle.Theming

Item {
    id: root
    width: 1200
    height: 800

    property int pagesBuilt: 0

    Component {
        id: pageComponent
        Rectangle {
            property string mode: ""
            objectName: "testPage"
            color: "transparent"
            Component.onCompleted: root.pagesBuilt += 1
        }
    }
    Component {
        id: editorComponent
        Rectangle {
            property string requestKind
            objectName: "testEditor"
            implicitWidth: 300
            implicitHeight: 200
        }
    }
    Component {
        id: cardComponent
        Rectangle {
            property string itemKey
            property string presentation
            objectName: "testCard"
            implicitWidth: 320
            implicitHeight: 240
        }
    }
    Component {
        id: focusPageComponent
        Item {
            property int clicks: 0
            objectName: "testFocusPage"
            focus: true
            Keys.onEscapePressed: Navigation.focusModeActive = false
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicks += 1
            }
        }
    }
    Component {
        id: paletteComponent
        Rectangle {
            readonly property color backdropColor: Qt.rgba(0, 0, 0, 0.28)
            property bool backdropBehind: false
            objectName: "testPalette"
            color: "transparent"
        }
    }

    MainWindowView {
        id: view
        anchors.fill: parent
        pages: ({ "home": pageComponent, "calendar": pageComponent, "recentlyEdited": pageComponent, "trash": pageComponent })
        settingsPage: pageComponent
        editorSheets: ({ "newEvent": editorComponent })
        eventDetailsCard: cardComponent
        commandPalette: paletteComponent
    }

    Component {
        id: backdropComponent
        CanvasBackground {}
    }

    Component {
        id: viewComponent
        MainWindowView {
            anchors.fill: parent
            editorSheets: ({ "newEvent": editorComponent })
            eventDetailsCard: cardComponent
        }
    }

    function child(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = child(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }
    function overlayChild(name) {
        return child(view.Window.window ? view.Window.window.contentItem.parent : null, name) || child(root, name);
    }

    TestCase {
        name: "MainWindowShell"
        when: windowShown

        function init() {
            ShellTest.reset();
            wait(0);
        }

        function test_eachSectionShowsItsPageOrNothing_data() {
            return [
                { tag: "home", section: Navigation.Home, page: true },
                { tag: "calendar", section: Navigation.Calendar, page: true },
                { tag: "reminders (not built yet)", section: Navigation.Reminders, page: false },
                { tag: "notes (not built yet)", section: Navigation.Notes, page: false },
                { tag: "contacts", section: Navigation.Contacts, page: false },
                { tag: "clipboard", section: Navigation.Clipboard, page: false },
                { tag: "linked items", section: Navigation.LinkedItems, page: false },
                { tag: "recently edited", section: Navigation.RecentlyEdited, page: true },
                { tag: "trash", section: Navigation.Trash, page: true },
                { tag: "settings", section: Navigation.Settings, page: true },
            ];
        }
        function test_eachSectionShowsItsPageOrNothing(data) {
            Navigation.section = data.section;
            compare(view.page !== null, data.page);
            // Its row selects all the same.
            if (data.section !== Navigation.Settings)
                verify(child(view, "sidebarRow_" + Navigation.rawValue(data.section)).isSelected);
        }

        function test_everySectionChangeBuildsAFreshPage() {
            Navigation.section = Navigation.RecentlyEdited;
            const first = view.page;
            compare(first.mode, "recentlyEdited");
            const built = root.pagesBuilt;
            Navigation.section = Navigation.Trash;
            verify(view.page !== first);
            compare(view.page.mode, "trash");
            compare(root.pagesBuilt, built + 1);
        }

        function test_settingsHidesTheSidebar() {
            const sidebar = child(view, "sidebarView");
            const column = child(view, "contentColumn");
            verify(sidebar.visible);
            verify(column.x > 0);
            Navigation.section = Navigation.Settings;
            verify(!sidebar.visible);
            compare(column.x, 0);
            compare(column.width, view.width);
            Navigation.section = Navigation.Calendar;
            verify(sidebar.visible);
        }

        function test_eventDetailsNeverOpenTheEditorSheet() {
            ShellTest.setSheet("eventDetails", "event-a");
            const modal = child(view, "eventDetailsModal");
            verify(modal, "the first event makes the modal");
            tryCompare(modal, "presence", 1);
            // The editor's host is made with the first editor sheet only.
            const editorHost = child(view, "editorSheetHost");
            verify(!editorHost || !editorHost.presented);
            const card = modal.cardSlot;
            compare(card.item.itemKey, "event-a");
            compare(card.item.presentation, "sheet");
            // Another event replaces the card.
            const cardA = card.item;
            ShellTest.setSheet("eventDetails", "event-b");
            verify(card.entering < 1, "the new card enters on the palette's curve");
            tryVerify(() => card.item && card.item !== cardA && card.item.itemKey === "event-b");
            tryCompare(card, "entering", 1);

            // A tap on the card keeps the modal; one on the scrim closes it.
            mouseClick(view, view.width / 2, view.height / 2);
            verify(ShellTest.hasSheet());
            mouseClick(view, 20, view.height - 20);
            tryVerify(() => !ShellTest.hasSheet());
            tryCompare(modal, "visible", false);
        }

        // Until the inspector fills the slot, and whenever its card fails to
        // load, an event click dims nothing; the request is dropped, so
        // Escape has nothing to clear and the next click asks again.
        function test_eventDetailsWithoutACardDimNothing_data() {
            return [
                { tag: "no card", card: null },
                { tag: "a card that fails to load", card: Qt.createComponent("NoSuchCard.qml") },
            ];
        }
        function test_eventDetailsWithoutACardDimNothing(data) {
            view.eventDetailsCard = data.card;
            ShellTest.setSheet("eventDetails", "event-a");
            const modal = child(view, "eventDetailsModal");
            verify(modal, "the first request makes the modal");
            tryVerify(() => !ShellTest.hasSheet());
            compare(modal.presence, 0);
            verify(!modal.visible);
            keyClick(Qt.Key_Escape);
            verify(!modal.visible);
            view.eventDetailsCard = cardComponent;
            ShellTest.setSheet("eventDetails", "event-a");
            tryCompare(modal, "presence", 1);
            // With a card shown, Escape clears the dim it brought.
            keyClick(Qt.Key_Escape);
            verify(!ShellTest.hasSheet());
            tryCompare(modal, "visible", false);
        }

        // The modal is made with the first event shown, not with the window.
        function test_theEventDetailsModalIsMadeWithTheFirstEvent() {
            const fresh = createTemporaryObject(viewComponent, root);
            verify(fresh);
            compare(child(fresh, "eventDetailsModal"), null);
            compare(child(fresh, "eventDetailsScrim"), null);
            ShellTest.setSheet("eventDetails", "event-a");
            const modal = child(fresh, "eventDetailsModal");
            verify(modal);
            tryCompare(modal, "presence", 1);
            compare(modal.cardSlot.item.itemKey, "event-a");
            // Kept once closed: the next event makes nothing new.
            ShellTest.setSheet("", "");
            tryCompare(modal, "visible", false);
            ShellTest.setSheet("eventDetails", "event-b");
            compare(child(fresh, "eventDetailsModal"), modal);
            tryCompare(modal, "presence", 1);
        }

        // Neither sheet host is made before its first sheet; each is made by
        // its first request (event details ask for none) and kept after it.
        function test_theSheetHostsAreMadeWithTheirFirstSheet() {
            const fresh = createTemporaryObject(viewComponent, root);
            verify(fresh);
            compare(child(fresh, "editorSheetHost"), null);
            compare(child(fresh, "undoConflictSheetHost"), null);
            ShellTest.setSheet("eventDetails", "event-a");
            compare(child(fresh, "editorSheetHost"), null);
            ShellTest.setSheet("newEvent", "Lunch");
            const editorHost = child(fresh, "editorSheetHost");
            verify(editorHost);
            tryVerify(() => editorHost.presented);
            ShellTest.setSheet("", "");
            tryVerify(() => !editorHost.presented);
            ShellTest.setSheet("newEvent", "Dinner");
            compare(child(fresh, "editorSheetHost"), editorHost);
            tryVerify(() => editorHost.presented);
            ShellTest.setSheet("", "");
            compare(child(fresh, "undoConflictSheetHost"), null);
            ShellTest.raiseConflict("Moved", [["title", "a", "b"]]);
            const conflictHost = child(fresh, "undoConflictSheetHost");
            verify(conflictHost);
            tryVerify(() => conflictHost.presented);
            ShellTest.reset();
            tryVerify(() => !conflictHost.presented);
            compare(child(fresh, "undoConflictSheetHost"), conflictHost);
        }

        // The quiet update notice is made with the first version to announce,
        // slides in over the window already shown, and goes once slid out.
        function test_theWhatsNewBannerIsMadeWithAVersionToAnnounce() {
            const slot = child(view, "whatsNewBannerSlot");
            compare(child(view, "whatsNewBanner"), null);
            compare(slot.height, 0);
            ShellTest.setQuietVersion("2.4");
            const banner = child(view, "whatsNewBanner");
            verify(banner);
            verify(banner.presence < 1, "it slides in");
            tryCompare(banner, "presence", 1);
            verify(slot.height > 0);
            ShellTest.setQuietVersion("");
            tryVerify(() => child(view, "whatsNewBanner") === null);
            compare(slot.height, 0);
        }

        function test_editorSheetFollowsTheRequest() {
            ShellTest.setSheet("newEvent", "Lunch");
            const editorHost = child(view, "editorSheetHost");
            verify(editorHost, "the first sheet makes its host");
            tryVerify(() => editorHost.presented);
            const first = editorHost.sheet;
            compare(first.objectName, "testEditor");
            // An unequal request replaces the sheet.
            ShellTest.setSheet("newEvent", "Dinner");
            tryVerify(() => editorHost.sheet && editorHost.sheet !== first);
            // Event details close the editor and the request stays.
            ShellTest.setSheet("eventDetails", "event-a");
            tryVerify(() => !editorHost.presented);
            verify(ShellTest.hasSheet());
            // Dismissing the editor clears its request.
            ShellTest.setSheet("newEvent", "Lunch");
            tryVerify(() => editorHost.presented);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !ShellTest.hasSheet());
        }

        // The window draws the backdrop as its view's own fill; a view shown
        // on its own stands on a CanvasBackground: the two are one look.
        function test_theViewsFillIsTheCanvasBackground_data() {
            return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }];
        }
        function test_theViewsFillIsTheCanvasBackground(data) {
            const before = Theme.engine.mode;
            Theme.engine.mode = data.mode;
            const backdrop = createTemporaryObject(backdropComponent, root, { "width": view.width, "height": view.height });
            verify(backdrop);
            compare(view.color, backdrop.color);
            verify(view.gradient !== null);
            compare(view.gradient.stops.length, backdrop.gradient.stops.length);
            for (let i = 0; i < backdrop.gradient.stops.length; ++i) {
                compare(view.gradient.stops[i].position, backdrop.gradient.stops[i].position);
                compare(view.gradient.stops[i].color, backdrop.gradient.stops[i].color);
            }
            const glow = child(view, "canvasGlow");
            const expected = backdrop.children[0];
            verify(glow.visible);
            for (const key of ["x", "y", "width", "height", "visible", "center", "radius", "color"])
                compare(glow[key], expected[key], key);
            verify(glow.width > 0 && glow.height > 0);
            // Each glow lies on its own fill.
            compare(glow.backdrop, view);
            compare(expected.backdrop, backdrop);
            Theme.engine.mode = before;
        }

        function test_paletteBlursTheContentOnly() {
            const content = child(view, "windowContent");
            verify(!content.layer.enabled);
            Navigation.commandPaletteVisible = true;
            tryCompare(view, "blurRadius", 10);
            verify(view.blurred);
            verify(content.layer.enabled);
            // The layer draws the content through the blur, which follows
            // the view's radius (it is made beside the content).
            const blur = child(view, "contentBlur");
            verify(blur, "the blur is made with the first blur");
            compare(blur.radius, 10);
            verify(!blur.transparentBorder);
            // At its full radius the blur is drawn once and the frames show that texture.
            const still = child(view, "contentBlurStill");
            tryVerify(() => still.visible, 2000, "the settled blur shows from a still texture");
            verify(!still.live);
            const palette = child(view, "commandPaletteSlot").item;
            verify(palette !== null);
            // That image holds the backdrop and the palette's dim: neither
            // the view nor the palette draws its own meanwhile.
            verify(view.blurStill);
            verify(palette.backdropBehind, "the palette leaves its dim to the image");
            const dim = child(view, "contentBlurDim");
            verify(dim.visible);
            compare(dim.color, palette.backdropColor);
            compare(view.color, Qt.rgba(0, 0, 0, 0));
            compare(view.gradient, null);
            verify(!child(view, "canvasGlow").visible);
            Navigation.commandPaletteVisible = false;
            tryCompare(view, "blurRadius", 0);
            verify(!content.layer.enabled);
            tryVerify(() => child(view, "contentBlur") === null);
            compare(view.color, Theme.colors.background);
            verify(view.gradient !== null);
            verify(child(view, "canvasGlow").visible);
        }

        // The switch's look is drawn once while the window stands, then let go.
        function test_theFocusLookIsWarmedOnceTheWindowStands() {
            tryVerify(() => view.focusLookWarm, 5000, "the look was drawn once");
            tryCompare(child(view, "focusLookWarmUp"), "item", null);
        }

        function test_minimumSizesFollowTheFocusPage() {
            compare(view.focusSwitch.minimumWidth, 900);
            compare(view.focusSwitch.minimumHeight, 600);
            compare(view.Window.window.minimumWidth, 900);
            ShellTest.setBoolPreference("focus.switchAnimates", false);
            Navigation.focusModeActive = true;
            tryCompare(view.focusSwitch, "showsFocusPage", true);
            tryCompare(view.focusSwitch, "switching", false);
            verify(!child(view, "switchPointerLock").visible);
            compare(view.focusSwitch.minimumWidth, 200);
            compare(view.focusSwitch.minimumHeight, 260);
            compare(view.Window.window.minimumWidth, 200);
            compare(view.Window.window.minimumHeight, 260);
            // The page and the shell swap places: one shows, the other is gone.
            tryCompare(child(view, "shell"), "visible", false);
            compare(child(view, "focusPageSlot").opacity, 1);
            Navigation.focusModeActive = false;
            tryCompare(view.focusSwitch, "showsFocusPage", false);
            tryCompare(view.focusSwitch, "switching", false);
            compare(view.focusSwitch.minimumWidth, 900);
            compare(view.Window.window.minimumWidth, 900);
            tryCompare(child(view, "shell"), "opacity", 1);
            verify(child(view, "shell").visible);
            compare(child(view, "focusPageSlot").opacity, 0);
        }

        // Into focus mode, the page is made from the switch's first turn on,
        // while the shell's wave hides, not at the swap; the shell gives way
        // only to a page that is there.
        function test_theFocusPageIsMadeWhileTheShellHides() {
            view.focusPage = focusPageComponent;
            const slot = child(view, "focusPageSlot");
            const shell = child(view, "shell");
            Navigation.focusModeActive = true;
            verify(view.focusSwitch.switching);
            verify(!view.focusSwitch.showsFocusPage);
            verify(slot.active, "the page is being made while the shell hides");
            compare(shell.opacity, 1);
            tryCompare(view.focusSwitch, "showsFocusPage", true, 5000);
            verify(slot.item !== null);
            tryCompare(shell, "visible", false);
            tryCompare(view.focusSwitch, "switching", false, 5000);
            Navigation.focusModeActive = false;
            tryCompare(view.focusSwitch, "switching", false, 5000);
            tryCompare(shell, "opacity", 1);
            tryVerify(() => slot.item === null, 5000, "the page goes once the shell is back");
            view.focusPage = null;
        }

        // The staged switch waits for the window's move with the focus page
        // already in: a click there is swallowed, Escape calls the switch back.
        function test_aFocusPageComingInTakesKeysButNoClicks() {
            view.focusPage = focusPageComponent;
            ShellTest.holdWindowMoves(true);
            Navigation.focusModeActive = true;
            tryCompare(view.focusSwitch, "showsFocusPage", true, 5000);
            verify(view.focusSwitch.switching);
            verify(child(view, "switchPointerLock").visible);
            const page = child(view, "testFocusPage");
            tryVerify(() => page.activeFocus);
            mouseClick(view, view.width / 2, view.height / 2);
            compare(page.clicks, 0);
            keyClick(Qt.Key_Escape);
            compare(Navigation.focusModeActive, false);
            ShellTest.holdWindowMoves(false);
            tryCompare(view.focusSwitch, "showsFocusPage", false);
            tryCompare(view.focusSwitch, "switching", false);
            verify(!child(view, "switchPointerLock").visible);
            view.focusPage = null;
        }

        function test_undoConflictSheetFollowsThePendingConflict() {
            ShellTest.raiseConflict("Renamed “Dentist”", [["title", "Dentist", "Dentist (Fri)"], ["start", "Dec 16, 2026 at 2:00 PM", ""], ["notes", "one\ntwo\nthree\nfour\nfive", "x"]]);
            const host = child(view, "undoConflictSheetHost");
            verify(host, "the first conflict makes its host");
            tryVerify(() => host.presented);
            const sheet = host.sheet;
            compare(sheet.objectName, "undoConflictSheet");
            verify(sheet.width >= 420);
            compare(child(sheet, "conflictExplanation").text, "Renamed “Dentist” — the item was edited since then. Undoing now will overwrite that edit.");
            const start = child(sheet, "changeRow_start");
            compare(child(start, "fieldTitle").text, "Start");
            compare(child(start, "loggedValue").text, "Dec 16, 2026 at 2:00 PM");
            compare(child(start, "currentValue").text, "—");
            const notes = child(child(sheet, "changeRow_notes"), "loggedValue");
            compare(notes.lineCount, 3);
            verify(notes.truncated);

            // Return does nothing; Escape is Cancel.
            keyClick(Qt.Key_Return);
            verify(ShellTest.hasConflict());
            keyClick(Qt.Key_Escape);
            verify(!ShellTest.hasConflict());
            tryVerify(() => !host.presented);

            // No changes: no box. Cleared elsewhere: the sheet closes.
            ShellTest.raiseConflict("Moved", []);
            tryVerify(() => host.presented);
            verify(!child(host.sheet, "changesBox").visible);
            ShellTest.reset();
            tryVerify(() => !host.presented);

            // Cancel drops the conflict.
            ShellTest.raiseConflict("Moved", [["title", "a", "b"]]);
            tryVerify(() => host.presented);
            const cancel = child(host.sheet, "cancelButton");
            // Cancel and the main answer stand level: one height, one baseline.
            const undo = child(host.sheet, "undoAnywayButton");
            compare(cancel.height, undo.height);
            compare(cancel.y, undo.y);
            verify(Math.abs((cancel.y + cancel.baselineOffset) - (undo.y + undo.baselineOffset)) <= 1);
            mouseClick(cancel);
            verify(!ShellTest.hasConflict());
        }
    }
}
