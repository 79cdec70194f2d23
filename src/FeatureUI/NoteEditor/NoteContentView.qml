pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor

// The main window's editor of one note: the locked view, a spinner while the
// first body loads, the read-only viewer for bodies it cannot edit, or the
// editing surface with the banner for changes made elsewhere, the toolbar,
// the date line and paragraphs, and the append row. Its icons are decoded
// at the window's pixel size.
PixelRatioItem {
    id: root

    required property NoteContentController controller
    // The note's hashtags as its list row has them; the controller's when unset.
    property var hashtags: root.controller.hashtags
    readonly property bool editing: surface.visible

    implicitWidth: 480
    implicitHeight: 480

    Shortcut {
        sequence: "Ctrl+S"
        enabled: root.editing && root.controller.canSave
        onActivated: root.controller.requestSave()
    }
    // The style commands; each does nothing while no paragraph is focused.
    Shortcut {
        sequence: "Ctrl+Shift+T"
        enabled: root.editing
        onActivated: root.controller.setStyle("title")
    }
    Shortcut {
        sequence: "Ctrl+Shift+H"
        enabled: root.editing
        onActivated: root.controller.setStyle("heading")
    }
    Shortcut {
        sequence: "Ctrl+Shift+J"
        enabled: root.editing
        onActivated: root.controller.setStyle("subheading")
    }
    Shortcut {
        sequence: "Ctrl+Shift+B"
        enabled: root.editing
        onActivated: root.controller.setStyle("body")
    }
    Shortcut {
        sequence: "Ctrl+Shift+L"
        enabled: root.editing
        onActivated: root.controller.toggleChecklist()
    }
    // Input methods take Ctrl+Shift+U, so the check command moves to K.
    Shortcut {
        sequence: "Ctrl+Shift+K"
        enabled: root.editing
        onActivated: root.controller.toggleCheckedItem()
    }

    // The paragraph commands (Format to Media) are enabled whenever the note
    // has a text paragraph: they act on the one the caret was in last, or the
    // first when the text has not had the caret yet.
    component ToolbarCommand: NoteToolbarButton {
        // A click leaves the keyboard focus, and the caret, in the note; Tab reaches it.
        focusPolicy: Qt.TabFocus
        property string help
        property string accessibleName: help
        // The menu or popover the command opens: its tooltip, which shows
        // below the pointer, would cover the first item.
        property T.Popup opens: null
        // Whether the tooltip is on screen.
        readonly property bool helpShown: ToolTip.toolTip.visible
        ToolTip.text: help
        ToolTip.visible: hovered && help.length > 0 && !(opens && opens.visible)
        ToolTip.delay: 600
        Accessible.name: accessibleName
    }

    // ---- locked --------------------------------------------------------------
    Column {
        objectName: "lockedView"
        anchors.centerIn: parent
        visible: root.controller.isLocked
        spacing: Theme.metrics.space(3)
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock.fill"
            pointSize: 2 * Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("This note is locked")
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.metrics.space(2)
            SecondaryButton {
                objectName: "lockedPinButton"
                visible: root.controller.canPin
                text: root.controller.isPinned ? qsTr("Unpin Note") : qsTr("Pin Note")
                onClicked: root.controller.togglePin()
            }
            SecondaryButton {
                objectName: "lockedOpenButton"
                text: qsTr("Open in Notes")
                onClicked: root.controller.openInNotes()
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: !root.controller.isLocked && root.controller.isLoading
        running: visible
    }

    EmptyStateView {
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && !root.controller.hasContent
        symbol: "exclamationmark.triangle"
        message: "Couldn't load this note"
    }

    // ---- read-only viewer ----------------------------------------------------
    Column {
        id: viewerColumn
        objectName: "viewer"
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && root.controller.hasContent && !root.controller.isEditable
        spacing: 0

        Item {
            id: viewerHeader
            width: parent.width
            height: Math.max(titleBlock.implicitHeight, viewerButtons.implicitHeight) + 2 * Theme.metrics.space(4)
            Column {
                id: titleBlock
                x: Theme.metrics.space(4)
                y: Theme.metrics.space(4)
                width: viewerHeader.width - 2 * Theme.metrics.space(4) - viewerButtons.width - Theme.metrics.space(3)
                spacing: Theme.metrics.space(1)
                Text {
                    objectName: "viewerTitle"
                    width: parent.width
                    text: root.controller.noteTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Fonts.weighted(Theme.typography.title, Font.Bold)
                    color: Theme.colors.textPrimary
                }
                Flow {
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                    TagChip {
                        visible: root.controller.isTruncated
                        text: "Truncated"
                        symbol: "exclamationmark.triangle"
                        hue: "orange"
                    }
                    TagChip {
                        visible: root.controller.isLimitedMode
                        text: "Limited Mode"
                        symbol: "lock.doc"
                        hue: "gray"
                    }
                    Repeater {
                        model: root.hashtags
                        delegate: TagChip {
                            required property string modelData
                            text: modelData
                            hue: "indigo"
                        }
                    }
                }
            }
            Row {
                id: viewerButtons
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(4)
                y: Theme.metrics.space(4)
                spacing: Theme.metrics.space(3)
                SecondaryButton {
                    objectName: "viewerReminderButton"
                    text: qsTr("Reminder")
                    symbol: "checklist"
                    onClicked: root.controller.requestCreateReminder()
                }
                PrimaryButton {
                    objectName: "viewerEditButton"
                    text: qsTr("Edit in Notes")
                    onClicked: root.controller.openInNotes()
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }
        Flickable {
            width: parent.width
            height: viewerColumn.height - viewerHeader.height - 1
            contentHeight: viewer.height + 2 * Theme.metrics.space(4)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            NoteDocumentView {
                id: viewer
                x: Theme.metrics.space(4)
                y: Theme.metrics.space(4)
                width: parent.width - 2 * Theme.metrics.space(4)
                document: viewerColumn.visible ? root.controller.document : undefined
                hashtags: root.hashtags
            }
        }
    }

    // ---- editing surface -----------------------------------------------------
    Column {
        id: surface
        anchors.fill: parent
        visible: !root.controller.isLocked && !root.controller.isLoading && root.controller.hasContent && root.controller.isEditable
        spacing: 0

        Rectangle {
            objectName: "externalChangeBanner"
            visible: root.controller.externalChangeAvailable || root.controller.noteDeleted || root.controller.noteInRecentlyDeleted
            width: parent.width
            height: visible ? bannerRow.implicitHeight + 2 * Theme.metrics.space(2) : 0
            color: Theme.colors.surfaceMuted
            Row {
                id: bannerRow
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Symbol {
                    id: bannerSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.controller.noteDeleted || root.controller.noteInRecentlyDeleted ? "trash" : "exclamationmark.triangle.fill"
                    pointSize: Theme.metrics.iconSize
                    color: Theme.colors.warning
                }
                Text {
                    id: bannerText
                    objectName: "externalChangeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.controller.noteDeleted ? qsTr("This note was deleted elsewhere; changes here are not saved")
                        : root.controller.noteInRecentlyDeleted ? qsTr("This note is in Recently Deleted; changes here are not saved")
                        : "Note changed in Notes"
                    font: Theme.typography.caption
                    color: Theme.colors.textPrimary
                }
                Item {
                    width: Math.max(Theme.metrics.space(2), bannerRow.width - bannerSymbol.width - bannerText.width - (reload.visible ? reload.width : 0) - 3 * bannerRow.spacing)
                    height: 1
                }
                SecondaryButton {
                    id: reload
                    anchors.verticalCenter: parent.verticalCenter
                    // A deleted note has nothing to reload.
                    visible: !root.controller.noteDeleted && !root.controller.noteInRecentlyDeleted
                    text: "Reload"
                    onClicked: root.controller.reloadDroppingEdits()
                }
            }
        }

        Item {
            id: toolbarRow
            objectName: "editorToolbar"
            width: parent.width
            // Too narrow for both groups beside the buttons: the note's group
            // takes a second line, right-aligned, rather than overlapping.
            readonly property bool stacked: editingTools.x + editingTools.width + Theme.metrics.space(2)
                > saveButton.x - Theme.metrics.space(2) - noteTools.width
            readonly property real lineHeight: Math.max(editingTools.implicitHeight, noteTools.implicitHeight)
            height: (stacked ? 2 * lineHeight + Theme.metrics.space(2) : lineHeight) + 2 * Theme.metrics.space(2)

            NoteToolbarGroup {
                id: editingTools
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(2) + (toolbarRow.lineHeight - height) / 2
                ToolbarCommand {
                    id: formatButton
                    objectName: "formatButton"
                    symbol: "textformat"
                    help: "Format"
                    isOn: formatPopover.opened
                    enabled: root.controller.hasCommandParagraph
                    opens: formatPopover
                    onClicked: {
                        root.controller.chooseCommandParagraph();
                        formatPopover.open();
                    }
                }
                ToolbarCommand {
                    objectName: "checklistButton"
                    symbol: "checklist"
                    help: "Checklist (Ctrl+Shift+L)"
                    accessibleName: "Checklist"
                    isOn: root.controller.focusedIsChecklist
                    enabled: root.controller.hasCommandParagraph
                    onClicked: {
                        root.controller.chooseCommandParagraph();
                        root.controller.toggleChecklist();
                    }
                }
                ToolbarCommand {
                    objectName: "tableButton"
                    symbol: "tablecells"
                    help: "Table"
                    enabled: root.controller.hasCommandParagraph
                    onClicked: {
                        root.controller.chooseCommandParagraph();
                        root.controller.insertTable();
                    }
                }
                ToolbarCommand {
                    objectName: "dividerButton"
                    symbol: "minus"
                    help: "Divider"
                    enabled: root.controller.hasCommandParagraph
                    onClicked: {
                        root.controller.chooseCommandParagraph();
                        root.controller.insertDivider();
                    }
                }
                ToolbarCommand {
                    id: mediaButton
                    objectName: "mediaButton"
                    help: "Add a photo, video or file"
                    accessibleName: "Media"
                    enabled: root.controller.hasCommandParagraph
                    contentItem: Row {
                        spacing: 3
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "photo.on.rectangle"
                            pointSize: 17
                            color: mediaButton.labelColor
                        }
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron.down"
                            pointSize: 10
                            color: mediaButton.labelColor
                        }
                    }
                    opens: mediaMenu
                    onClicked: {
                        root.controller.chooseCommandParagraph();
                        mediaMenu.popup(mediaButton, 0, mediaButton.height);
                    }
                    Menu {
                        id: mediaMenu
                        objectName: "mediaMenu"
                        onClosed: root.controller.restoreFocus()
                        MenuItem {
                            text: qsTr("Choose Photo or Video…")
                            onTriggered: {
                                fileDialog.nameFilters = [qsTr("Photos and videos") + " (*.png *.jpg *.jpeg *.gif *.heic *.heif *.webp *.bmp *.tif *.tiff *.mp4 *.mov *.m4v *.avi *.webm *.mkv)"];
                                fileDialog.open();
                            }
                        }
                        MenuItem {
                            text: qsTr("Attach File…")
                            onTriggered: {
                                fileDialog.nameFilters = [qsTr("All files") + " (*)"];
                                fileDialog.open();
                            }
                        }
                    }
                }
            }

            NoteToolbarGroup {
                id: noteTools
                x: toolbarRow.stacked ? toolbarRow.width - width - Theme.metrics.space(3) : saveButton.x - width - Theme.metrics.space(2)
                y: toolbarRow.stacked ? toolbarRow.height - Theme.metrics.space(2) - height
                    : Theme.metrics.space(2) + (toolbarRow.lineHeight - height) / 2
                ToolbarCommand {
                    objectName: "pinButton"
                    visible: root.controller.canPin
                    symbol: root.controller.isPinned ? "pin.fill" : "pin"
                    isOn: root.controller.isPinned
                    help: root.controller.isPinned ? "Unpin Note" : "Pin Note"
                    accessibleName: root.controller.isPinned ? "Unpin note" : "Pin note"
                    onClicked: root.controller.togglePin()
                }
                ToolbarCommand {
                    objectName: "reminderButton"
                    symbol: "bell.badge"
                    help: "Create reminder from selection"
                    accessibleName: "Create reminder"
                    onClicked: root.controller.requestCreateReminder()
                }
                ToolbarCommand {
                    id: shareButton
                    objectName: "shareButton"
                    symbol: "square.and.arrow.up"
                    help: "Share"
                    opens: shareMenu
                    onClicked: shareMenu.popup(shareButton, 0, shareButton.height)
                    Menu {
                        id: shareMenu
                        objectName: "shareMenu"
                        onClosed: root.controller.restoreFocus()
                        MenuItem {
                            text: qsTr("Copy Text")
                            onTriggered: root.controller.copyText()
                        }
                        MenuItem {
                            text: qsTr("Email…")
                            onTriggered: Qt.openUrlExternally(root.controller.emailLink())
                        }
                    }
                }
                ToolbarCommand {
                    id: moveButton
                    objectName: "moveButton"
                    symbol: "folder"
                    help: "Move to Folder"
                    accessibleName: "Move to folder"
                    opens: moveMenu
                    onClicked: moveMenu.popup(moveButton, 0, moveButton.height)
                    // Filled as it opens, from the folders the note can move to
                    // then; with none, one disabled row says so rather than an
                    // empty menu.
                    Menu {
                        id: moveMenu
                        objectName: "moveMenu"
                        onClosed: root.controller.restoreFocus()
                        onAboutToShow: {
                            while (moveMenu.count > 0)
                                moveMenu.takeItem(0).destroy();
                            const targets = root.controller.moveTargets;
                            for (const target of targets)
                                moveMenu.addItem(moveItem.createObject(null, { text: target.name, folderID: target.id }));
                            if (targets.length === 0)
                                moveMenu.addItem(moveItem.createObject(null, { text: qsTr("No Other Folders"), enabled: false }));
                        }
                    }
                    Component {
                        id: moveItem
                        MenuItem {
                            property string folderID
                            objectName: "moveTo_" + folderID
                            onTriggered: root.controller.moveToFolder(folderID)
                        }
                    }
                }
                ToolbarCommand {
                    objectName: "deleteButton"
                    symbol: "trash"
                    help: "Delete Note"
                    accessibleName: "Delete note"
                    onClicked: root.controller.deleteNote()
                }
            }

            PrimaryButton {
                id: saveButton
                objectName: "saveButton"
                // The row ends with Save: the notes app is Vantle itself, so
                // there is no other app to open the note in.
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(3)
                y: Theme.metrics.space(2) + (toolbarRow.lineHeight - height) / 2
                text: "Save"
                enabled: root.controller.canSave
                onClicked: root.controller.requestSave()
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }

        NoteParagraphList {
            id: paragraphs
            objectName: "paragraphList"
            width: parent.width
            height: parent.height - y - appendRow.height - 1
            session: root.controller.session
            horizontalInset: Theme.metrics.space(5)
            verticalInset: Theme.metrics.space(3)
            showsEndArea: true
            onEndAreaClicked: root.controller.session.focusEndOfNote()
            header: Column {
                objectName: "dateLine"
                spacing: Theme.metrics.space(1)
                bottomPadding: Theme.metrics.space(1)
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.controller.dateLine.length > 0
                    text: root.controller.dateLine
                    textFormat: Text.PlainText
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.controller.hashtags.length > 0
                    spacing: Theme.metrics.space(1)
                    Repeater {
                        model: root.controller.hashtags
                        delegate: TagChip {
                            required property string modelData
                            text: modelData
                            hue: "indigo"
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.separator
        }

        Row {
            id: appendRow
            objectName: "appendRow"
            width: parent.width
            padding: Theme.metrics.space(3)
            spacing: Theme.metrics.space(2)
            TextField {
                id: appendField
                objectName: "appendField"
                anchors.verticalCenter: parent.verticalCenter
                width: appendRow.width - 2 * appendRow.padding - addButton.width - appendRow.spacing
                placeholderText: "Add text to end…"
                // The plain field style: no bezel, the theme's text colours.
                placeholderTextColor: Theme.colors.textTertiary
                color: Theme.colors.textPrimary
                font: Theme.typography.body
                background: null
                padding: 0
                text: root.controller.appendText
                onTextEdited: root.controller.appendText = text
                // Return appends, as in the editors' other one-line fields
                // (an empty field appends nothing, as Add is disabled then).
                onAccepted: root.controller.appendToNote()
            }
            SecondaryButton {
                id: addButton
                objectName: "appendButton"
                anchors.verticalCenter: parent.verticalCenter
                text: "Add"
                enabled: root.controller.appendText.length > 0
                onClicked: root.controller.appendToNote()
            }
        }
    }

    Popover {
        id: formatPopover
        objectName: "formatPopover"
        anchorItem: formatButton
        preferredEdge: PopoverPlacement.Bottom
        // Closing hands the caret and selection back to the paragraph.
        onClosed: root.controller.restoreFocus()
        NoteFormatPopover {
            readonly property var format: root.controller.format
            visible: format.available === true
            isBold: format.bold === true
            isItalic: format.italic === true
            isUnderline: format.underline === true
            isStrikethrough: format.strikethrough === true
            highlight: format.highlight !== undefined ? format.highlight : -1
            style: format.style !== undefined ? format.style : "body"
            isBlockQuote: format.blockQuote === true
            swatchColor: emphasis => root.controller.highlightSwatch(emphasis)
            onToggleBold: root.controller.toggleInline("bold")
            onToggleItalic: root.controller.toggleInline("italic")
            onToggleUnderline: root.controller.toggleInline("underline")
            onToggleStrikethrough: root.controller.toggleInline("strikethrough")
            onHighlightChosen: emphasis => root.controller.setHighlight(emphasis)
            // A paragraph style is a final choice: the popover closes on it
            // and the caret goes back; the inline toggles keep it open.
            onStyleChosen: style => {
                root.controller.setParagraphStyle(style);
                formatPopover.close();
            }
            onToggleBlockQuote: {
                root.controller.toggleBlockQuote();
                formatPopover.close();
            }
        }
    }

    FilePicker {
        id: fileDialog
        objectName: "noteFilePicker"
        title: qsTr("Choose a File")
        onAccepted: selectedFile => {
            root.controller.insertFileAttachment(selectedFile);
            root.controller.restoreFocus();
        }
    }

    Dialog {
        id: reminderPrompt
        objectName: "reminderPrompt"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Create Reminder")
        implicitWidth: 340
        standardButtons: Dialog.NoButton
        // Typing goes into the title at once: the prompt takes the focus
        // and hands it to its field.
        focus: true
        onClosed: {
            root.controller.showReminderPrompt = false;
            root.controller.restoreFocus();
        }
        Connections {
            target: root.controller
            function onReminderChanged() {
                if (root.controller.showReminderPrompt && !reminderPrompt.opened)
                    reminderPrompt.open();
            }
        }
        contentItem: Column {
            width: 300
            spacing: Theme.metrics.space(3)
            TextField {
                objectName: "reminderTitleField"
                width: parent.width
                focus: true
                placeholderText: qsTr("Reminder title")
                text: root.controller.reminderTitle
                onTextEdited: root.controller.reminderTitle = text
                // The paragraph's text is a suggestion: typing replaces it.
                // Selected once the prompt's title has arrived (it comes with
                // the same change that opens the prompt); a click still
                // places the caret, its press coming after the focus.
                onActiveFocusChanged: {
                    if (activeFocus)
                        Qt.callLater(selectAll); // qmllint disable type
                }
                // Return with no title keeps the prompt open: Create says why.
                onAccepted: {
                    if (!root.controller.canCreateReminder)
                        return;
                    root.controller.createReminder();
                    reminderPrompt.close();
                }
            }
            Text {
                objectName: "reminderTitleHint"
                width: parent.width
                visible: !root.controller.canCreateReminder
                text: qsTr("Type a title to create the reminder.")
                wrapMode: Text.WordWrap
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.metrics.space(2)
                SecondaryButton {
                    text: qsTr("Cancel")
                    onClicked: reminderPrompt.close()
                }
                PrimaryButton {
                    objectName: "reminderCreateButton"
                    text: qsTr("Create")
                    enabled: root.controller.canCreateReminder
                    onClicked: {
                        root.controller.createReminder();
                        reminderPrompt.close();
                    }
                }
            }
        }
    }
}
