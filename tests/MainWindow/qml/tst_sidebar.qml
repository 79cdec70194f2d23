import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.MainWindow
import Vantle.MainWindowTests
import Vantle.Services
import Vantle.Theming

Item {
    id: root
    width: 400
    height: 800

    SidebarView {
        id: sidebar
        height: parent.height
        windowModel: MainWindowModel {}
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
    function row(section) {
        return child(sidebar, "sidebarRow_" + section);
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        function init() {
            ShellTest.reset();
            wait(0);
        }

        function test_collapsedFormShowsSymbolsOnly() {
            Navigation.sidebarCollapsed = true;
            tryCompare(sidebar, "width", Theme.layout.sidebarCollapsedWidth);
            ShellTest.setBoolPreference("sidebar.smartViewsExpanded", false);
            verify(!child(sidebar, "smartViewsHeader").visible);
            verify(!child(sidebar, "sidebarTagline").visible);
            // All shown smart views are listed, folded group or not.
            verify(child(sidebar, "smartViewRows").visible);
            for (const name of ["home", "calendar", "notes", "trash"]) {
                const r = row(name);
                verify(!child(r, "rowTitle").visible, name);
                verify(r.width <= Theme.metrics.rowHeight + 4, name);
                compare(r.height, Theme.metrics.rowHeight + 4, name);
            }
            const toggle = child(sidebar, "sidebarToggleButton");
            compare(child(sidebar, "toggleToolTip").text, "Expand Sidebar");
            compare(toggle.text, "Expand sidebar");
        }

        function test_foldedGroupKeepsItsHeader() {
            const header = child(sidebar, "smartViewsHeader");
            verify(header.visible);
            // Its name is the control's own text.
            compare(header.text, "Smart Views");
            compare(header.AccessibleHint.text, "Expanded");
            // Under a busy machine the sidebar may still be settling: click once it is drawn.
            waitForRendering(sidebar);
            mouseClick(header);
            tryVerify(() => !ShellTest.boolPreference("sidebar.smartViewsExpanded"));
            verify(!child(sidebar, "smartViewRows").visible);
            compare(header.AccessibleHint.text, "Collapsed");
            tryCompare(child(sidebar, "smartViewsChevron"), "rotation", -90);
        }

        function test_smartViewsOffOrAllHiddenShowNoGroup_data() {
            return [{ tag: "switched off", key: "sidebar.showsSmartViews" }, { tag: "all hidden", key: "sidebar.hiddenSections" }];
        }
        function test_smartViewsOffOrAllHiddenShowNoGroup(data) {
            if (data.key === "sidebar.showsSmartViews")
                ShellTest.setBoolPreference(data.key, false);
            else
                ShellTest.setStringPreference(data.key, "linkedItems,recentlyEdited,trash");
            verify(!child(sidebar, "smartViewsHeader").visible);
            verify(!child(sidebar, "smartViewRows").visible);
            Navigation.sidebarCollapsed = true;
            verify(!child(sidebar, "smartViewRows").visible);
        }

        function test_rowsSelectTheCurrentSection() {
            // One selection fill for the sidebar, inside the selected row
            // and under its symbol; none while no row is selected.
            const fill = child(sidebar, "rowSelectionFill");
            // The sidebar's group tells assistive tools which row is selected.
            const group = child(sidebar, "sidebarGroup");
            Navigation.section = Navigation.Settings;
            for (const name of ["home", "calendar", "trash"])
                verify(!row(name).isSelected, name);
            compare(group.AccessibleHint.selectedItem, null);
            compare(fill.parent, null);
            verify(!child(sidebar, "sidebarTagline").visible);
            Navigation.section = Navigation.Notes;
            verify(row("notes").isSelected);
            // What assistive tools read: the title as the row's name (the
            // control's own text), and its selection.
            compare(row("notes").text, "Notes");
            compare(group.AccessibleHint.selectedItem, row("notes"));
            compare(fill.parent, row("notes"));
            compare(fill.width, row("notes").width);
            verify(fill.z < 0);
            Navigation.section = Navigation.Trash;
            compare(fill.parent, row("trash"));
            compare(group.AccessibleHint.selectedItem, row("trash"));
            Navigation.section = Navigation.Notes;
            verify(child(sidebar, "sidebarTagline").visible);
            compare(child(sidebar, "sidebarTagline").text, "Ideas\nCapture\nOrganize\nCreate a better you.");
            // Too wide at its own size, it shrinks towards the sidebar's
            // width, no smaller than its minimum.
            const tagline = child(sidebar, "sidebarTagline");
            compare(tagline.fontSizeMode, Text.Fit);
            tryVerify(() => tagline.fontInfo.pointSize < tagline.font.pointSize);
            verify(tagline.fontInfo.pointSize >= tagline.minimumPointSize);
            // Clicking the selected row assigns it again (which ends focus mode).
            Navigation.focusModeActive = true;
            mouseClick(row("notes"));
            verify(!Navigation.focusModeActive);
            compare(Navigation.section, Navigation.Notes);
            mouseClick(row("clipboard"));
            compare(Navigation.section, Navigation.Clipboard);
        }

        function test_togglingFlipsTheNavigationFlag() {
            const toggle = child(sidebar, "sidebarToggleButton");
            compare(child(sidebar, "toggleToolTip").text, "Collapse Sidebar");
            // A click beside the symbol, on the padding, toggles as well.
            mouseClick(toggle, 2, toggle.height / 2);
            verify(Navigation.sidebarCollapsed);
            mouseClick(toggle);
            verify(!Navigation.sidebarCollapsed);
        }

        // The hover fill follows the pointer from row to row, except onto
        // the selected row, which keeps its selection fill alone.
        function test_hoverFillFollowsThePointer() {
            Navigation.section = Navigation.Calendar;
            waitForRendering(sidebar);
            // Out of the tree while no other row is hovered.
            compare(child(sidebar, "rowHoverFill"), null);
            mouseMove(row("home"));
            tryVerify(() => child(row("home"), "rowHoverFill") !== null);
            const fill = child(row("home"), "rowHoverFill");
            verify(fill.color.a > 0);
            verify(fill.z < 0);
            mouseMove(row("notes"));
            tryCompare(fill, "parent", row("notes"));
            verify(!row("home").hovered);
            mouseMove(row("calendar"));
            tryVerify(() => row("calendar").hovered);
            compare(fill.parent, null);
            compare(child(sidebar, "rowSelectionFill").parent, row("calendar"));
            mouseMove(sidebar, sidebar.width + 20, 10);
            tryVerify(() => !row("calendar").hovered);
            compare(fill.parent, null);
        }

        // A pointer that passes over a row faster than the tooltip's delay
        // makes nothing; one that rests gets the tooltip after the delay.
        // The sidebar's one tooltip moves to the hovered row, and opens there
        // after the delay again.
        function test_aPassingHoverMakesNoTooltip() {
            waitForRendering(sidebar);
            mouseMove(row("home"));
            tryVerify(() => child(row("home"), "rowToolTip") !== null);
            const tip = child(row("home"), "rowToolTip");
            verify(tip.item === null);
            wait(tip.delay / 4);
            mouseMove(sidebar, sidebar.width + 20, 10);
            tryVerify(() => !tip.shown);
            wait(tip.delay + 100);
            verify(tip.item === null, "a passing hover");
            mouseMove(row("home"));
            tryVerify(() => tip.shown);
            verify(tip.item === null, "not before the delay is over");
            tryVerify(() => tip.item !== null);
            compare(tip.item.parent, row("home"));
            compare(tip.item.ToolTip.text, "Home");
            tryCompare(tip.item.ToolTip.toolTip, "opened", true);
            mouseMove(row("notes"));
            tryCompare(tip.item, "parent", row("notes"));
            compare(tip.item.ToolTip.text, "Notes");
            tryCompare(tip.item.ToolTip.toolTip, "opened", true);
            mouseMove(sidebar, sidebar.width + 20, 10);
            tryCompare(tip.item.ToolTip.toolTip, "visible", false);
        }

        // The fit searches only the sizes near the one the width allows: it
        // finds what a search from the smallest allowed size finds.
        Component {
            id: fullSearch
            Text {
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                maximumLineCount: 4
                lineHeightMode: Text.FixedHeight
            }
        }
        function test_taglineFitsAsAFullSearchWould() {
            const tagline = child(sidebar, "sidebarTagline");
            const reference = createTemporaryObject(fullSearch, root, {
                "font": tagline.font,
                "lineHeight": tagline.lineHeight,
                "minimumPointSize": Theme.typography.baseSize * 1.75 * 0.75
            });
            reference.fontSizeMode = Text.Fit;
            const sections = [Navigation.Home, Navigation.Calendar, Navigation.Reminders, Navigation.Notes, Navigation.Contacts,
                Navigation.Clipboard, Navigation.LinkedItems, Navigation.RecentlyEdited, Navigation.Trash];
            let fitted = 0;
            for (const section of sections) {
                Navigation.section = section;
                if (!tagline.visible)
                    continue;
                for (const width of [tagline.width, 150, 90]) {
                    tagline.width = width;
                    reference.width = width;
                    reference.text = tagline.text;
                    tagline.forceLayout();
                    reference.forceLayout();
                    compare(tagline.fontInfo.pointSize, reference.fontInfo.pointSize, tagline.text + " at " + width);
                    compare(tagline.contentWidth, reference.contentWidth, tagline.text + " at " + width);
                    if (reference.fontInfo.pointSize < reference.font.pointSize)
                        ++fitted;
                }
            }
            tagline.width = Qt.binding(() => tagline.parent.width);
            verify(fitted > 0, "some tagline shrinks to fit");
        }

        // The window light, the sidebar's subtree dark: its rows, its tooltip
        // and its artwork take the dark tokens; the tagline is handwritten.
        function test_subtreeIsDarkWhileTheWindowIsLight() {
            ShellTest.setThemeMode("light");
            verify(!Theme.isDark);
            const r = row("calendar");
            verify(r.ThemeScope.theme.isDark);
            const title = child(r, "rowTitle");
            verify(!Qt.colorEqual(title.color, Theme.colors.sidebarText), "not the light theme's sidebar text");
            compare(title.color, r.ThemeScope.theme.colors.sidebarText);
            // The row's tooltip (made on the sidebar's first hover).
            waitForRendering(sidebar);
            mouseMove(r);
            tryVerify(() => child(r, "rowToolTip") !== null);
            const tip = child(r, "rowToolTip");
            tryVerify(() => tip.item !== null);
            compare(tip.item.ToolTip.text, "Calendar");
            tryCompare(tip.item.ToolTip.toolTip, "opened", true);
            verify(tip.item.ToolTip.toolTip.ThemeScope.theme.isDark);
            mouseMove(sidebar, sidebar.width + 20, 10);
            tryCompare(tip.item.ToolTip.toolTip, "visible", false);
            verify(child(sidebar, "sidebarTagline").font.family === Theme.typography.handwritingFamily);
            // The artwork is the dark theme's, not the window's.
            const artwork = child(sidebar, "sidebarArtwork");
            const darkName = r.ThemeScope.theme.artwork.name("sidebar");
            verify(darkName !== "");
            verify(darkName !== Theme.artwork.name("sidebar"), "the light theme's sidebar artwork differs");
            compare(String(artwork.source), "image://artwork/" + darkName);
        }
    }
}
