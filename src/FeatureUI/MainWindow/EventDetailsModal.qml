pragma ComponentBehavior: Bound
import Vantle.MainWindow
import Vantle.Design
import QtQuick

// The event-details modal of the main window: a dimmed window and the card
// of the event the window model names. Without a card to show (none given,
// or it failed to load) nothing is dimmed: the request is logged once and
// dropped. Escape closes it. The view makes it with the first event shown
// and keeps it.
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

    // A card that answers Escape itself (the event inspector closes its
    // own way) says so with `ownsEscape`: two enabled Escape shortcuts
    // would be ambiguous and neither would fire.
    Shortcut {
        sequence: "Escape"
        enabled: eventDetails.shown && !card.ownsEscape
        onActivated: eventDetails.windowModel.closeEventDetails()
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
        TapHandler {
            onTapped: eventDetails.windowModel.closeEventDetails()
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
        sourceComponent: typeof eventDetails.view.eventDetailsCard === "string" ? eventDetails.cardFile : eventDetails.view.eventDetailsCard
        active: eventDetails.eventKey !== "" && card.shownKey === eventDetails.eventKey
        // Takes the clicks it gets, so they never reach the scrim.
        MouseArea {
            anchors.fill: parent
            z: -1
        }
        // A card still loading when it was looked at may fail later. A card
        // that fails as it is made fails inside the key's own change, which
        // closing the details would feed back into: it is looked at after.
        onStatusChanged: {
            if (status === Loader.Error)
                Qt.callLater(eventDetails.checkCard); // qmllint disable type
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
