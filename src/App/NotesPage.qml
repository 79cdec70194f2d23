import QtQuick
import Vantle.App
import Vantle.MainWindow
import Vantle.Notes

// The notes section's page, loaded when the section is first shown: its
// model over the installed services and navigation, and the item detail
// column with the note inspector beside the editor. While the page is
// shown it holds Ctrl+N for New Note; the menu's New Event keeps its click.
NotesPageView {
    page: NotesPageModel {}
    detailColumn: Component {
        ItemDetailColumn {
            emptyMessage: qsTr("Select a note to see its details")
            eventInspector: Component {
                EventInspector {}
            }
            noteInspector: Component {
                NoteInspector {}
            }
        }
    }

    property bool claimedKeys: false
    Component.onCompleted: {
        if (AppCommands) {
            AppCommands.claimKeys("Ctrl+N");
            claimedKeys = true;
        }
    }
    Component.onDestruction: {
        if (claimedKeys && AppCommands)
            AppCommands.releaseKeys("Ctrl+N");
    }
}
