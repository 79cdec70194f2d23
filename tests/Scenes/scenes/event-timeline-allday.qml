import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// An all-day event: the bar across the visible hours, 16 points in, no now
// line, the accessory in the middle.
CanvasBackground {
    implicitWidth: 680
    implicitHeight: 220

    EventTimelineStrip {
        x: 24
        y: 30
        width: 632
        start: new Date(2026, 11, 16, 0, 0)
        end: new Date(2026, 11, 17, 0, 0)
        isAllDay: true
        title: "Team offsite"
        EventDurationPillLabel { title: "All day" }
    }
}
