import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor

// The alert popover from its field: "None", the presets with one checked,
// and the custom alert before the event.
CanvasBackground {
    implicitWidth: 520
    implicitHeight: 600

    EventFieldValueLabel {
        id: field
        x: 40
        y: 40
        width: 220
        title: "15 minutes before"
        StablePopover {
            id: popover
            anchorAlignment: Qt.AlignBottom
            content: Component {
                EventAlertPicker {
                    presets: [
                        { title: "At time of event", alarm: { relative: 0 } },
                        { title: "5 minutes before", alarm: { relative: -300 } },
                        { title: "15 minutes before", alarm: { relative: -900 } },
                        { title: "30 minutes before", alarm: { relative: -1800 } },
                        { title: "1 hour before", alarm: { relative: -3600 } },
                        { title: "1 day before", alarm: { relative: -86400 } },
                    ]
                    includesNone: true
                    isNoneChecked: false
                    isChecked: alarm => alarm.relative === -900
                    initialDate: new Date(2026, 11, 16, 9, 0)
                }
            }
        }
    }

    Component.onCompleted: {
        popover.popover.closePolicy = 0;
        popover.open();
    }
}
