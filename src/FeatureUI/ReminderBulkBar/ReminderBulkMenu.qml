import QtQuick
import Vantle.ReminderBulkBar
import Vantle.Style as Style

// One bulk control's menu: the rows the model builds as the menu opens
// (items, inert account headings, separators), each choice handed back to
// the model by its row's index. "Choose Date…" only asks the bar for the
// date popover.
Style.Menu {
    id: root

    required property ReminderBulkMenus menus
    required property string name

    signal chooseDate()

    // Fresh rows for this opening; the old ones go.
    function load() {
        while (root.count > 0)
            root.takeItem(0)?.destroy();
        root.menus.menuRows(root.name).forEach((row, index) => root.addItem(root.rowItem(row, index)));
        (root.contentItem as ListView)?.forceLayout();
    }

    // The menu owns each row, so none is collected while it shows.
    function rowItem(row: var, index: int): Item {
        if (row.kind === "separator")
            return separatorRow.createObject(root.contentItem);
        if (row.kind === "header")
            return headingRow.createObject(root.contentItem, { "text": row.title });
        return itemRow.createObject(root.contentItem, { "text": row.title, "rowIndex": index, "choosesDate": row.kind === "chooseDate" });
    }

    Component {
        id: itemRow
        Style.MenuItem {
            property int rowIndex: -1
            property bool choosesDate: false
            objectName: "bulkMenuRow"
            onTriggered: {
                if (choosesDate)
                    root.chooseDate(); // qmllint disable unqualified
                else
                    root.menus.choose(root.name, rowIndex); // qmllint disable unqualified
            }
        }
    }
    Component {
        id: headingRow
        Style.MenuItem {
            objectName: "bulkMenuHeading"
            heading: true
            enabled: false
        }
    }
    Component {
        id: separatorRow
        Style.MenuSeparator {}
    }
}
