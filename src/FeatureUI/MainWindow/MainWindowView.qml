pragma ComponentBehavior: Bound
import Vantle.Services
import Vantle.Theming
import Vantle.MainWindow
import Vantle.Design
import QtQuick

// The whole content of the main window: the floating sidebar and the column
// of the top bar, the What's New banner and the page of the current section;
// or, in focus mode, the focus page. Over them the editor sheet, the
// event-details modal, the toast, the command palette, confetti and the
// undo-conflict sheet, all outside the content's blur and input lock. Every
// modal shows exactly while the navigation model or the service container
// says so. Views of subsystems not built yet leave their slot empty.
Item {
    id: root

    // The page of each section by its raw value ("home", "calendar", ...);
    // a section without one shows only the canvas. Every section change
    // builds its page afresh (also between recently edited and trash, which
    // share a page: it gets `mode` set to the section's raw value). A page is
    // a component, or the address (text) of a file that loads on its first use.
    property var pages: ({})
    // The settings page: a component or a file's address, as a page.
    property var settingsPage: null
    // The focus page: a component or a file's address, as a page.
    property var focusPage: null
    property Component commandPalette: null
    property Component confetti: null
    // The event-details card (an event inspector, given `itemKey` and
    // `presentation`; a component or the address of a file loaded when the
    // first event is shown), and the editor sheets by request kind ("newEvent",
    // "editEvent", "newReminder", "editReminder", "linkTo"): a component, or
    // the address of a file that loads when the kind is first asked for.
    property var eventDetailsCard: null
    property var editorSheets: ({})
    // The components made from sheet files, by address.
    property var sheetFiles: ({})
    property Component timerPill: null
    property bool timerActive: false

    // Native decorations stay, so no title bar lies over the content.
    readonly property real titleBarHeight: 0
    readonly property bool showsFocusPage: focusSwitch.showsFocusPage
    readonly property real minimumWidth: showsFocusPage ? 200 : 900
    readonly property real minimumHeight: showsFocusPage ? Math.max(0, 260 - titleBarHeight) : 600
    readonly property bool blurred: blurredForPalette && root.commandPalette !== null && !Theme.materials.isSolid
    readonly property var page: pageLoader.item
    readonly property var hostWindow: Window.window
    property bool blurredForPalette: false
    property real blurRadius: blurredForPalette ? 10 : 0

    readonly property var paletteAnimation: Theme.motion.reduceMotion ? Theme.motion.quick : Motion.curve(Easing.OutCubic, 0.16)
    readonly property alias focusSwitch: focusSwitch
    readonly property alias focusStage: stage
    readonly property alias windowModel: windowModel
    // The banner is still shown without a version: sliding out. Read once
    // the change is delivered, as the banner's own showing changes while it
    // is being made.
    property bool bannerSliding
    Binding on bannerSliding {
        value: banner.item !== null && (banner.item as Item).visible
        delayed: true
    }

    objectName: "mainWindowView"

    FocusSwitchController {
        id: focusSwitch
        stageHost: stage
    }
    // The stage of the focus switch: every staged view of the content hides
    // and reveals with it.
    FocusStageHost {
        id: stage
    }
    MainWindowModel {
        id: windowModel
        onEditorSheetChanged: root.presentEditorSheet()
    }

    // The window manager refuses smaller sizes.
    function applyMinimumSize() {
        if (!root.hostWindow)
            return;
        root.hostWindow.minimumWidth = root.minimumWidth;
        root.hostWindow.minimumHeight = root.minimumHeight;
    }
    onHostWindowChanged: {
        focusSwitch.setWindow(root.hostWindow);
        root.applyMinimumSize();
    }
    onMinimumWidthChanged: applyMinimumSize()
    onMinimumHeightChanged: applyMinimumSize()

    // The navigation's and the services' changes this view answers,
    // connected for as long as the view lives (a handler on the view rather
    // than a Connections object each: the window makes none of them).
    function followNavigation() {
        Navigation.focusModeActiveChanged.connect(root, () => focusSwitch.switchFocus(Navigation.focusModeActive));
        Navigation.commandPaletteVisibleChanged.connect(root, () => Transaction.animate(root.paletteAnimation,
            () => root.blurredForPalette = Navigation.commandPaletteVisible));
        Navigation.sectionChanged.connect(root, root.reloadPage);
        Services.pendingUndoConflictChanged.connect(root, root.presentConflict);
    }

    // The cross-fade between the shell and the focus page: one value both
    // opacities follow, animated on the view itself, whose own properties
    // are animated anyway (the blur), so neither content item needs an
    // animated property of its own.
    property real focusPresence: focusSwitch.showsFocusPage ? 1 : 0
    Behavior on focusPresence {
        enabled: focusSwitch.swapAnimated
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    Behavior on blurRadius {
        enabled: Transaction.active
        NumberAnimation {
            duration: Transaction.duration
            easing: Transaction.easing
        }
    }

    function pageFor(section: int): var {
        if (section === Navigation.Settings)
            return root.settingsPage;
        const page = root.pages[Navigation.rawValue(section)];
        return page === undefined ? null : page;
    }

    function reloadPage() {
        pageLoader.sourceComponent = null;
        pageLoader.source = "";
        const page = root.pageFor(Navigation.section);
        if (root.isAddress(page))
            pageLoader.source = page;
        else
            pageLoader.sourceComponent = page;
    }

    function isAddress(page: var): bool {
        return typeof page === "string";
    }

    onPagesChanged: reloadPage()
    onSettingsPageChanged: reloadPage()

    CanvasBackground {
        anchors.fill: parent
    }

    Item {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        enabled: !focusSwitch.switching
        FocusStage.host: stage
        layer.enabled: root.blurred && root.blurRadius > 0
        layer.effect: BlurEffect {
            radius: root.blurRadius
            transparentBorder: false
        }

        Item {
            id: shell
            objectName: "shell"
            anchors.fill: parent
            visible: opacity > 0
            opacity: 1 - root.focusPresence

            SidebarView {
                id: sidebar
                windowModel: windowModel
                visible: Navigation.section !== Navigation.Settings
                x: Theme.layout.windowInset
                y: Theme.metrics.space(5) + Theme.layout.windowInset + 6
                height: parent.height - y - Theme.layout.windowInset
            }

            Column {
                id: contentColumn
                objectName: "contentColumn"
                x: sidebar.visible ? sidebar.x + sidebar.width : 0
                width: parent.width - x
                height: parent.height

                TopBarView {
                    id: topBar
                    width: parent.width
                    timerPill: root.timerPill
                    timerActive: root.timerActive
                }
                // The quiet update notice, made with the first version to
                // announce (most starts have none) and kept while it slides out.
                Loader {
                    id: banner
                    objectName: "whatsNewBannerSlot"
                    width: parent.width
                    height: banner.item ? (banner.item as Item).implicitHeight : 0
                    active: Services.whatsNewQuietVersion !== "" || root.bannerSliding
                    source: "WhatsNewBanner.qml"
                }
                Item {
                    id: pageArea
                    objectName: "pageArea"
                    width: parent.width
                    height: Math.max(0, parent.height - topBar.height - banner.height)
                    FocusStage.staged: true

                    Loader {
                        id: pageLoader
                        objectName: "pageLoader"
                        anchors.fill: parent
                        onLoaded: {
                            if ("mode" in item)
                                item.mode = Navigation.rawValue(Navigation.section);
                        }
                    }
                }
            }
        }

        Loader {
            objectName: "focusPageSlot"
            anchors.fill: parent
            active: focusSwitch.showsFocusPage || opacity > 0
            opacity: root.focusPresence
            sourceComponent: root.isAddress(root.focusPage) ? null : root.focusPage
            source: root.isAddress(root.focusPage) ? root.focusPage : ""
        }
    }

    // The editor sheet: shows the navigation's request unless it asks for
    // event details; an unequal request replaces the sheet. Its host is made
    // with the first sheet asked for, which most runs never do: it draws
    // nothing of its own (its sheets lie in the window's overlay), so being
    // made late changes no stacking. Untyped, as is the conflict's host:
    // naming the host's type here would load it, and the popup types under
    // it, with the window.
    property var editorSheetHost: null
    property Component sheetHostFile: null

    function makeSheetHost(name: string): var {
        if (!root.sheetHostFile)
            root.sheetHostFile = Qt.createComponent("qrc:/Vantle/Design/SheetHost.qml");
        return root.sheetHostFile.createObject(root, { "objectName": name });
    }

    // The component made from the event-details card's file, once an event
    // was first shown.
    property var detailsCardFile: null

    function sheetComponent(kind: string): var {
        const sheet = kind === "" ? undefined : root.editorSheets[kind];
        if (typeof sheet !== "string")
            return sheet;
        if (!root.sheetFiles[sheet])
            root.sheetFiles[sheet] = Qt.createComponent(sheet);
        return root.sheetFiles[sheet];
    }

    function presentEditorSheet() {
        const kind = windowModel.editorSheetKind;
        const component = root.sheetComponent(kind);
        if (component) {
            if (!root.editorSheetHost) {
                root.editorSheetHost = root.makeSheetHost("editorSheetHost");
                root.editorSheetHost.dismissRequested.connect(() => windowModel.dismissEditorSheet());
            }
            root.editorSheetHost.present(component, { "requestKind": kind });
        } else if (root.editorSheetHost) {
            root.editorSheetHost.dismiss();
        }
    }

    // The event-details modal: a dimmed window and the card of the event.
    // Without a card to show (none given, or it failed to load) nothing is
    // dimmed: the request is logged once and dropped. Escape closes it.
    // Made with the first event shown, which most runs never ask for: the
    // first frame makes neither its scrim, its card's slot nor its shortcut.
    FirstUseSlot {
        objectName: "eventDetailsSlot"
        anchors.fill: parent
        wanted: windowModel.eventDetailsKey !== ""
        component: Component {
            Item {
                id: eventDetails
                objectName: "eventDetailsModal"
                anchors.fill: parent
                readonly property string eventKey: windowModel.eventDetailsKey
                readonly property bool shown: eventKey !== "" && card.status === Loader.Ready
                property real presence: shown ? 1 : 0
                visible: presence > 0

                // Once the card had its turn to load: one that is not there never will be.
                function checkCard() {
                    if (eventDetails.eventKey === "" || card.status === Loader.Ready || card.status === Loader.Loading)
                        return;
                    console.info(detailsLog, "No event details to show for", eventDetails.eventKey,
                        card.status === Loader.Error ? "(the card failed to load)" : "(no card)");
                    windowModel.closeEventDetails();
                }

                LoggingCategory {
                    id: detailsLog
                    name: "com.vantle.app.MainWindow.Sheets"
                    defaultLogLevel: LoggingCategory.Info
                }

                // A card that answers Escape itself (the event inspector closes its
                // own way) says so with `ownsEscape`: two enabled Escape shortcuts
                // would be ambiguous and neither would fire.
                Shortcut {
                    sequence: "Escape"
                    enabled: eventDetails.shown && !card.ownsEscape
                    onActivated: windowModel.closeEventDetails()
                }

                Behavior on presence {
                    NumberAnimation {
                        duration: Motion.duration(root.paletteAnimation)
                        easing: Motion.easing(root.paletteAnimation)
                    }
                }

                Rectangle {
                    objectName: "eventDetailsScrim"
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.28)
                    opacity: eventDetails.presence
                    Accessible.ignored: true
                    TapHandler {
                        onTapped: windowModel.closeEventDetails()
                    }
                }

                Loader {
                    id: card
                    objectName: "eventDetailsCard"
                    anchors.centerIn: parent
                    // A card for another event enters on its own with the same fade and scale.
                    property real entering: 1
                    opacity: eventDetails.presence * entering
                    scale: 0.97 + 0.03 * eventDetails.presence * entering
                    // Keyed by the event: another event builds another card.
                    property string shownKey: ""
                    readonly property var shownCard: card.item
                    readonly property bool ownsEscape: shownCard !== null && shownCard.ownsEscape === true
                    sourceComponent: typeof root.eventDetailsCard === "string" ? root.detailsCardFile : root.eventDetailsCard
                    active: eventDetails.eventKey !== "" && card.shownKey === eventDetails.eventKey
                    // Takes the clicks it gets, so they never reach the scrim.
                    MouseArea {
                        anchors.fill: parent
                        z: -1
                    }
                    // A card still loading when it was looked at may fail later.
                    onStatusChanged: {
                        if (status === Loader.Error)
                            eventDetails.checkCard();
                    }
                    onLoaded: {
                        if ("presentation" in item)
                            item.presentation = "sheet";
                        if ("itemKey" in item)
                            item.itemKey = card.shownKey;
                    }
                }

                NumberAnimation {
                    id: cardEntry
                    target: card
                    property: "entering"
                    from: 0
                    to: 1
                    duration: Motion.duration(root.paletteAnimation)
                    easing: Motion.easing(root.paletteAnimation)
                }

                // Also run once made: it is made with the first request, whose
                // card it shows at once.
                function follow() {
                    if (eventKey === card.shownKey)
                        return;
                    if (eventKey !== "" && typeof root.eventDetailsCard === "string"
                        && (!root.detailsCardFile || root.detailsCardFile.url.toString() !== root.eventDetailsCard))
                        root.detailsCardFile = Qt.createComponent(root.eventDetailsCard);
                    const replacing = card.shownKey !== "" && eventKey !== "";
                    card.shownKey = "";
                    card.shownKey = eventKey;
                    if (eventKey !== "")
                        Qt.callLater(eventDetails.checkCard);
                    if (replacing)
                        cardEntry.restart();
                }
                onEventKeyChanged: follow()
                Component.onCompleted: follow()
            }
        }
    }

    // The toast, made with the first one and gone once the last has left:
    // most of a run shows none, and the first frame neither makes nor
    // compiles it.
    Loader {
        id: toastSlot
        objectName: "toastSlot"
        anchors.fill: parent
        active: Services.hasToast || (toastSlot.item !== null && (toastSlot.item as Item).visible)
        source: "qrc:/Vantle/Services/ToastView.qml"
    }

    Loader {
        objectName: "commandPaletteSlot"
        anchors.fill: parent
        active: Navigation.commandPaletteVisible && root.commandPalette !== null
        sourceComponent: root.commandPalette
    }

    Loader {
        objectName: "confettiSlot"
        anchors.fill: parent
        active: root.confetti !== null
        sourceComponent: root.confetti
    }

    // The undo-conflict sheet, shown exactly while a conflict is parked.
    // Its host and sheet are made with the first conflict, which most runs
    // never see.
    property var conflictSheetHost: null
    property Component conflictSheet: null

    function presentConflict() {
        if (Services.hasPendingUndoConflict) {
            if (!root.conflictSheet)
                root.conflictSheet = Qt.createComponent("UndoConflictSheet.qml");
            if (!root.conflictSheetHost) {
                root.conflictSheetHost = root.makeSheetHost("undoConflictSheetHost");
                root.conflictSheetHost.dismissRequested.connect(() => Services.cancelPendingUndo());
            }
            root.conflictSheetHost.present(root.conflictSheet, { "conflict": Services.pendingUndoConflict });
        } else if (root.conflictSheetHost) {
            root.conflictSheetHost.dismiss();
        }
    }

    Component.onCompleted: {
        followNavigation();
        applyMinimumSize();
        reloadPage();
        presentEditorSheet();
        if (Services.hasPendingUndoConflict)
            presentConflict();
    }
}
