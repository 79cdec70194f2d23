pragma ComponentBehavior: Bound
import Vantle.MainWindow
import Vantle.Design
import QtQuick
import QtQuick.Templates as T

// The event-details modal of the main window: a dimmed window and the card
// of the event the window model names. Without a card to show (none given,
// or it failed to load) nothing is dimmed: the request is logged once and
// dropped. The card is a modal popup, as the sheets are: it takes the keys
// as it opens (a screen reader hears a dialog named by the card's
// `sheetTitle`), Tab stays in it, Escape closes it from any of its
// controls, a click beside it closes it, and the keys go back to what had
// them before. The view makes it with the first event shown and keeps it.
Item {
    id: eventDetails

    required property MainWindowView view
    readonly property MainWindowModel windowModel: view.windowModel
    readonly property string eventKey: windowModel.eventDetailsKey
    readonly property bool shown: eventKey !== "" && card.status === Loader.Ready
    property real presence: shown ? 1 : 0
    // The component made from the card's file (the view's card is a
    // component or the address of a file), once an event was first shown.
    property Component cardFile: null

    objectName: "eventDetailsModal"
    anchors.fill: parent
    visible: presence > 0

    // Once the card had its turn to load: one that is not there never will be.
    function checkCard() {
        if (eventDetails.eventKey === "" || card.status === Loader.Ready || card.status === Loader.Loading)
            return;
        console.info(detailsLog, "No event details to show for", eventDetails.eventKey,
            card.status === Loader.Error ? "(the card failed to load)" : "(no card)");
        eventDetails.windowModel.closeEventDetails();
    }

    LoggingCategory {
        id: detailsLog
        name: "com.vantle.app.MainWindow.Sheets"
        defaultLogLevel: LoggingCategory.Info
    }

    Behavior on presence {
        NumberAnimation {
            duration: Motion.duration(eventDetails.view.paletteAnimation())
            easing: Motion.easing(eventDetails.view.paletteAnimation())
        }
    }

    Rectangle {
        objectName: "eventDetailsScrim"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.28)
        opacity: eventDetails.presence
        Accessible.ignored: true
    }

    // The loader of the card, in the popup over the window.
    readonly property Loader cardSlot: card
    // What had the keys before the card: they go back to it as it closes.
    property Item keysBefore: null
    // Shown once its card is ready; a card replaced by another event's
    // keeps the popup open.
    onShownChanged: {
        if (eventDetails.shown)
            popup.open();
    }

    T.Popup {
        id: popup
        objectName: "eventDetailsPopup"

        AccessibleHint.role: Accessible.Dialog
        AccessibleHint.name: card.title

        parent: T.Overlay.overlay
        modal: true
        // The scrim under it dims, with the card's own fade.
        dim: false
        focus: true
        // A click beside the card closes it, as one on the scrim did.
        closePolicy: T.Popup.CloseOnReleaseOutside
        anchors.centerIn: parent
        padding: 0
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        background: null

        onAboutToShow: eventDetails.keysBefore = eventDetails.Window.activeFocusItem
        // The keys go to what the card focused itself, else its first control.
        onOpened: {
            popup.forceActiveFocus();
            FocusHandBack.request(card, FocusHandBack.PopupOpened, card.parent);
        }
        onClosed: {
            // Closed by a click beside it: the details go too.
            if (eventDetails.eventKey !== "")
                eventDetails.windowModel.closeEventDetails();
            FocusHandBack.request(eventDetails, FocusHandBack.PopupClosed, eventDetails.keysBefore);
        }
        contentItem: Loader { // qmllint disable deferred-property-id
            id: card
            objectName: "eventDetailsCard"
            // What a screen reader calls the card: its own `sheetTitle`.
            readonly property string title: shownCard !== null && shownCard.sheetTitle !== undefined ? String(shownCard.sheetTitle) : ""
            // A card for another event enters on its own with the same fade and scale.
            property real entering: 1
            opacity: eventDetails.presence * entering
            scale: 0.97 + 0.03 * eventDetails.presence * entering
            // Keyed by the event: another event builds another card.
            property string shownKey: ""
            readonly property var shownCard: card.item
            readonly property bool ownsEscape: shownCard !== null && shownCard.ownsEscape === true
            sourceComponent: typeof eventDetails.view.eventDetailsCard === "string" ? eventDetails.cardFile : eventDetails.view.eventDetailsCard
            active: eventDetails.eventKey !== "" && card.shownKey === eventDetails.eventKey
            // Takes the clicks it gets, so they never close it.
            MouseArea {
                anchors.fill: parent
                z: -1
            }
            // A card that answers Escape itself (the event inspector closes its
            // own way) says so with `ownsEscape`: two enabled Escape shortcuts
            // would be ambiguous and neither would fire. Inside the popup, so
            // the modal card does not block it.
            Shortcut {
                sequence: "Escape"
                enabled: eventDetails.shown && !card.ownsEscape
                onActivated: eventDetails.windowModel.closeEventDetails()
            }
            // A card still loading when it was looked at may fail later. A card
            // that fails as it is made fails inside the key's own change, which
            // closing the details would feed back into: it is looked at after.
            onStatusChanged: {
                if (status === Loader.Error)
                    Qt.callLater(eventDetails.checkCard); // qmllint disable type
            }
            // A card shows its controls once it has read its event (a spinner
            // until then): as its content comes the keys go on from the bare
            // popup to its first control (the rule leaves them on any control).
            onImplicitHeightChanged: {
                if (popup.opened)
                    FocusHandBack.request(card, FocusHandBack.PopupOpened, card.parent);
            }
            onLoaded: {
                if ("presentation" in item)
                    item.presentation = "sheet";
                if ("itemKey" in item)
                    item.itemKey = card.shownKey;
            }
        }
    }

    NumberAnimation {
        id: cardEntry
        target: card
        property: "entering"
        from: 0
        to: 1
        duration: Motion.duration(eventDetails.view.paletteAnimation())
        easing: Motion.easing(eventDetails.view.paletteAnimation())
    }

    // Also run once made: it is made with the first request, whose card it
    // shows at once.
    function follow() {
        if (eventKey === card.shownKey)
            return;
        const address = eventDetails.view.eventDetailsCard;
        if (eventKey !== "" && typeof address === "string" && (!eventDetails.cardFile || String(eventDetails.cardFile.url) !== address))
            eventDetails.cardFile = Qt.createComponent(address);
        const replacing = card.shownKey !== "" && eventKey !== "";
        if (eventKey === "")
            popup.close();
        card.shownKey = "";
        card.shownKey = eventKey;
        if (eventKey !== "")
            Qt.callLater(eventDetails.checkCard); // qmllint disable type
        if (replacing)
            cardEntry.restart();
    }
    onEventKeyChanged: follow()
    Component.onCompleted: follow()
}
