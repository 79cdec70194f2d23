import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// The compact repeat editor three times, each on its popover surface at the
// reminder screens' 320 points: no rule; weekly on Monday and Thursday every
// 2 weeks; daily ending after 12 occurrences. The rules are built through
// the editor's own controls, as a user would.
CanvasBackground {
    implicitWidth: 1080
    implicitHeight: 420

    component Embedded: EditorPopoverSurface {
        id: surface
        property alias editor: editor
        width: 320
        implicitHeight: editor.implicitHeight + 2 * Theme.metrics.space(3)
        RecurrenceEditor {
            id: editor
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: surface.width - 2 * Theme.metrics.space(3)
            start: new Date(2026, 11, 16, 9, 30)
            onEdited: value => editor.rule = value
        }
    }

    Row {
        x: 20
        y: 20
        spacing: 30
        Embedded {}
        Embedded {
            Component.onCompleted: {
                const m = editor.model;
                m.chooseFrequency(RecurrenceEditorModel.Weekly);
                m.toggleDay(2);
                m.toggleDay(5);
                m.setInterval(2);
                m.chooseEnd(RecurrenceEditorModel.EndDate);
            }
        }
        Embedded {
            Component.onCompleted: {
                const m = editor.model;
                m.chooseFrequency(RecurrenceEditorModel.Daily);
                m.chooseEnd(RecurrenceEditorModel.EndCount);
                m.setEndCount(12);
            }
        }
    }
}
