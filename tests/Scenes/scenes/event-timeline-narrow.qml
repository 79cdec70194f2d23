import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// Narrow blocks fall back to shorter time texts: 55 minutes shows the
// compact range, 15 minutes the start alone, an untitled one "New Event";
// the last runs past midnight (its end can't be dragged on this day).
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 700

    Column {
        x: 24
        y: 24
        spacing: 10
        EventTimelineStrip {
            width: 512
            start: new Date(2026, 11, 16, 14, 0)
            end: new Date(2026, 11, 16, 14, 55)
            title: "Sync"
            EventDurationPillLabel { title: "55 min" }
        }
        EventTimelineStrip {
            width: 512
            start: new Date(2026, 11, 16, 14, 0)
            end: new Date(2026, 11, 16, 14, 15)
            title: "Call"
            EventDurationPillLabel { title: "15 min" }
        }
        EventTimelineStrip {
            width: 512
            start: new Date(2026, 11, 18, 22, 30)
            end: new Date(2026, 11, 19, 1, 0)
            title: ""
            EventDurationPillLabel { title: "2 hr 30 min" }
        }
        EventTimelineStrip {
            width: 512
            start: new Date(2026, 11, 18, 8, 0)
            end: new Date(2026, 11, 18, 9, 0)
            title: "Quarterly planning with the whole design team and guests"
            EventDurationPillLabel { title: "1 hr" }
        }
    }
}
