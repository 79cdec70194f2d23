pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// The one sheet host of a window, placed at its root: present() shows a
// sheet centred over the dimmed window, sized by its content; nothing
// behind it takes input. Escape asks to dismiss: dismissRequested() is
// emitted, and the sheet is dismissed unless `dismissOnEscape` is false.
// Content that is absent or fails to load shows nothing and dims nothing:
// the host logs it once, and no dim is left for Escape to clear.
// A sheet may declare its own look on its root item, read afresh for every
// sheet presented: `sheetBackground` (the card's colour), `sheetPadding`
// and `sheetBare` (no card, padding or shadow: the sheet draws its own); a
// screen reader reads the sheet as a dialog named `sheetTitle`, else as its
// root item is named. A
// sheet taller than the window scrolls inside it.
Item {
    id: root

    property bool dismissOnEscape: true
    // A modal sheet holds every key and click of the window, the menu bar's
    // and its shortcuts too. A host over a window whose content is disabled
    // anyway (CardHost) is not modal, so the menu bar and its commands (Quit)
    // keep working over it; its dim still covers the window.
    property bool modal: true
    // The look of the host; the defaults are those of an editing sheet.
    property color dimColor: Qt.rgba(0, 0, 0, Theme.isDark ? 0.45 : 0.25)
    // Least room between the card and the window's edges.
    property real margin: Theme.metrics.space(4)
    property real cardPadding: Theme.metrics.space(4)
    property real cardRadius: Theme.metrics.cornerRadiusLarge
    property real shadowBlur: 32
    property real shadowOffsetY: 14
    // Milliseconds of the fade in and out; 0 shows and hides at once.
    property int fadeDuration: 0
    // A sheet taller than the window scrolls; a host whose content fills a
    // clamped card (CardHost) turns this off, so its card is cut to the
    // window instead.
    property bool scrollsOverflow: true
    // The popup and what holds the sheet, made on the first present(): a
    // window's hosts sit idle through most runs.
    property T.Popup popup: null
    property Item holder: null
    readonly property Item sheet: holder && holder.children.length > 0 ? holder.children[0] : null
    readonly property color sheetBackground: lookOf(sheet, "sheetBackground", Theme.colors.surfaceElevated)
    readonly property bool sheetBare: lookOf(sheet, "sheetBare", false) === true
    readonly property real sheetPadding: sheetBare ? 0 : lookOf(sheet, "sheetPadding", cardPadding)
    readonly property string sheetTitle: lookOf(sheet, "sheetTitle", sheet?.Accessible.name ?? "")
    readonly property bool presented: popup !== null && (popup.opened || popup.visible)

    signal dismissRequested()
    signal dismissed()

    // The window's overlay the popup lies in. Asked for only by the popup:
    // the overlay is made when first asked for, and an idle host makes none.
    function overlayItem(): Item {
        return T.Overlay.overlay;
    }

    // A look the sheet declares on its root item, else the host's own.
    function lookOf(item: var, name: string, fallback: var): var {
        return item && item[name] !== undefined ? item[name] : fallback;
    }

    // Presents `component` with `properties`; a sheet already shown goes
    // first. Null when there is nothing to show.
    function present(component: Component, properties: var): Item {
        dismiss();
        const item = root.sheetOf(component, properties);
        if (item)
            root.popup.open();
        else
            root.unavailable(component === null ? "no content" : component.errorString());
        return item;
    }
    // The sheet made in the holder, with the popup made on first use; null
    // when the component is not ready or the sheet cannot be made.
    function sheetOf(component: Component, properties: var): Item {
        if (component === null || component.status !== Component.Ready)
            return null;
        if (!root.popup)
            root.makePopup();
        return root.holder ? component.createObject(root.holder, properties || {}) as Item : null;
    }
    function makePopup() {
        root.popup = Qt.createComponent("SheetPopup.qml").createObject(root, { "host": root }) as T.Popup;
        root.holder = root.popup ? (root.popup.contentItem as Flickable).contentItem.children[0] : null;
    }

    // What was asked for cannot be shown: nothing stays dimmed.
    function unavailable(reason: string) {
        console.info(sheetLog, "Nothing to show in the sheet:", reason);
        dismiss();
    }

    function dismiss() {
        if (!root.popup)
            return;
        root.emptyHolder();
        if (root.popup.visible) {
            root.popup.close();
            root.dismissed();
        }
    }
    // Out of the holder at once (destroy() waits), so `sheet` and its look
    // are the next sheet's as soon as it is presented.
    function emptyHolder() {
        const holder = root.holder;
        for (let i = holder.children.length - 1; i >= 0; --i) {
            const old = holder.children[i];
            old.parent = null;
            old.destroy();
        }
    }

    anchors.fill: parent

    LoggingCategory {
        id: sheetLog
        name: "com.vantle.app.Design.Sheets"
        defaultLogLevel: LoggingCategory.Info
    }
}
