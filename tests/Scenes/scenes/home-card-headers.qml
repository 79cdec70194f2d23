import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Home

// Card headers: with a caption and an accessory, without a caption, a title
// long enough for two lines, and a hue the palette lacks (gray).
CanvasBackground {
    id: root

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: Theme.metrics.space(4)

        HomeCardHeader {
            width: column.width
            title: "Events"
            caption: "3 today"
            symbol: "calendar"
            hue: "blue"
            addLabel: "New Event"
            accessory: Component {
                TagChip { text: "Work"; hue: "blue" }
            }
        }
        HomeCardHeader {
            width: column.width
            title: "Reminders"
            symbol: "checklist"
            hue: "orange"
            addLabel: "New Reminder"
        }
        HomeCardHeader {
            width: column.width
            title: "Recent notes from every folder and account, with a title that runs well past two lines of the header"
            caption: "A caption long enough that it has to be cut at the end of its line"
            symbol: "note.text"
            hue: "yellow"
            addLabel: "New Note"
        }
        HomeCardHeader {
            width: column.width
            title: "Unknown hue"
            symbol: "sparkles"
            hue: "chartreuse"
            addLabel: "Add"
        }
    }
}
