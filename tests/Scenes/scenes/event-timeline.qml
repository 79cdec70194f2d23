import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// The hour strip of a new event from 9:00 to 10:00 today, with the now line
// at ten and the duration menu's label under the block.
CanvasBackground {
    implicitWidth: 680
    implicitHeight: 220

    EventTimelineStrip {
        x: 24
        y: 30
        width: 632
        start: new Date(2026, 11, 16, 9, 0)
        end: new Date(2026, 11, 16, 10, 0)
        title: "Design review"
        EventDurationPillLabel { title: "1 hr" }
    }
}
