pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.NoteEditor
import Vantle.Theming
import Vantle.Notch

// The formatting row of the compact editor: four inline styles and two
// paragraph styles, all disabled while no paragraph has the focus. The keys
// named in the help texts belong to the paragraph's text view.
Item {
    id: root

    required property NotchNoteEditorController editor

    implicitHeight: groups.implicitHeight + 2 * Theme.metrics.space(1)

    component ToolButton: NoteToolbarButton {
        id: button
        property string help
        property string label
        enabled: root.editor.toolbarEnabled
        focusPolicy: Qt.NoFocus
        Accessible.name: label
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: help
    }

    Row {
        id: groups
        x: Theme.metrics.space(2)
        y: Theme.metrics.space(1)
        spacing: Theme.metrics.space(2)

        NoteToolbarGroup {
            ToolButton {
                objectName: "toolBold"
                symbol: "bold"
                help: "Bold (Ctrl+B)"
                label: "Bold"
                isOn: root.editor.boldOn
                onClicked: root.editor.toggleInlineNamed("bold")
            }
            ToolButton {
                objectName: "toolItalic"
                symbol: "italic"
                help: "Italic (Ctrl+I)"
                label: "Italic"
                isOn: root.editor.italicOn
                onClicked: root.editor.toggleInlineNamed("italic")
            }
            ToolButton {
                objectName: "toolUnderline"
                symbol: "underline"
                help: "Underline (Ctrl+U)"
                label: "Underline"
                isOn: root.editor.underlineOn
                onClicked: root.editor.toggleInlineNamed("underline")
            }
            ToolButton {
                objectName: "toolStrikethrough"
                symbol: "strikethrough"
                help: "Strikethrough"
                label: "Strikethrough"
                isOn: root.editor.strikethroughOn
                onClicked: root.editor.toggleInlineNamed("strikethrough")
            }
        }
        NoteToolbarGroup {
            ToolButton {
                objectName: "toolBulleted"
                symbol: "list.bullet"
                help: "Bulleted list"
                label: "Bulleted list"
                isOn: root.editor.bulletedOn
                onClicked: root.editor.toggleBulleted()
            }
            ToolButton {
                objectName: "toolChecklist"
                symbol: "checklist"
                help: "Checklist"
                label: "Checklist"
                isOn: root.editor.checklistOn
                onClicked: root.editor.toggleChecklist()
            }
        }
    }
}
