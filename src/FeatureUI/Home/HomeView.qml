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

        HomeCardDeck {
            objectName: "cardDeck"
            y: toolbar.y + toolbar.height + Theme.metrics.space(4)
            width: parent.width
            height: Math.max(0, parent.height - y)
            page: root.page
        }
    }
}
