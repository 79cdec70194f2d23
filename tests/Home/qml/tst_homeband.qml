import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Home

// The band and the toolbar over a stand-in for the page's model.
Item {
    id: root

    width: 1100
    height: 400

    QtObject {
        id: fakePage
        property string greeting: "Good morning, Ada"
        property string quote: "Less rush, more rhythm."
        property string timeOfDaySymbol: "sun.max.fill"
        property string dateChip: "Wed, Dec 16, 2026"
        property string clockText: "10:00:00 AM"
        property string clockAccessibleValue: "10:00 AM"
        property string monthLabel: "Dec 2026"
        property string range: "day"
        property string filter: "all"
        property string periodTitle: "Today"
        property var filterOptions: []
        property var rangeOptions: []
        property var days: null
        property int selectedDayIndex: -1
    }

    Component {
        id: bandComponent
        HomeHeaderBand {
            width: 1000
            page: fakePage
        }
    }
    Component {
        id: toolbarComponent
        HomeToolbar {
            width: 1000
            page: fakePage
        }
    }

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "HomeBand"
        when: windowShown

        function cleanup() {
            Theme.engine.showsQuotes = true;
            fakePage.monthLabel = "Dec 2026";
        }

        function test_withoutTheQuoteTheBandLosesItsRow() {
            Theme.engine.showsQuotes = true;
            const band = createTemporaryObject(bandComponent, root);
            const withQuote = band.implicitHeight;
            verify(root.find(band, "quote").visible);
            Theme.engine.showsQuotes = false;
            verify(!root.find(band, "quote").visible);
            tryVerify(() => band.implicitHeight < withQuote);
            // The clock and the artwork take no input; the clock names itself.
            const clock = root.find(band, "liveClock");
            verify(!clock.enabled);
            compare(clock.Accessible.name, "Current time");
            compare(clock.Accessible.description, "10:00 AM");
        }

        function test_monthLabelFollowsThePage() {
            const toolbar = createTemporaryObject(toolbarComponent, root);
            const label = root.find(toolbar, "monthLabel");
            compare(label.text, "Dec 2026");
            fakePage.monthLabel = "Jan 2027";
            tryCompare(label, "text", "Jan 2027");
            tryCompare(label, "opacity", 1);
            tryCompare(label, "y", 0);
        }
    }
}
