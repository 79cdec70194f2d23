pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.Theming

// The details of whatever the navigation selects: the inspector of the
// selection's kind, or an empty-state card when nothing is selected, at the
// top of a column of fixed width. The event and reminder inspectors stay in
// place while the selection moves between items of their kind; the note
// inspector, which loads its note only once, is built afresh for each note.
Item {
    id: root

    // The column's width; null takes the theme's.
    property var preferredWidth: null
    // The inspectors, once their subsystems provide them; each gets
    // `itemKey` (and the event inspector `presentation`) set.
    property Component eventInspector: null
    property Component reminderInspector: null
    property Component noteInspector: null
    property MainWindowModel windowModel: MainWindowModel {}
    // What the empty card asks for: the page that places the column names
    // what it selects (the Notes page selects notes).
    property string emptyMessage: qsTr("Select an event or reminder to see its details")

    readonly property string kind: windowModel.selectionKind
    readonly property string key: windowModel.selectionKey
    readonly property var inspector: loader.item

    objectName: "itemDetailColumn"
    implicitWidth: (preferredWidth === null || preferredWidth === undefined) ? Theme.layout.detailColumnWidth : preferredWidth
    width: implicitWidth

    function componentFor(kind: string): Component {
        switch (kind) {
        case "event": return root.eventInspector;
        case "reminder": return root.reminderInspector;
        case "note": return root.noteInspector;
        }
        return null;
    }

    onKeyChanged: {
        if (kind === "note" && loader.sourceComponent !== null) {
            loader.sourceComponent = null;
            loader.sourceComponent = Qt.binding(() => root.componentFor(root.kind));
        }
    }

    Loader {
        id: loader
        readonly property Item content: item as Item
        width: parent.width
        height: content ? Math.min(content.implicitHeight > 0 ? content.implicitHeight : parent.height, parent.height) : 0
        sourceComponent: root.componentFor(root.kind)
        onLoaded: {
            if ("presentation" in item)
                item.presentation = "column";
            if ("itemKey" in item)
                item.itemKey = Qt.binding(() => root.key);
        }
    }

    GlassCard {
        id: emptyCard
        objectName: "detailEmptyCard"
        visible: root.kind === ""
        width: parent.width
        shadow: true

        EmptyStateView {
            width: root.width - 2 * emptyCard.effectivePadding
            symbol: "sidebar.trailing"
            message: root.emptyMessage
        }
    }
}
