import QtQuick
import Vantle.Design
import Vantle.Permissions
import Vantle.Reminders
import Vantle.RemindersPage
import Vantle.Theming

// The reminders page: the strip above, or the lists card beside, the main
// column card, and the detail pane of a selected reminder with its resize
// handle; the carried reminders' card over everything. The page makes its
// frame and model once, starts the model when shown and keeps it for life.
Item {
    id: root

    required property RemindersFrameModel frame
    readonly property RemindersModel model: root.frame.model
    // The main column's rows, selections and single-reminder actions.
    property RemindersPageModel page: RemindersPageModel {
        frame: root.frame
    }
    // The main column's content: the header and the rows.
    property Component mainColumn: defaultMainColumn
    // The calendar presentation of the main column (the reminders calendar).
    property Component calendarView: defaultCalendarView
    // The detail column (the app's ItemDetailColumn with its inspectors).
    property Component detailColumn: null
    // The carried reminders' card, over the columns.
    property Component flightOverlay: defaultFlightOverlay
    // The list icon picker's popover content, for the list the frame names;
    // a pick stores the icon and closes the popover.
    property Component iconPicker: Component {
        ListIconPicker {
            id: picker
            // Read once at the opening: the popover is closing when the frame lets go.
            property var info: ({})
            listTitle: picker.info.title ?? ""
            hue: picker.info.hue ?? ""
            currentKind: picker.info.hasStoredIcon ? picker.info.iconKind : ""
            currentText: picker.info.hasStoredIcon ? picker.info.iconText : ""
            automaticText: picker.info.automaticText ?? ""
            onPicked: (kind, text) => root.frame.pickIcon(picker.info.listID, kind, text) // qmllint disable unqualified
            Component.onCompleted: picker.info = root.model.listInfo(root.frame.iconPickerListID) // qmllint disable unqualified
        }
    }

    readonly property var layoutAnimation: Theme.motion.reduceMotion ? Theme.motion.quick : Motion.spring(0.42, 1)
    readonly property real gap: Theme.metrics.space(4)

    objectName: "remindersRootView"

    Component.onCompleted: {
        root.model.start();
        root.showListDelete();
    }
    Binding {
        target: root.frame
        property: "pageWidth"
        value: root.width
    }

    Binding {
        target: root.frame
        property: "minimumDetailWidth"
        value: Theme.layout.detailColumnWidth
    }
    Binding {
        target: root.frame
        property: "spacing"
        value: root.gap
    }

    readonly property DragFrameRegistry targets: root.frame.listTargets
    Binding {
        target: root.targets
        property: "root"
        value: columns
    }

    // Loaded in the main column card, in this file's context.
    Component {
        id: defaultMainColumn
        RemindersMainColumn {
            frame: root.frame // qmllint disable unqualified
            page: root.page // qmllint disable unqualified
            calendarView: root.calendarView // qmllint disable unqualified
        }
    }

    Component {
        id: defaultCalendarView
        RemindersCalendarPane {
            page: root.page // qmllint disable unqualified
        }
    }

    Component {
        id: defaultFlightOverlay
        ReminderListFlightCard {
            flight: root.frame.listFlight // qmllint disable unqualified
        }
    }

    AccessCard {
        objectName: "remindersAccessCard"
        visible: root.model.hasLoaded && !root.model.hasFullAccess
        anchors.centerIn: parent
        kind: "reminders"
        title: qsTr("Reminders Access Needed")
        message: qsTr("Grant Reminders access to see and edit your lists.")
        state: root.model.access
        grant: () => root.model.requestAccessFromView()
        openSettings: () => root.frame.openPermissionSettings()
        restart: () => root.frame.restart()
    }

    Item {
        id: columns
        objectName: "reminderColumns"
        visible: !(root.model.hasLoaded && !root.model.hasFullAccess)
        x: Theme.metrics.space(5)
        y: Theme.metrics.space(4)
        width: root.width - 2 * Theme.metrics.space(5)
        height: root.height - Theme.metrics.space(4) - Theme.metrics.space(5)
        // The area carried reminders are hit-tested in: the strip or the lists card.
        readonly property Item sidebarItem: root.frame.listsLayout === "row" ? strip : card
        onSidebarItemChanged: root.targets.setItem("sidebar", sidebarItem)
        Component.onCompleted: root.targets.setItem("sidebar", sidebarItem)

        RemindersListsStrip {
            id: strip
            objectName: "listsStrip"
            visible: opacity > 0
            opacity: root.frame.listsLayout === "row" ? 1 : 0
            y: root.frame.listsLayout === "row" ? 0 : -height
            width: columns.width
            frame: root.frame
            targets: root.targets
            iconPicker: root.iconPicker
            active: root.frame.listsLayout === "row"
            onListMenuRequested: (row, listID, x, y) => root.openListMenu(row, listID, x, y)
            Behavior on opacity { NumberAnimation { duration: Motion.duration(root.layoutAnimation); easing: Motion.easing(root.layoutAnimation) } }
            Behavior on y { NumberAnimation { duration: Motion.duration(root.layoutAnimation); easing: Motion.easing(root.layoutAnimation) } }
        }

        Item {
            id: body
            y: root.frame.listsLayout === "row" ? strip.height + root.gap : 0
            width: columns.width
            height: columns.height - y

            RemindersListsCard {
                id: card
                visible: root.frame.listsLayout === "sidebar"
                height: body.height
                frame: root.frame
                targets: root.targets
                iconPicker: root.iconPicker
                onListMenuRequested: (row, listID, x, y) => root.openListMenu(row, listID, x, y)
            }

            Item {
                id: mainAndDetail
                objectName: "mainAndDetail"
                x: card.visible ? card.width + root.gap : 0
                width: body.width - x
                height: body.height
                Binding {
                    target: root.frame
                    property: "mainAndDetailWidth"
                    value: mainAndDetail.width
                }

                GlassCard {
                    id: mainCard
                    objectName: "mainColumnCard"
                    padding: 0
                    radius: Theme.metrics.cornerRadiusXLarge
                    shadow: true
                    width: mainAndDetail.width - (detail.active ? detail.width + root.gap : 0)
                    height: mainAndDetail.height

                    Loader {
                        width: mainCard.width
                        height: mainCard.height
                        sourceComponent: root.mainColumn
                    }
                }

                Loader {
                    id: detail
                    objectName: "detailPane"
                    active: root.frame.showsDetailPane && root.detailColumn !== null
                    x: mainAndDetail.width - width
                    width: root.frame.detailWidth
                    height: mainAndDetail.height
                    sourceComponent: root.detailColumn
                    onLoaded: {
                        if ("preferredWidth" in item)
                            item.preferredWidth = Qt.binding(() => root.frame.detailWidth);
                    }

                    Item {
                        id: handle
                        objectName: "detailResizeHandle"
                        x: -root.gap
                        width: root.gap
                        height: parent.height
                        Accessible.ignored: true

                        HoverHandler {
                            id: handleHover
                            cursorShape: Qt.SplitHCursor
                        }
                        HoverToolTip {
                            anchors.fill: parent
                            text: qsTr("Drag to resize the details")
                            shown: handleHover.hovered && !handleDrag.active
                        }
                        DragHandler {
                            id: handleDrag
                            target: null
                            yAxis.enabled: false
                            dragThreshold: 1
                            onActiveTranslationChanged: {
                                if (active)
                                    root.frame.dragDetail(activeTranslation.x);
                            }
                            onActiveChanged: {
                                if (!active)
                                    root.frame.endDetailDrag();
                            }
                            onCanceled: root.frame.cancelDetailDrag()
                        }
                    }
                }
            }
        }

        Loader {
            objectName: "flightOverlay"
            anchors.fill: parent
            sourceComponent: root.flightOverlay
        }
    }

    Component {
        id: listMenuComponent
        RemindersListMenu {}
    }

    // The list menu open now, if any.
    readonly property RemindersListMenu openMenu: menus.menu as RemindersListMenu
    RemindersOpenMenu {
        id: menus
    }

    function openListMenu(row: Item, listID: string, x: real, y: real) {
        menus.show(listMenuComponent.createObject(row, { frame: root.frame, listID: listID }) as RemindersListMenu, row, x, y);
    }

    ConfirmationDialog {
        id: listDeleteDialog
        objectName: "listDeleteDialog"
        title: root.frame.listDeleteTitle
        message: root.frame.listDeleteMessage
        buttons: [
            { text: qsTr("Delete List"), role: "destructive" },
            { text: qsTr("Cancel"), role: "cancel" }
        ]
        onTriggered: index => index === 0 ? root.frame.deletePendingList() : root.frame.cancelListDelete()
        onDismissed: root.frame.cancelListDelete()
    }
    function showListDelete() {
        if (root.frame.hasPendingListDelete && !listDeleteDialog.opened)
            listDeleteDialog.open();
        else if (!root.frame.hasPendingListDelete && listDeleteDialog.opened)
            listDeleteDialog.close();
    }
    Connections {
        target: root.frame
        function onPendingListDeleteChanged() {
            root.showListDelete();
        }
    }
}
