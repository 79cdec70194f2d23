import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.NoteEditor
import Vantle.Notes
import Vantle.Permissions
import Vantle.Services
import Vantle.Style
import Vantle.Theming

// The notes page: the header with New Note and the page menu; under it the
// access card while Notes cannot be read, else the limited-access banner
// (once loaded, until dismissed) and the columns: the list card (from 760
// wide), the note editor of the selected note or its placeholder, and the
// detail column slot while it is shown and there is room for it.
Item {
    id: root

    // The app's page makes one over the installed services; tests and scenes hand in their own.
    required property NotesPageModel page
    readonly property NotesModel model: root.page.model
    // The item detail column, shown right of the editor.
    property Component detailColumn: null
    readonly property bool showsDetailColumn: root.detailColumn !== null && Navigation.detailColumnVisible
        && root.width >= 760 + Theme.layout.detailColumnWidth + Theme.metrics.space(4)

    objectName: "notesPage"

    Component.onCompleted: root.page.appear()
    Binding {
        root.page.pageWidth: root.width
    }

    Shortcut {
        sequence: "Ctrl+N"
        onActivated: root.page.createNewNote()
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(5)
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.topMargin: Theme.metrics.space(4)
        anchors.bottomMargin: Theme.metrics.space(5)

        PageHeader {
            id: header
            objectName: "notesHeader"
            width: body.width
            symbol: "note.text"
            hue: "yellow"
            title: "Notes"
            subtitle: "Capture thoughts. Connect ideas. Turn notes into action."

            Row {
                spacing: Theme.metrics.space(2)

                PrimaryButton {
                    objectName: "newNoteButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "New Note"
                    symbol: "square.and.pencil"
                    onClicked: root.page.createNewNote()
                }
                CircleIconButton {
                    id: pageMenuButton
                    objectName: "notesPageMenuButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "ellipsis.circle"
                    Accessible.name: qsTr("More")
                    onClicked: pageMenu.popup(pageMenuButton, 0, pageMenuButton.height)

                    Menu {
                        id: pageMenu
                        objectName: "notesPageMenu"
                        MenuItem {
                            objectName: "rebuildSearchIndex"
                            text: "Rebuild Search Index"
                            onTriggered: root.page.rebuildSearchIndex()
                        }
                    }
                }
            }
        }

        Item {
            id: content
            y: header.height + Theme.metrics.space(4)
            width: body.width
            height: Math.max(0, body.height - y)

            AccessCard {
                objectName: "notesAccessCard"
                visible: root.page.branch === "access"
                anchors.centerIn: parent
                kind: "notes"
                title: "Notes Access Needed"
                message: root.model.unavailableMessage
                state: root.page.accessCardState
                grant: () => root.page.grantAccess()
                openSettings: () => root.page.openPermissionSettings()
                recheck: () => root.page.recheck()
                restart: () => root.page.restart()
            }

            NotesLimitedBanner {
                id: banner
                objectName: "notesLimitedBanner"
                width: content.width
                visible: root.page.branch === "columns" && root.page.showsBanner
                message: root.page.bannerMessage
                onOpenSettings: root.page.openPermissionSettings()
                onDismissed: root.page.dismissBanner()
            }

            Item {
                id: columns
                objectName: "notesColumns"
                visible: root.page.branch === "columns"
                y: banner.visible ? banner.height + Theme.metrics.space(4) : 0
                width: content.width
                height: Math.max(0, content.height - y)

                Behavior on y {
                    enabled: Theme.motion.enableMicroAnimations
                    NumberAnimation {
                        duration: Motion.duration(Theme.motion.quick)
                        easing: Motion.easing(Theme.motion.quick)
                    }
                }

                NotesListCard {
                    id: listCard
                    visible: root.page.showsList
                    width: root.page.showsList ? Theme.layout.listColumnWidth + 90 : 0
                    height: columns.height
                    page: root.page
                }

                Item {
                    id: contentCard
                    objectName: "notesContentCard"
                    x: listCard.visible ? listCard.width + Theme.metrics.space(4) : 0
                    width: Math.max(0, columns.width - x - (detail.visible ? detail.width + Theme.metrics.space(4) : 0))
                    height: columns.height

                    GlassCard {
                        objectName: "notesEditorCard"
                        anchors.fill: parent
                        visible: root.page.showsEditor
                        padding: 0
                        radius: Theme.metrics.cornerRadiusXLarge
                        shadow: true

                        Loader {
                            width: contentCard.width
                            height: contentCard.height
                            active: root.page.showsEditor
                            sourceComponent: NoteContentView {
                                objectName: "noteContentView"
                                // qmllint disable unqualified
                                controller: root.page.editor
                                Component.onCompleted: root.page.editor.appeared()
                                // Leaving the section writes what the editor holds unsaved.
                                Component.onDestruction: root.page.editor.disappeared()
                                // qmllint enable unqualified
                            }
                        }
                    }
                    GlassCard {
                        objectName: "notesPlaceholderCard"
                        anchors.fill: parent
                        visible: !root.page.showsEditor
                        radius: Theme.metrics.cornerRadiusXLarge
                        shadow: true

                        EmptyStateView {
                            anchors.fill: parent
                            symbol: "note.text"
                            message: "Select a note to view or edit it"
                        }
                    }
                }

                Loader {
                    id: detail
                    objectName: "notesDetailColumn"
                    anchors.right: parent.right
                    width: Theme.layout.detailColumnWidth
                    height: columns.height
                    visible: root.showsDetailColumn
                    active: root.showsDetailColumn
                    sourceComponent: root.detailColumn
                }
            }
        }
    }

    ConfirmationDialog {
        id: deleteDialog
        objectName: "notesDeleteDialog"
        title: root.page.pendingDeleteTitle
        message: root.page.pendingDeleteMessage
        buttons: [
            { text: root.page.pendingDeleteButton, role: "destructive" },
            { text: "Cancel", role: "cancel" }
        ]
        onTriggered: index => index === 0 ? root.page.confirmDelete() : root.page.cancelDelete()
        onDismissed: root.page.cancelDelete()
    }
    Connections {
        target: root.page
        function onPendingDeleteChanged() {
            if (root.page.hasPendingDelete)
                deleteDialog.open();
            else if (deleteDialog.opened)
                deleteDialog.close();
        }
    }
}
