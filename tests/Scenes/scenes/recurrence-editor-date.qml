import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// The compact repeat editor of a weekly rule ending on a date, with the
// end-date popover open under its pill.
CanvasBackground {
    implicitWidth: 420
    implicitHeight: 700

    // Opened once the column has placed the pill, as a click would find it.
    Timer {
        id: opener
        interval: 50
        onTriggered: editor.model.showEndDatePopover = true
    }

    EditorPopoverSurface {
        id: surface
        x: 20
        y: 20
        width: 320
        implicitHeight: editor.implicitHeight + 2 * Theme.metrics.space(3)
        RecurrenceEditor {
            id: editor
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: surface.width - 2 * Theme.metrics.space(3)
            start: new Date(2026, 11, 16, 9, 30)
            onEdited: value => editor.rule = value
            Component.onCompleted: {
                model.chooseFrequency(RecurrenceEditorModel.Weekly);
                model.toggleDay(4);
                model.chooseEnd(RecurrenceEditorModel.EndDate);
                opener.start();
            }
        }
    }
}
