pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderEditor
import Vantle.Theming

// The sheet that creates a reminder or edits one: header with the flag, the
// list menu and close; the title with its quick-add line; the "When?",
// "Start", priority and alert rows; the note card, Cancel and Save. Every
// rule is the editor model's, which reads the navigation's request when the
// host names its kind; this view lays out and turns focus requests into
// keyboard focus.
EditorSheetChrome {
    id: root

    // The request kind the sheet host hands every sheet.
    property string requestKind
    property ReminderEditorModel editor: ReminderEditorModel {
        requestKind: root.requestKind
    }

    property bool titleFocused: false
    property bool linkFocused: false
    property bool notesFocused: false
    property Menu listMenu: null
    readonly property alias saveButton: saveButton
    readonly property alias titleField: titleField
    readonly property alias dateRows: dateRows
    readonly property alias optionRows: optionRows

    objectName: "reminderEditorSheet"
    // The dialog a screen reader hears, named by its host's popup.
    readonly property string sheetTitle: root.editor.headerTitle

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }
    function applyFocus(target: string) {
        // Set afresh, so a field asked for twice takes the focus again.
        root.titleFocused = false;
        root.linkFocused = false;
        root.titleFocused = target === "title";
        root.linkFocused = target === "link";
        if (target === "")
            root.forceActiveFocus();
    }
    function openListMenu() {
        if (!root.listMenu)
            root.listMenu = listMenuComponent.createObject(listButton) as Menu;
        root.listMenu.popup(listButton, 0, listButton.height + Theme.metrics.space(1));
    }

    Binding {
        target: root.editor
        property: "microAnimations"
        value: Theme.motion.enableMicroAnimations
    }
    // The load's focus request comes before the host hands its holder the
    // keyboard as the sheet opens: until the user types or asks for another
    // field, the holder taking the focus gives it back to that field.
    property string openingFocus: ""
    property bool focusRequested: false
    Connections {
        target: root.editor
        function onFocusRequested(field: string) {
            root.openingFocus = root.focusRequested ? "" : field;
            root.focusRequested = true;
            root.applyFocus(field);
        }
    }
    Connections {
        target: root.parent
        function onActiveFocusChanged() {
            if (root.openingFocus !== "" && root.parent && root.parent.activeFocus)
                root.applyFocus(root.openingFocus);
        }
    }
    // Today and the strip's days follow the clock, midnight included.
    MinuteClock {
        onNowChanged: root.editor.refreshDay()
    }

    Component.onCompleted: root.editor.startLoad()

    // Ctrl for the keys the sheet owns; the sheet's modal popup keeps the
    // page's shortcuts out.
    Shortcut {
        sequence: "Ctrl+1"
        enabled: root.editor.editable
        onActivated: root.editor.focusRequested("title")
    }
    Shortcut {
        sequence: "Ctrl+2"
        enabled: root.editor.editable
        onActivated: root.editor.showDuePopover = true
    }
    Shortcut {
        sequence: "Ctrl+3"
        enabled: root.editor.editable
        onActivated: root.editor.showLink()
    }
    // Return is Save's, and Ctrl+Return too, as in the event sheet, from a
    // field that takes Return itself; one save at a time.
    Shortcut {
        sequences: ["Return", "Enter", "Ctrl+Return", "Ctrl+Enter"]
        enabled: root.editor.canSave
        onActivated: root.editor.startSave()
    }

    EditorSheetHeader {
        width: parent.width
        title: root.editor.headerTitle
        subtitle: root.editor.headerSubtitle

        EditorCircleButton {
            objectName: "flagButton"
            focusPolicy: Qt.TabFocus
            enabled: root.editor.editable
            systemImage: root.editor.isFlagged ? "flag.fill" : "flag"
            tint: root.editor.isFlagged ? Theme.palette.color("orange") : "transparent"
            accessibilityLabel: root.editor.isFlagged ? qsTr("Flagged") : qsTr("Flag")
            help: root.editor.isFlagged ? qsTr("Remove flag") : qsTr("Flag this reminder")
            Accessible.checked: root.editor.isFlagged
            onClicked: root.animated(() => root.editor.toggleFlag())
        }
        PlainHandButton {
            id: listButton
            objectName: "listMenuButton"
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            enabled: root.editor.editable
            Accessible.name: (root.editor.hasParent ? qsTr("Subtask of: %1") : qsTr("List: %1")).arg(root.editor.listMenuTitle)
            onClicked: root.openListMenu()
            HoverToolTip {
                text: root.editor.hasParent ? qsTr("Subtasks live in their parent's list") : qsTr("List and parent reminder")
                shown: listButton.hovered && !(root.listMenu && root.listMenu.visible)
            }
            contentItem: EditorMenuPillLabel {
                title: root.editor.listMenuTitle
                systemImage: root.editor.hasParent ? "arrow.turn.down.right" : "list.bullet"
                iconTint: CategoryGlyph.calendarColorFor(root.editor.listColorHex, Theme.colors.textPrimary)
            }
        }
        EditorCircleButton {
            objectName: "closeButton"
            focusPolicy: Qt.TabFocus
            systemImage: "xmark"
            accessibilityLabel: qsTr("Close")
            onClicked: root.editor.close()
        }
    }

    EditorTitleField {
        id: titleField
        objectName: "titleField"
        width: parent.width
        enabled: root.editor.editable
        placeholder: qsTr("What do you want to be reminded about?")
        accessibilityLabel: qsTr("Reminder title")
        text: root.editor.title
        isFocused: root.titleFocused
        previewText: root.editor.quickAddSummary
        previewHint: qsTr("Fills the date, priority and list from what you typed")
        onTextEdited: text => {
            root.openingFocus = "";
            root.editor.title = text;
        }
        onFocusEdited: focused => root.titleFocused = focused
        onApplyPreview: root.animated(() => root.editor.applyQuickAdd())
        // The title takes Return in; it is still Save's.
        onReturnPressed: if (root.editor.canSave) root.editor.startSave()
    }

    ReminderDateRows {
        id: dateRows
        width: parent.width
        editor: root.editor
    }

    ReminderOptionRows {
        id: optionRows
        width: parent.width
        editor: root.editor
    }

    EditorSaveNotice {
        width: parent.width
        notice: root.editor.saveNotice
    }

    // The footer.
    RowLayout {
        width: parent.width
        spacing: Theme.metrics.space(3)

        EditorNoteCard {
            objectName: "noteCard"
            Layout.fillWidth: true
            enabled: root.editor.editable
            notes: root.editor.notes
            url: root.editor.urlText
            showsLink: root.editor.showsLink
            notesFocused: root.notesFocused
            linkFocused: root.linkFocused
            urlAccessibilityLabel: qsTr("Reminder URL")
            onNotesEdited: text => root.editor.notes = text
            onUrlEdited: text => root.editor.urlText = text
            onShowsLinkEdited: shows => root.editor.showsLink = shows
            onNotesFocusEdited: focused => root.notesFocused = focused
            onLinkFocusEdited: focused => root.linkFocused = focused
        }
        EditorCancelButton {
            objectName: "cancelButton"
            onClicked: root.editor.close()
        }
        SecondaryButton {
            objectName: "saveAsNewButton"
            visible: root.editor.offersSaveAsNew
            text: qsTr("Save as New")
            enabled: !root.editor.isSaving
            onClicked: root.editor.startSaveAsNew()
        }
        EditorSaveButton {
            id: saveButton
            objectName: "saveButton"
            title: root.editor.saveTitle
            isEnabled: root.editor.canSave
            onClicked: if (root.editor.canSave) root.editor.startSave()
        }
    }

    Component {
        id: listMenuComponent
        Menu {
            objectName: "listMenu"
            title: qsTr("List")
            MenuItem {
                text: qsTr("List")
                enabled: false
            }
            Repeater {
                model: root.editor.listEntries
                delegate: MenuItem {
                    id: listItem
                    required property var modelData
                    objectName: "list_" + listItem.modelData.id
                    text: listItem.modelData.title
                    checkable: true
                    checked: listItem.modelData.checked
                    enabled: !root.editor.hasParent
                    onTriggered: root.editor.chooseList(listItem.modelData.id)
                }
            }
            MenuSeparator {}
            Menu {
                objectName: "subtaskOfMenu"
                title: qsTr("Subtask Of")
                enabled: !root.editor.hasSubtasks
                MenuItem {
                    objectName: "parent_none"
                    text: qsTr("None")
                    checkable: true
                    checked: !root.editor.hasParent
                    onTriggered: root.editor.chooseParent("")
                }
                Repeater {
                    model: root.editor.parentEntries
                    delegate: MenuItem {
                        id: parentItem
                        required property var modelData
                        objectName: "parent_" + parentItem.modelData.key
                        text: parentItem.modelData.title
                        checkable: true
                        checked: parentItem.modelData.checked
                        onTriggered: root.editor.chooseParent(parentItem.modelData.key)
                    }
                }
            }
        }
    }

    // The burst over the sheet, made with the first save.
    property Item burst: null
    readonly property bool saved: root.editor.isSaved
    onSavedChanged: if (root.saved && !root.burst) root.burst = burstComponent.createObject(root) as Item
    Component {
        id: burstComponent
        SaveSuccessBurst {
            x: (root.width - width) / 2
            y: (root.height - height) / 2
            isActive: root.editor.isSaved
        }
    }
}
