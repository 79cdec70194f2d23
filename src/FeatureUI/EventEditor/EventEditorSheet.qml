pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The sheet that creates an event or edits one occurrence: the main card
// (header and calendar menu, title with its quick-add preview, the timeline
// section, location and the other fields, notes and link, the footer) and,
// on demand, the more-options panel beside it. Only the cards show: the
// sheet is bare. Its state and every rule are the editor model's, which
// reads the navigation's request when it is made; this view lays out,
// animates and turns the model's focus requests into keyboard focus.
Item {
    id: root

    // The request kind the sheet host hands every sheet.
    property string requestKind
    property EventEditorModel editor: EventEditorModel {}

    readonly property bool sheetBare: true
    readonly property real outerPadding: 14
    readonly property real panelWidth: 340
    readonly property real gap: 14
    // The room the host gives (its holder is as wide as the window allows).
    readonly property real availableWidth: parent ? parent.width : implicitWidth
    // Beside the panel a narrow window narrows the main card, never the panel.
    readonly property real mainCardWidth: Math.max(420, Math.min(780,
        root.availableWidth - 2 * root.outerPadding - (root.editor.showsMoreOptions ? root.panelWidth + root.gap : 0)))

    // The host's focus flags of the four fields; the model asks, these follow.
    property bool titleFocused: false
    property bool locationFocused: false
    property bool linkFocused: false
    property bool notesFocused: false

    readonly property alias mainCard: mainCard
    readonly property alias timeline: timeline
    // Made the first time each is wanted: most sheets open none of them.
    property Menu calendarMenu: null
    property Item panel: null
    property var dialogs: ({})
    readonly property alias saveButton: saveButton

    objectName: "eventEditorSheet"
    implicitWidth: 2 * root.outerPadding + 780 + (root.editor.showsMoreOptions ? root.gap + root.panelWidth : 0)
    implicitHeight: 2 * root.outerPadding + mainCard.implicitHeight
    // The dialog a screen reader hears, named by its host's popup.
    readonly property string sheetTitle: root.editor.headerTitle

    function animated(animation: var, change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(animation, change);
        else
            change();
    }
    readonly property bool panelWanted: root.editor.showsMoreOptions
    onPanelWantedChanged: if (root.panelWanted && !root.panel) root.panel = panelComponent.createObject(cards) as Item

    function toggleMoreOptions(shows: bool) {
        root.animated(Motion.easeOut(0.15), () => root.editor.showsMoreOptions = shows);
    }
    function openCalendarMenu() {
        if (!root.calendarMenu)
            root.calendarMenu = calendarMenuComponent.createObject(calendarButton) as Menu;
        root.calendarMenu.popup(calendarButton, 0, calendarButton.height + Theme.metrics.space(1));
    }
    // The fields' focus is set afresh, so a field asked for twice takes the focus again.
    function applyFocus() {
        const target = root.editor.focusTarget;
        root.focusField("");
        root.focusField(target);
        if (target === "location")
            locationInput.forceActiveFocus();
        else if (target === "")
            root.forceActiveFocus();
    }
    function focusField(target: string) {
        root.titleFocused = target === "title";
        root.locationFocused = target === "location";
        root.linkFocused = target === "link";
        root.notesFocused = target === "notes";
    }

    Binding {
        target: root.editor
        property: "microAnimations"
        value: Theme.motion.enableMicroAnimations
    }
    Connections {
        target: root.editor
        function onFocusRequested() {
            root.applyFocus();
        }
    }
    // The preview reads "today" and "tomorrow" against the minute it is.
    MinuteClock {
        id: minuteClock
        onNowChanged: root.editor.refreshPreview()
    }

    Component.onCompleted: root.editor.startLoad()

    // Ctrl for the keys the sheet owns; the sheet's modal popup keeps every
    // holder outside it from firing.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.editor.canSave
        onActivated: root.editor.startSave()
    }
    Shortcut {
        sequence: "Ctrl+1"
        onActivated: root.editor.focusByName("title")
    }
    Shortcut {
        sequence: "Ctrl+2"
        onActivated: root.editor.focusByName("location")
    }
    Shortcut {
        sequence: "Ctrl+3"
        onActivated: root.editor.focusByName("link")
    }

    Row {
        id: cards
        x: root.outerPadding
        y: root.outerPadding
        spacing: root.gap

        EventEditorCard {
            id: mainCard
            objectName: "mainCard"
            width: root.mainCardWidth
            // Its sections keep a margin of at least space(4) from every
            // edge and the separator runs above the lower corners, so
            // nothing meets the rounding.
            masksContent: false

            ColumnLayout {
                width: mainCard.width
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.metrics.space(6)
                    Layout.rightMargin: Theme.metrics.space(6)
                    Layout.topMargin: Theme.metrics.space(6)
                    Layout.bottomMargin: Theme.metrics.space(4)
                    spacing: Theme.metrics.space(4)

                    // The header.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.metrics.space(4)

                        EventHeaderIconTile {
                            systemImage: "calendar"
                            tint: Theme.colors.accent
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "headerTitle"
                                width: parent.width
                                text: root.editor.headerTitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: Fonts.weighted(Theme.typography.title, Font.Bold)
                                color: Theme.colors.textPrimary
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Text {
                                objectName: "headerSubtitle"
                                width: parent.width
                                text: root.editor.headerSubtitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: Theme.typography.body
                                color: root.editor.loadFailed ? Theme.colors.danger : Theme.colors.textSecondary
                            }
                        }
                        PlainHandButton {
                            id: calendarButton
                            objectName: "calendarMenuButton"
                            hoverEnabled: true
                            Accessible.name: qsTr("Calendar: %1").arg(root.editor.calendarTitle)
                            onClicked: root.openCalendarMenu()
                            HoverToolTip {
                                text: qsTr("Calendar")
                                shown: calendarButton.hovered && !(root.calendarMenu && root.calendarMenu.visible)
                            }
                            contentItem: EditorMenuPillLabel {
                                title: root.editor.calendarTitle
                                systemImage: "calendar"
                                iconTint: CategoryGlyph.calendarColorFor(root.editor.calendarColorHex, Theme.colors.textPrimary)
                            }
                            Component {
                                id: calendarMenuComponent
                            Menu {
                                objectName: "calendarMenu"
                                Repeater {
                                    model: root.editor.calendars
                                    delegate: MenuItem {
                                        id: calendarItem
                                        required property var modelData
                                        objectName: "calendar_" + calendarItem.modelData.id
                                        text: calendarItem.modelData.title
                                        checkable: true
                                        checked: calendarItem.modelData.checked
                                        onTriggered: root.editor.chooseCalendar(calendarItem.modelData.id)
                                    }
                                }
                            }
                            }
                        }
                        EditorCircleButton {
                            objectName: "moreOptionsButton"
                            systemImage: "sidebar.right"
                            tint: root.editor.showsMoreOptions ? Theme.colors.accent : "transparent"
                            accessibilityLabel: root.editor.showsMoreOptions ? qsTr("Hide more options") : qsTr("More options")
                            help: root.editor.showsMoreOptions ? qsTr("Hide more options")
                                : qsTr("More options: show as, time zone, alerts and advanced repeat")
                            onClicked: root.toggleMoreOptions(!root.editor.showsMoreOptions)
                        }
                        EditorCircleButton {
                            objectName: "closeButton"
                            systemImage: "xmark"
                            accessibilityLabel: qsTr("Close")
                            onClicked: root.editor.close()
                        }
                    }

                    EditorTitleField {
                        id: titleField
                        objectName: "titleField"
                        Layout.fillWidth: true
                        placeholder: qsTr("Describe it, e.g. \"Lunch with Sam tomorrow at 1pm for 1 hour\"")
                        accessibilityLabel: qsTr("Event title")
                        text: root.editor.title
                        isFocused: root.titleFocused
                        previewText: root.editor.quickAddSummary
                        previewHint: qsTr("Fills the date, time and location from what you typed")
                        leadingSystemImage: "sparkles"
                        onTextEdited: text => root.editor.title = text
                        onFocusEdited: focused => root.titleFocused = focused
                        onApplyPreview: root.animated(Theme.motion.quick, () => root.editor.applyQuickAdd())
                    }

                    EventTimelineSection {
                        id: timeline
                        editor: root.editor
                    }

                    // The fields row.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.metrics.space(3)

                        EventDetailField {
                            title: qsTr("Location")
                            Layout.preferredWidth: 1
                            EventFieldChrome {
                                Layout.fillWidth: true
                                isFocused: root.locationFocused
                                RowLayout {
                                    anchors.fill: parent
                                    spacing: Theme.metrics.space(1)
                                    TextField {
                                        id: locationInput
                                        objectName: "locationInput"
                                        Layout.fillWidth: true
                                        placeholderText: qsTr("Add location")
                                        text: root.editor.location
                                        font: Fonts.weighted(Theme.typography.body, Font.Medium)
                                        color: Theme.colors.textPrimary
                                        background: null
                                        leftPadding: 0
                                        rightPadding: 0
                                        Accessible.name: qsTr("Location")
                                        onTextEdited: root.editor.location = text
                                        onActiveFocusChanged: root.locationFocused = activeFocus
                                    }
                                    PlainHandButton {
                                        objectName: "clearLocationButton"
                                        visible: root.editor.location !== ""
                                        Layout.preferredWidth: 20
                                        Layout.preferredHeight: 20
                                        focusPolicy: Qt.TabFocus
                                        Accessible.name: qsTr("Clear location")
                                        onClicked: root.editor.location = ""
                                        contentItem: Symbol {
                                            name: "xmark"
                                            pointSize: Theme.typography.caption.pixelSize
                                            color: Theme.colors.textTertiary
                                        }
                                    }
                                }
                            }
                        }
                        EventDetailField {
                            title: qsTr("Alert")
                            Layout.preferredWidth: 1
                            EventAlertField {
                                objectName: "alertControl"
                                Layout.fillWidth: true
                                editor: root.editor
                            }
                        }
                        EventDetailField {
                            title: qsTr("Repeat")
                            Layout.preferredWidth: 1
                            EventRepeatControl {
                                objectName: "repeatControl"
                                Layout.fillWidth: true
                                editor: root.editor
                                onCustomRequested: root.toggleMoreOptions(true)
                            }
                        }
                    }

                    EditorNoteCard {
                        id: noteCard
                        objectName: "noteCard"
                        Layout.fillWidth: true
                        notes: root.editor.notes
                        url: root.editor.urlText
                        showsLink: root.editor.showsLink
                        notesFocused: root.notesFocused
                        linkFocused: root.linkFocused
                        urlAccessibilityLabel: qsTr("Event URL")
                        onNotesEdited: text => root.editor.notes = text
                        onUrlEdited: text => root.editor.urlText = text
                        onShowsLinkEdited: shows => root.editor.showsLink = shows
                        onNotesFocusEdited: focused => root.notesFocused = focused
                        onLinkFocusEdited: focused => root.linkFocused = focused
                    }

                    // Made once the event has people (a new one never does), then kept.
                    FirstUseSlot {
                        objectName: "attendeesSection"
                        visible: root.editor.attendees.length > 0
                        Layout.fillWidth: true
                        component: EventAttendeesSection {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            editor: root.editor
                        }
                    }
                }

                EditorSaveNotice {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.metrics.space(6)
                    Layout.rightMargin: Theme.metrics.space(6)
                    Layout.bottomMargin: Theme.metrics.space(2)
                    notice: root.editor.saveNotice
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.colors.separator
                    Accessible.ignored: true
                }

                // The footer.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.metrics.space(6)
                    Layout.rightMargin: Theme.metrics.space(6)
                    Layout.topMargin: Theme.metrics.space(4)
                    Layout.bottomMargin: Theme.metrics.space(4)
                    spacing: Theme.metrics.space(3)

                    EventCheckbox {
                        id: addAnother
                        objectName: "addAnotherToggle"
                        visible: root.editor.isNewEvent
                        hoverEnabled: true
                        label: qsTr("Add another event")
                        checked: root.editor.addAnother
                        onToggled: root.editor.addAnother = !root.editor.addAnother
                        HoverToolTip {
                            text: qsTr("Keep this sheet open after creating the event")
                            shown: addAnother.hovered
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: Theme.metrics.space(3)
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
            }
        }

        Component {
            id: panelComponent
            EventEditorCard {
                id: panelCard
                objectName: "moreOptionsCard"
                visible: root.editor.showsMoreOptions || opacity > 0
                opacity: root.editor.showsMoreOptions ? 1 : 0
                width: root.panelWidth
                height: mainCard.height
                Behavior on opacity {
                    enabled: Transaction.active
                    NumberAnimation {
                        duration: Transaction.duration
                        easing: Transaction.easing
                    }
                }
                EventMoreOptionsPanel {
                    width: panelCard.width
                    height: panelCard.height
                    editor: root.editor
                    onHideRequested: root.toggleMoreOptions(false)
                }
            }
        }
    }

    // The burst over the cards, made with the first save.
    property Item burst: null
    readonly property bool saved: root.editor.isSaved
    onSavedChanged: if (root.saved && !root.burst) root.burst = burstComponent.createObject(root) as Item
    Component {
        id: burstComponent
        SaveSuccessBurst {
            anchors.centerIn: cards
            isActive: root.editor.isSaved
        }
    }

    // The questions, each made the first time it is asked.
    function showDialog(name: string, component: Component, wanted: bool) {
        const dialog = wanted ? root.dialogFor(name, component) : root.dialogs[name];
        if (!dialog)
            return;
        if (wanted)
            dialog.open();
        else
            dialog.close();
    }
    function dialogFor(name: string, component: Component): var {
        if (!root.dialogs[name])
            root.dialogs[name] = component.createObject(root);
        return root.dialogs[name];
    }
    readonly property bool spanWanted: root.editor.showsSpanChoice
    readonly property bool deleteWanted: root.editor.showDeleteConfirmation
    readonly property bool deleteSpanWanted: root.editor.showDeleteSpanChoice
    onSpanWantedChanged: root.showDialog("span", spanDialogComponent, root.spanWanted)
    onDeleteWantedChanged: root.showDialog("delete", deleteDialogComponent, root.deleteWanted)
    onDeleteSpanWantedChanged: root.showDialog("deleteSpan", deleteSpanDialogComponent, root.deleteSpanWanted)

    Component {
        id: spanDialogComponent
        ConfirmationDialog {
            objectName: "saveSpanDialog"
            title: qsTr("This is a recurring event")
            buttons: [
                { "text": qsTr("This Event Only"), "role": "" },
                { "text": qsTr("This and Future Events"), "role": "" },
                { "text": qsTr("Cancel"), "role": "cancel" }
            ]
            onTriggered: index => {
                if (index === 0)
                    root.editor.startSaveThisEvent();
                else if (index === 1)
                    root.editor.startSaveFutureEvents();
                else
                    root.editor.showsSpanChoice = false;
            }
            onDismissed: root.editor.showsSpanChoice = false
        }
    }
    Component {
        id: deleteDialogComponent
        ConfirmationDialog {
            objectName: "deleteConfirmation"
            title: qsTr("Delete this event?")
            buttons: [
                { "text": qsTr("Delete"), "role": "destructive" },
                { "text": qsTr("Cancel"), "role": "cancel" }
            ]
            onTriggered: index => {
                if (index === 0)
                    root.editor.confirmDelete();
                else
                    root.editor.showDeleteConfirmation = false;
            }
            onDismissed: root.editor.showDeleteConfirmation = false
        }
    }
    Component {
        id: deleteSpanDialogComponent
        ConfirmationDialog {
            objectName: "deleteSpanDialog"
            title: qsTr("This is a recurring event")
            buttons: [
                { "text": qsTr("Delete This Event Only"), "role": "destructive" },
                { "text": qsTr("Delete This and Future Events"), "role": "destructive" },
                { "text": qsTr("Cancel"), "role": "cancel" }
            ]
            onTriggered: index => {
                if (index === 0 || index === 1)
                    root.editor.startDelete(index === 1);
                else
                    root.editor.showDeleteSpanChoice = false;
            }
            onDismissed: root.editor.showDeleteSpanChoice = false
        }
    }
}
