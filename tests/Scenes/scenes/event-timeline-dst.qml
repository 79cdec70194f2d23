import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// 29 March 2026 in Berlin, when 2:00 is skipped: the columns are elapsed
// hours titled with the wall time under them (12, 1, 3, 4 AM), an event
// from 1:30 to 3:30 wall time spans one elapsed hour; below, 25 October,
// when 2:00 comes twice.
CanvasBackground {
    implicitWidth: 680
    implicitHeight: 400

    Column {
        x: 24
        y: 24
        spacing: 20
        EventTimelineStrip {
            width: 632
            start: new Date(2026, 2, 29, 1, 30)
            end: new Date(2026, 2, 29, 3, 30)
            title: "Night shift handover"
            EventDurationPillLabel { title: "1 hr" }
        }
        EventTimelineStrip {
            width: 632
            start: new Date(2026, 9, 25, 1, 30)
            end: new Date(2026, 9, 25, 3, 30)
            title: "Night shift handover"
            EventDurationPillLabel { title: "3 hr" }
        }
    }
}
