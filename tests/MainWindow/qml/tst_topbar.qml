import QtQuick
import QtTest
import Vantle.MainWindow
import Vantle.MainWindowTests
import Vantle.Services
import Vantle.Theming

Item {
    id: root
    width: 1100
    height: 300

    Column {
        width: parent.width
        TopBarView {
            id: bar
            width: parent.width
        }
        WhatsNewBanner {
            id: banner
            width: parent.width
            height: implicitHeight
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

    TestCase {
        name: "TopBar"
        when: windowShown

        function init() {
            ShellTest.reset();
            root.width = 1100;
            wait(0);
        }

        function test_quoteShowsOffHomeAndOnlyWhole() {
            const quote = child(bar, "topBarQuote");
            verify(!quote.visible);
            Navigation.section = Navigation.Calendar;
            verify(quote.visible);
            verify(quote.text.startsWith("“") && quote.text.endsWith("”"));
            const today = quote.text;
            Navigation.focusedDate = new Date(2026, 11, 17, 12);
            verify(quote.text !== today);
            // Too narrow for the whole line: no quote at all.
            root.width = 560;
            verify(!quote.visible);
            verify(child(bar, "commandSearchField").width >= 260);
        }

        function test_searchFieldOpensThePalette() {
            mouseClick(child(bar, "commandSearchField"));
            verify(Navigation.commandPaletteVisible);
            const field = child(bar, "commandSearchField");
            verify(field.width >= 260 && field.width <= 480);
            // The prompt, made before the bar had its width, shows once it
            // has one; it is also the field's accessibility label.
            compare(child(field, "searchPrompt").text, "Ask, create, find anything…");
            compare(field.text, "Ask, create, find anything…");
        }

        function test_settingsButtonToggles() {
            Navigation.section = Navigation.Calendar;
            const button = child(bar, "settingsButton");
            compare(button.toolTip, "Settings (Ctrl+,)");
            // The label an assistive tool reads is the button's text.
            compare(button.text, "Settings");
            mouseClick(button);
            compare(Navigation.section, Navigation.Settings);
            compare(button.toolTip, "Close Settings");
            compare(button.foreground, Theme.colors.accent);
            mouseClick(button);
            compare(Navigation.section, Navigation.Calendar);
        }

        function test_focusButtonEntersFocusMode() {
            compare(child(bar, "focusButton").text, "Enter Focus mode");
            mouseClick(child(bar, "focusButton"));
            verify(Navigation.focusModeActive);
        }

        function test_appearanceToggleAndMenu() {
            const toggle = child(bar, "appearanceToggleButton");
            ShellTest.setThemeMode("light");
            compare(toggle.symbol, "sun.max");
            compare(toggle.toolTip, "Switch to Dark");
            compare(toggle.text, "Switch to dark appearance");
            mouseClick(toggle);
            compare(Theme.engine.mode, "dark");
            compare(toggle.symbol, "moon.stars");
            compare(toggle.toolTip, "Switch to Light");
            compare(toggle.text, "Switch to light appearance");
            // A Ctrl-click is a plain click, never the menu.
            mouseClick(toggle, toggle.width / 2, toggle.height / 2, Qt.LeftButton, Qt.ControlModifier);
            compare(Theme.engine.mode, "light");
            mouseClick(toggle, toggle.width / 2, toggle.height / 2, Qt.RightButton);
            compare(Theme.engine.mode, "light");
            ShellTest.setThemeMode("system");
        }

        function test_bannerFollowsTheQuietVersion() {
            compare(banner.height, 0);
            verify(!banner.visible);
            ShellTest.setQuietVersion("2.4.0-beta 1");
            tryCompare(banner, "presence", 1);
            verify(banner.height > 0);
            compare(child(banner, "whatsNewMessage").text, "Updated to 2.4.0-beta 1 · See what's new");
            // No callbacks installed: the buttons do nothing.
            mouseClick(child(banner, "seeWhatsNewButton"));
            verify(banner.shown);
            ShellTest.installWhatsNewCallbacks();
            mouseClick(child(banner, "seeWhatsNewButton"));
            compare(ShellTest.opened, 1);
            verify(!banner.shown);
            tryCompare(banner, "height", 0);
            ShellTest.setQuietVersion("2.5");
            tryCompare(banner, "presence", 1);
            mouseClick(child(banner, "dismissWhatsNewButton"));
            compare(ShellTest.dismissed, 1);
            verify(!banner.shown);
        }
    }
}
