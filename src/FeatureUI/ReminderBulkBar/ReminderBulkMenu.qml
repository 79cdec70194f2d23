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
        while (root.count > 0) {
            const old = root.takeItem(0);
            if (old)
                old.destroy();
        }
        const rows = root.menus.menuRows(root.name);
        for (let index = 0; index < rows.length; ++index) {
            const row = rows[index];
            // The menu owns each row, so none is collected while it shows.
            if (row.kind === "separator")
                root.addItem(separatorRow.createObject(root.contentItem));
            else if (row.kind === "header")
                root.addItem(headingRow.createObject(root.contentItem, { "text": row.title }));
            else
                root.addItem(itemRow.createObject(root.contentItem, { "text": row.title, "rowIndex": index, "choosesDate": row.kind === "chooseDate" }));
        }
        (root.contentItem as ListView)?.forceLayout();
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
