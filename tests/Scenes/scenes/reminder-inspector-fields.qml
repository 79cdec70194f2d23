import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Theming

// The field chrome and label: at rest, hovered, focused, a placeholder, a tinted symbol and a title cut before its chevron.
CanvasBackground {
    implicitWidth: 360
    implicitHeight: 300

    Column {
        x: 30
        y: 30
        width: 300
        spacing: Theme.metrics.space(3)
        InspectorFieldLabel { width: parent.width; title: "Tomorrow, 9:00 AM" }
        InspectorFieldLabel { width: parent.width; title: "Add due date"; isPlaceholder: true }
        InspectorFieldLabel { width: parent.width; title: "Errands"; systemImage: "circle.fill"; iconTint: "#34C759" }
        InspectorFieldLabel { width: 160; title: "A list title far too long to fit"; systemImage: "circle.fill" }
        InspectorFieldChrome {
            width: parent.width
            isFocused: true
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "https://example.org"
                font: Theme.typography.callout
                color: Theme.colors.textPrimary
            }
        }
        InspectorFieldChrome {
            width: parent.width
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "https://"
                font: Theme.typography.callout
                color: Theme.colors.textTertiary
            }
        }
    }
}
