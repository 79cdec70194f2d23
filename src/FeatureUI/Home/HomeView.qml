pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// The home page: the header band, the toolbar below it and the card deck,
// in one column with space(5) at the sides and the bottom. The page model
// starts when the page comes on screen and stops when it goes.
Item {
    id: root

    // The page's model (HomePageModel).
    property var page: null
    // The page is on screen: it shows its period and follows the notes.
    property bool active: true
    // Where the clock draws while the window keeps the rest of the page as
    // a still image (null: in its place on the band). The window sets it.
    property Item liveLayer: null

    function updateActive() {
        if (!root.page)
            return;
        if (root.active)
            root.page.appear();
        else
            root.page.disappear();
    }

    onActiveChanged: root.updateActive()
    onPageChanged: root.updateActive()
    Component.onCompleted: root.updateActive()
    Component.onDestruction: if (root.page) root.page.disappear()

    Item {
        id: column
        objectName: "homeContent"
        x: Theme.metrics.space(5)
        width: Math.max(0, parent.width - 2 * Theme.metrics.space(5))
        height: Math.max(0, parent.height - Theme.metrics.space(5))

        HomeHeaderBand {
            id: band
            objectName: "headerBand"
            width: parent.width
            page: root.page
            liveLayer: root.liveLayer
            onNewEvent: root.page.newEvent()
            onNewReminder: root.page.newReminder()
            onNewNote: root.page.createNote()
        }

        HomeToolbar {
            id: toolbar
            objectName: "homeToolbar"
            y: band.height + Theme.metrics.space(3)
            width: parent.width
            height: implicitHeight
            page: root.page
        }

        // The cards draw once into a layer of their own, which reaches as
        // far as their shadows, and are copied from it while they stand
        // still: the clock's second frames, where a renderer without a GPU
        // would otherwise paint every card's shadow, veil, fill and border
        // again (a third of such a frame). The layer comes once the page has
        // stood a moment: in the first frame of a fresh start it would have a
        // renderer without a GPU build every card's material twice, about a
        // third of that frame.
        Item {
            id: deckLayer
            readonly property real reach: Theme.materials.shadowRadius + Math.abs(Theme.materials.shadowYOffset)
            property bool stood: false
            x: -reach
            y: toolbar.y + toolbar.height + Theme.metrics.space(4) - reach
            width: parent.width + 2 * reach
            height: Math.max(0, parent.height - y - reach) + 2 * reach
            layer.enabled: deckLayer.stood

            Timer {
                interval: 1500
                running: !deckLayer.stood && deckLayer.visible && deckLayer.Window.window !== null
                onTriggered: deckLayer.stood = true
            }

            HomeCardDeck {
                objectName: "cardDeck"
                x: deckLayer.reach
                y: deckLayer.reach
                width: deckLayer.width - 2 * deckLayer.reach
                height: deckLayer.height - 2 * deckLayer.reach
                page: root.page
            }
        }
    }
}
