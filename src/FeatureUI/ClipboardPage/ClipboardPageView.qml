pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Clipboard
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// The clipboard page: the top row, the multi-select tip, the clips as a
// gallery of cards or a list of rows, and the bulk bar while clips are
// selected; the two delete confirmations and the clip editor sheet. Every
// list and text comes from the page model.
Item {
    id: root

    required property ClipboardPageModel page
    readonly property bool isList: root.page.layout === "list"
    readonly property bool microAnimations: Theme.motion.enableMicroAnimations
    readonly property bool modalUp: deleteDialog.visible || bulkDeleteDialog.visible || editorHost.presented

    function openEditor(clipID: double) {
        editorHost.present(editorComponent, { "clipID": clipID });
    }

    Component.onCompleted: Tips.clipboardMultiSelect.donatePageOpened()

    // Ctrl+A selects every clip shown; a text field with the focus keeps the
    // keys for its own text.
    Shortcut {
        objectName: "clipboardSelectAllShortcut"
        sequence: "Ctrl+A"
        enabled: root.visible && !root.modalUp
        onActivated: root.page.selectAll()
    }

    ClipSourceSidebar {
        id: sidebar
        objectName: "clipboardSidebar"
        x: Theme.metrics.space(5)
        y: Theme.metrics.space(4)
        height: parent.height - Theme.metrics.space(4) - Theme.metrics.space(5)
        width: implicitWidth
        page: root.page
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sidebar.x + sidebar.width + Theme.metrics.space(4)
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.topMargin: Theme.metrics.space(4)
        anchors.bottomMargin: Theme.metrics.space(5)
        spacing: Theme.metrics.space(4)

        ClipboardTopRow {
            Layout.fillWidth: true
            page: root.page
            onNewClipRequested: root.openEditor(0)
        }

        ThemedTipView {
            objectName: "clipboardTip"
            Layout.fillWidth: true
            visible: root.page.tipShown && Tips.clipboardMultiSelect.shows
            tip: Tips.clipboardMultiSelect
        }

        Item {
            id: content
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "clipboardLoading"
                anchors.centerIn: parent
                visible: !root.page.hasLoaded
                running: visible
            }

            EmptyStateView {
                objectName: "clipboardEmpty"
                anchors.fill: parent
                visible: root.page.hasLoaded && root.page.totalCount === 0
                symbol: "list.clipboard"
                message: qsTr("Nothing copied yet. Text, links, images and files you copy will show up here.")
            }

            ColumnLayout {
                objectName: "clipboardFilteredEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                visible: root.page.hasLoaded && root.page.totalCount > 0 && root.page.displayedClips.count === 0
                spacing: Theme.metrics.space(3)

                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "magnifyingglass"
                    pointSize: Theme.metrics.iconSize * 2
                    color: Theme.colors.textTertiary
                    Accessible.ignored: true
                }
                Text {
                    objectName: "clipboardEmptyMessage"
                    Layout.fillWidth: true
                    text: root.page.emptyMessage
                    textFormat: Text.PlainText
                    font: Theme.typography.callout
                    color: Theme.colors.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                PlainHandButton {
                    objectName: "clipboardClearFilters"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.page.appFilter !== "" || root.page.websiteFilter !== ""
                    onClicked: root.page.clearSourceFilters()
                    contentItem: Text {
                        text: qsTr("Clear Filters")
                        textFormat: Text.PlainText
                        font.family: Theme.typography.callout.family
                        font.pixelSize: Theme.typography.callout.pixelSize
                        font.weight: Font.Medium
                        color: Theme.colors.accent
                    }
                }
            }

            AdaptiveGridRows {
                id: grid
                source: root.page.displayedClips
                width: gallery.width - 2 * Theme.metrics.space(5)
                minimumColumnWidth: 240
                spacing: Theme.metrics.space(4)
            }

            ListView {
                id: gallery
                objectName: "clipboardGallery"
                anchors.fill: parent
                anchors.leftMargin: -Theme.metrics.space(5)
                anchors.rightMargin: -Theme.metrics.space(5)
                visible: root.page.displayedClips.count > 0 && !root.isList && !root.page.canReorderPinned
                clip: true
                model: root.isList || root.page.canReorderPinned ? null : grid.rows
                spacing: Theme.metrics.space(4)
                topMargin: Theme.metrics.space(3)
                bottomMargin: Theme.metrics.space(6)
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Row {
                    id: galleryRow
                    required property var items
                    x: Theme.metrics.space(5)
                    spacing: grid.spacing
                    Repeater {
                        model: galleryRow.items
                        delegate: ClipCardView {
                            id: card
                            required property var modelData
                            objectName: "clipCard-" + modelData.id
                            // The gallery holds no keys: each card is a Tab stop.
                            standalone: true
                            width: grid.columnWidth
                            height: Math.max(implicitHeight, galleryRow.height)
                            clip: modelData
                            isSelected: modelData.isSelected
                            actions: ClipPageActions {
                                page: root.page
                                row: card.modelData
                                onEditRequested: id => root.openEditor(id)
                            }
                        }
                    }
                }
            }

            ListView {
                id: list
                objectName: "clipboardList"
                anchors.fill: parent
                anchors.leftMargin: -Theme.metrics.space(5)
                anchors.rightMargin: -Theme.metrics.space(5)
                visible: root.page.displayedClips.count > 0 && root.isList && !root.page.canReorderPinned
                clip: true
                model: root.isList && !root.page.canReorderPinned ? root.page.displayedClips : null
                spacing: Theme.metrics.space(2)
                topMargin: Theme.metrics.space(3)
                bottomMargin: Theme.metrics.space(6)
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                // One Tab stop: the arrows move the current row, which holds
                // the keys (so a screen reader speaks it) and shows the focus
                // ring; Return or Space is its click (a held Space clicks
                // once), Delete asks to delete it.
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Clips")
                Keys.onPressed: event => {
                    const current = clipsCursor.currentItem as ClipRowView;
                    const space = event.key === Qt.Key_Space;
                    if (event.modifiers !== Qt.NoModifier || !current || (!space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)) {
                        event.accepted = clipsCursor.press(event.key, event.modifiers);
                        return;
                    }
                    event.accepted = true;
                    if (!space || !(event.isAutoRepeat || heldKeys.pressRepeats))
                        current.press();
                }
                KeyRepeatFilter {
                    id: heldKeys
                    target: list
                }
                RowCursor {
                    id: clipsCursor
                    view: list
                    handlesKeys: false
                    count: list.count
                }
                delegate: ClipRowView {
                    id: clipRow
                    // The row's own copy of its values: whole while the list lets it go.
                    required property var values
                    objectName: "clipRow-" + clipRow.values.id
                    x: Theme.metrics.space(5)
                    width: list.width - 2 * Theme.metrics.space(5)
                    clip: clipRow.values
                    hasShadow: true
                    required property int index
                    keyboardCurrent: clipRow.RowCursor.showsRing
                    isSelected: clipRow.values.isSelected
                    RowCursor.cursor: clipsCursor
                    RowCursor.index: clipRow.index
                    RowCursor.onDeleted: root.page.requestDelete(clipRow.values.id)
                    RowCursor.onMenuRequested: clipRow.openMenu()
                    // The row holds the keys as the list's current row: it is
                    // what a screen reader speaks, the clip as its surface
                    // names it.
                    Accessible.role: Accessible.ListItem
                    Accessible.name: clipRow.actions.accessibleLabel
                    Accessible.description: clipRow.actions.helpText
                    Accessible.selected: clipRow.values.isSelected
                    Accessible.focusable: true
                    actions: ClipPageActions {
                        page: root.page
                        row: clipRow.values
                        onEditRequested: id => root.openEditor(id)
                    }
                }
            }

            ClipPinnedBoard {
                objectName: "clipboardPinnedBoard"
                anchors.fill: parent
                anchors.leftMargin: -Theme.metrics.space(5)
                anchors.rightMargin: -Theme.metrics.space(5)
                visible: root.page.canReorderPinned && root.page.displayedClips.count > 0
                page: root.page
                isList: root.isList
                columnWidth: grid.columnWidth
                columns: grid.columns
                spacing: root.isList ? Theme.metrics.space(2) : grid.spacing
                onEditRequested: id => root.openEditor(id)
            }

            // After the grid has regrouped its rows around the new clip. The
            // view's own beginning puts the first row flush with the top edge;
            // the top margin shows too, as when the page opened.
            Timer {
                id: scrollToTop
                interval: 0
                onTriggered: {
                    const view = root.isList ? list : gallery;
                    view.positionViewAtBeginning();
                    view.contentY = view.originY - view.topMargin;
                }
            }

            // A new clip that comes first in what is shown, right after the
            // pinned clips, scrolls into view with them.
            readonly property double newestID: root.page.newestID
            onNewestIDChanged: {
                if (content.newestID === 0 || root.page.firstUnpinnedID() !== content.newestID || root.page.canReorderPinned)
                    return;
                scrollToTop.restart();
            }
        }
    }

    ClipBulkBar {
        objectName: "clipboardBulkBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.page.selectedCount > 0 ? Theme.metrics.space(5) : -height
        opacity: root.page.selectedCount > 0 ? 1 : 0
        visible: opacity > 0
        page: root.page
        onDeleteRequested: bulkDeleteDialog.open()
        Behavior on anchors.bottomMargin {
            enabled: root.microAnimations
            NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
        }
        Behavior on opacity {
            enabled: root.microAnimations
            NumberAnimation { duration: Motion.duration(Theme.motion.quick); easing: Motion.easing(Theme.motion.quick) }
        }
    }

    // "Done"'s Escape: one shortcut, live only while the bar shows and no
    // dialog or sheet of the page is up.
    Shortcut {
        sequence: "Escape"
        enabled: root.page.selectedCount > 0 && !root.modalUp && root.visible
        onActivated: root.page.clearSelection()
    }

    ConfirmationDialog {
        id: deleteDialog
        objectName: "clipboardDeleteDialog"
        title: qsTr("Delete this clip?")
        message: root.page.pendingDeleteMessage
        buttons: [{ "text": qsTr("Delete"), "role": "destructive" }, { "text": qsTr("Cancel"), "role": "cancel" }]
        onTriggered: index => index === 0 ? root.page.confirmDelete() : root.page.cancelDelete()
        onDismissed: root.page.cancelDelete()
    }
    Connections {
        target: root.page
        function onPendingDeleteChanged() {
            if (root.page.pendingDeleteID !== 0)
                deleteDialog.open();
        }
    }

    ConfirmationDialog {
        id: bulkDeleteDialog
        objectName: "clipboardBulkDeleteDialog"
        title: root.page.bulkDeleteTitle
        buttons: [{ "text": qsTr("Delete"), "role": "destructive" }, { "text": qsTr("Cancel"), "role": "cancel" }]
        onTriggered: index => {
            if (index === 0)
                root.page.deleteSelection();
        }
    }

    SheetHost {
        id: editorHost
        objectName: "clipboardEditorHost"
        anchors.fill: parent
    }

    Component {
        id: editorComponent
        ClipTextEditor {
            id: editor
            history: root.page.history
            onClosed: editorHost.dismiss()
        }
    }
}
