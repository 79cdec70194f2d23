import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor

// The alert popover for a further alert, switched to a fixed date: the month
// grid over the time picker on the event's start, and the confirm button.
CanvasBackground {
    implicitWidth: 520
    implicitHeight: 820

    EventFieldValueLabel {
        x: 40
        y: 30
        width: 220
        title: "Add alert"
        StablePopover {
            id: popover
            anchorAlignment: Qt.AlignBottom
            content: Component {
                EventAlertPicker {
                    presets: [
                        { title: "At time of event", alarm: { relative: 0 } },
                        { title: "1 hour before", alarm: { relative: -3600 } },
                    ]
                    customActionTitle: "Add Alert"
                    initialDate: new Date(2026, 11, 16, 9, 0)
                    Component.onCompleted: mode = EventControls.Absolute
                }
            }
        }
    }

    Component.onCompleted: {
        popover.popover.closePolicy = 0;
        popover.open();
    }
}
