import QtQuick
import Vantle.App
import Vantle.MainWindow
import Vantle.RemindersPage

// The reminders section's page, loaded when the section is first shown: its
// frame and model over the installed services and navigation, with the item
// detail column and its reminder inspector beside the main column.
RemindersRootView {
    frame: RemindersFrameModel {}
    detailColumn: Component {
        ItemDetailColumn {
            eventInspector: Component {
                EventInspector {}
            }
            reminderInspector: Component {
                ReminderInspector {}
            }
        }
    }
}
