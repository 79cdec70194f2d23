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
// What the first frame does not show lives in files made on first use
// (the sheets, the event-details modal, the blur): every engine compiles
// this whole file, made or not.
Rectangle {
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
    property Component timerPill: null
    property bool timerActive: false

    readonly property bool blurred: blurredForPalette && root.commandPalette !== null && !Theme.materials.isSolid
    readonly property alias page: pageLoader.item
    property bool blurredForPalette: false
    readonly property real paletteBlurRadius: 10
    property real blurRadius: blurredForPalette ? paletteBlurRadius : 0
    // The content layer's blur and the layer itself, made with the first
    // blur: most runs never open the palette.
    property Component contentBlur: null
    // At its full radius the blur stands still in one image that also holds
    // the backdrop under it and the palette's dim over it (WindowBlur.qml):
    // meanwhile the view draws no backdrop and the palette no dim.
    readonly property bool blurStill: root.blurred && root.contentBlur !== null && root.blurRadius >= root.paletteBlurRadius
    // The dim of the palette shown, which that image draws.
    readonly property color paletteDim: paletteSlot.item?.["backdropColor"] ?? "transparent"
    // The backdrop is drawn inside an image of the window: the shell's, or the still blur's.
    readonly property bool backdropInImage: root.shellStill || root.blurStill
    onBlurredChanged: {
        if (root.blurred && !root.contentBlur) {
            root.contentBlur = Qt.createComponent("WindowBlur.qml");
            content.layer.effect = root.contentBlur;
            content.layer.enabled = Qt.binding(() => root.blurred && root.blurRadius > 0);
        }
    }

    // The curve of the palette's blur, also the event-details modal's fade:
    // read when either runs, not worked out with the window.
    function paletteAnimation(): var {
        return Theme.motion.reduceMotion ? Theme.motion.quick : Motion.curve(Easing.OutCubic, 0.16);
    }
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

    // Follows the window the view is shown in and keeps its minimum size.
    FocusSwitchController {
        id: focusSwitch
        stageHost: stage
        view: root
    }
    // The stage of the focus switch: every staged view of the content hides
    // and reveals with it.
    FocusStageHost {
        id: stage
    }
    MainWindowModel {
        id: windowModel
    }

    // The cross-fade between the shell and the focus page: one value both
    // opacities follow, animated on the view itself, whose own properties
    // are animated anyway (the blur), so neither content item needs an
    // animated property of its own.
    // The shell stays until the focus page it gives way to is made: no
    // frame shows neither.
    property real focusPresence: focusSwitch.showsFocusPage && focusPageSlot.status !== Loader.Loading ? 1 : 0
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

    // The backdrop, the view's own fill: a vertical two-colour gradient
    // with a glow from the top-trailing corner fading out at 700 points, or
    // the flat background colour of a solid theme. Drawn straight into the
    // window, no layer: the vertical gradient is the cheapest fill there is,
    // and the glow a texture already painted once. While the shell draws
    // through its still image (below), or the palette's blur through its
    // own, that image holds the backdrop and the view draws none under it.
    color: root.backdropInImage ? "transparent" : Theme.colors.background
    gradient: Theme.materials.isSolid || root.backdropInImage ? null : canvasGradient

    Gradient {
        id: canvasGradient
        GradientStop { position: 0; color: Theme.colors.canvasTop }
        GradientStop { position: 1; color: Theme.colors.canvasBottom }
    }

    // A painted texture rather than a shape's gradient fill: it needs no
    // pipeline of its own, which a first start would build before its
    // frame. Only the corner the glow reaches: the rest of the window would
    // be sampled and blended each frame to add nothing.
    RadialGlow {
        objectName: "canvasGlow"
        x: Math.max(0, root.width - radius)
        width: root.width - x
        height: Math.min(root.height, radius)
        visible: !Theme.materials.isSolid && !root.backdropInImage
        center: Qt.point(width, 0)
        radius: 700
        color: Qt.rgba(Theme.colors.canvasGlow.r, Theme.colors.canvasGlow.g, Theme.colors.canvasGlow.b, Theme.colors.canvasGlow.a * 0.9)
        // Over the fill it lies on, the software renderer copies one opaque
        // image of both instead of filling the corner and blending the glow.
        backdrop: root
    }

    // While the page shown draws its changing parts over the shell (a page
    // with a `liveLayer`, such as home's clock of seconds) and the window
    // stands still, the shell draws once into an image of itself over the
    // backdrop and is then copied from it: each second of such a clock costs
    // the copy and the clock, not every panel, card and text drawn anew.
    // Any change inside the shell draws it again, in two frames (the image,
    // then the window), so not while the top bar's timer pill ticks. Not on
    // the software renderer, which already redraws only the area that changed.
    // The image is made once the page has stood a second, not in the first
    // frames of a start or of the page, which would pay for it before it
    // saves anything.
    property bool pageDrawsLive: false
    Timer {
        id: liveSettle
        interval: 1000
        onTriggered: root.pageDrawsLive = pageLoader.item !== null && "liveLayer" in pageLoader.item
    }
    readonly property bool shellStill: root.pageDrawsLive && root.GraphicsInfo.api !== GraphicsInfo.Software
        && root.GraphicsInfo.api !== GraphicsInfo.Unknown && !focusSwitch.switching && root.focusPresence === 0
        && !root.timerActive

    Item {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        FocusStage.host: stage

        Item {
            id: shell
            objectName: "shell"
            anchors.fill: parent
            visible: opacity > 0
            opacity: 1 - root.focusPresence
            layer.enabled: root.shellStill
            // Copied pixel for pixel.
            layer.smooth: false

            // The backdrop inside the image, which is then opaque.
            CanvasBackground {
                anchors.fill: parent
                visible: root.shellStill
            }

            SidebarView {
                id: sidebar
                windowModel: windowModel
                visible: Navigation.section !== Navigation.Settings
                x: Theme.layout.windowInset
                y: Theme.metrics.space(5) + Theme.layout.windowInset + 6
                height: parent.height - y - Theme.layout.windowInset
            }

            // The top bar, the banner and the page, one under the other.
            Item {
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
                    y: topBar.height
                    width: parent.width
                    height: banner.item ? (banner.item as Item).implicitHeight : 0
                    active: Services.whatsNewQuietVersion !== "" || root.bannerSliding
                    source: "WhatsNewBanner.qml"
                }
                Item {
                    id: pageArea
                    objectName: "pageArea"
                    y: banner.y + banner.height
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
                            if ("liveLayer" in item) {
                                item.liveLayer = Qt.binding(() => root.shellStill ? liveLayer : null);
                                liveSettle.restart();
                            }
                        }
                    }
                }
            }
        }

        // The page's parts that change while the shell stands still, drawn
        // over its image where the page places them.
        Item {
            id: liveLayer
            objectName: "liveLayer"
            anchors.fill: parent
        }

        Loader {
            id: focusPageSlot
            objectName: "focusPageSlot"
            anchors.fill: parent
            // Made in the background from the start of a switch into focus
            // mode, while the shell's wave hides (its frames keep coming),
            // so the page is there when the content swaps.
            active: focusSwitch.showsFocusPage || opacity > 0 || (focusSwitch.switching && focusSwitch.heading)
            asynchronous: true
            opacity: root.focusPresence
            sourceComponent: typeof root.focusPage === "string" ? null : root.focusPage
            source: typeof root.focusPage === "string" ? root.focusPage : ""
        }

        // While a switch plays out the content takes no pointer input:
        // clicks, the wheel and hover stop here. Keys still reach it, so
        // Escape on a focus page still coming in calls the switch back.
        MouseArea {
            objectName: "switchPointerLock"
            anchors.fill: parent
            visible: focusSwitch.switching
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    // The editor and undo-conflict sheets (MainWindowSheets.qml), made
    // with the first sheet asked for or conflict parked, which most runs
    // never see, and then handed every change.
    property QtObject sheets: null

    // The event-details modal (EventDetailsModal.qml), made with the first
    // event shown, which most runs never ask for, and kept. Its card is a
    // modal popup over the window, as the sheets are.
    property Item eventDetailsModal: null

    // The toast, made with the first one and gone once the last has left:
    // most of a run shows none, and the first frame neither makes nor
    // compiles it. The view stays while it lets the last toast leave: held
    // from its making until it is hidden with no toast left, so the slot's
    // own state never reads the item it loads.
    Loader {
        id: toastSlot
        objectName: "toastSlot"
        property bool leaving: false
        anchors.fill: parent
        z: 1
        active: Services.hasToast || toastSlot.leaving
        source: "qrc:/Vantle/Services/ToastView.qml"
        onLoaded: toastSlot.leaving = true
        function letGo() {
            if (!Services.hasToast && toastSlot.item && !(toastSlot.item as Item).visible)
                toastSlot.leaving = false;
        }
        Connections {
            target: toastSlot.item
            function onVisibleChanged() {
                toastSlot.letGo();
            }
        }
        // A toast gone before its view showed it leaves nothing to watch.
        Connections {
            target: Services
            function onToastChanged() {
                toastSlot.letGo();
            }
        }
    }

    Loader {
        id: paletteSlot
        objectName: "commandPaletteSlot"
        anchors.fill: parent
        z: 1
        active: Navigation.commandPaletteVisible && root.commandPalette !== null
        sourceComponent: root.commandPalette

        // While the still blur's image holds the palette's dim, the palette draws none.
        Binding {
            target: paletteSlot.item
            property: "backdropBehind"
            value: root.blurStill
            when: paletteSlot.item !== null && "backdropBehind" in paletteSlot.item
        }
    }

    // The focus switch's look builds its pipelines in the driver the first
    // time it draws, which held a run's first switch for most of a second on
    // a software driver: once the window has stood a while after it showed,
    // a tiny view off its edge draws through that look for a frame
    // (FocusLookWarmUp.qml), and is then let go.
    property bool focusLookWarm: false
    Timer {
        interval: 1500
        running: !root.focusLookWarm && root.Window.window !== null && root.visible
        onTriggered: focusLookWarmUp.active = true
    }
    Loader {
        id: focusLookWarmUp
        objectName: "focusLookWarmUp"
        active: false
        source: "FocusLookWarmUp.qml"
        onLoaded: (focusLookWarmUp.item as FocusLookWarmUp).drawn.connect(root, () => {
            root.focusLookWarm = true;
            focusLookWarmUp.active = false;
        })
    }

    Loader {
        objectName: "confettiSlot"
        anchors.fill: parent
        z: 1
        active: root.confetti !== null
        sourceComponent: root.confetti
    }

    // What the view does lives in this handler's closures, not in functions
    // of the view: each function or handler of the view is a member of its
    // type, which every engine builds with the window.
    Component.onCompleted: {
        // The page of the current section: the settings page, or the
        // section's own by its raw value (none: only the canvas shows); a
        // text is the address of its file.
        const reloadPage = () => {
            if (!root)
                return;
            root.pageDrawsLive = false;
            liveSettle.stop();
            pageLoader.sourceComponent = null;
            pageLoader.source = "";
            const section = Navigation.section;
            const page = section === Navigation.Settings ? root.settingsPage : root.pages[Navigation.rawValue(section)];
            if (typeof page === "string")
                pageLoader.source = page;
            else
                pageLoader.sourceComponent = page ?? null;
        };
        const sheetsFor = wanted => {
            if (!root.sheets && wanted)
                root.sheets = Qt.createComponent("MainWindowSheets.qml").createObject(root, { "view": root });
            return root.sheets;
        };
        const showEventDetails = () => {
            if (!root.eventDetailsModal && windowModel.eventDetailsKey !== "")
                root.eventDetailsModal = Qt.createComponent("EventDetailsModal.qml").createObject(root, { "view": root }) as Item;
        };
        // The changes this view answers, connected for as long as the view
        // lives (rather than a Connections object each: the window makes
        // none of them). A view already torn down (its ids gone) until it is
        // deleted still hears the navigation's and the services' signals, so
        // those answers check it first.
        root.pagesChanged.connect(root, reloadPage);
        root.settingsPageChanged.connect(root, reloadPage);
        windowModel.editorSheetChanged.connect(root, () => sheetsFor(windowModel.editorSheetKind !== "")?.presentEditorSheet());
        windowModel.eventDetailsChanged.connect(root, showEventDetails);
        Navigation.focusModeActiveChanged.connect(root, () => root?.focusSwitch.switchFocus(Navigation.focusModeActive));
        Navigation.commandPaletteVisibleChanged.connect(root, () => {
            if (root)
                Transaction.animate(root.paletteAnimation(), () => root.blurredForPalette = Navigation.commandPaletteVisible);
        });
        Navigation.sectionChanged.connect(root, reloadPage);
        Services.pendingUndoConflictChanged.connect(root, () => {
            if (root)
                sheetsFor(Services.hasPendingUndoConflict)?.presentConflict();
        });
        // Where the keys go is the shared rule's (FocusHandBack): this view
        // tells it what happened and which slot holds the page's keys. When
        // the tour or another card over the window goes, when a page shows
        // and when a palette row ran, the keys go to the page's own focus
        // item or its first control, as a desktop window gives them its
        // first field.
        const keysHome = () => focusSwitch.showsFocusPage ? focusPageSlot : pageLoader;
        const ask = occasion => {
            if (!root)
                return;
            FocusHandBack.setHome(root, keysHome());
            FocusHandBack.request(root, occasion);
        };
        root.Window.activeFocusItemChanged.connect(root, () => ask(FocusHandBack.FocusMoved)); // qmllint disable type
        root.Window.activeChanged.connect(root, () => ask(FocusHandBack.WindowActivated)); // qmllint disable type
        pageLoader.loaded.connect(root, () => ask(FocusHandBack.PageShown)); // qmllint disable type
        focusPageSlot.loaded.connect(root, () => ask(FocusHandBack.PageShown)); // qmllint disable type
        // The focus page is made while the shell hides: the keys go to it once it shows.
        focusSwitch.showsFocusPageChanged.connect(root, () => ask(FocusHandBack.PageShown)); // qmllint disable type
        root.enabledChanged.connect(root, () => ask(root?.enabled ? FocusHandBack.PageShown : FocusHandBack.FocusMoved)); // qmllint disable type
        Navigation.commandPaletteVisibleChanged.connect(root, () => {
            if (!Navigation.commandPaletteVisible)
                ask(FocusHandBack.RowRan);
        });
        reloadPage();
        sheetsFor(windowModel.editorSheetKind !== "")?.presentEditorSheet();
        sheetsFor(Services.hasPendingUndoConflict)?.presentConflict();
        showEventDetails();
    }
}
