pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Agenda
import Vantle.Calendar
import Vantle.Design
import Vantle.Theming

// Every hit of the page's search in date order, flat, opening at the first
// upcoming one; a click, or Return on the keyboard's current hit, moves to
// the event, opens its details and leaves search mode. The list is one Tab
// stop whose current hit the arrows move.
Item {
    id: root

    required property CalendarPageModel page

    Text {
        objectName: "noSearchResults"
        x: 2 * Theme.metrics.space(3)
        y: 2 * Theme.metrics.space(3)
        visible: list.count === 0
        text: "No matching events."
        textFormat: Text.PlainText
        font: Theme.typography.body
        color: Theme.colors.textTertiary
    }

    ListView {
        id: list
        objectName: "searchResults"
        anchors.fill: parent
        anchors.margins: Theme.metrics.space(3)
        clip: true
        spacing: Theme.metrics.space(1)
        model: root.page.searchResults
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Search results")
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        RowCursor {
            id: hitCursor
            view: list
            count: list.count
            pageRows: Math.max(1, Math.floor(list.height / (3 * Theme.metrics.rowHeight)))
        }

        Connections {
            target: root.page
            function onSearchHitsDelivered() {
                if (root.page.firstUpcomingHit >= 0) {
                    list.positionViewAtIndex(root.page.firstUpcomingHit, ListView.Beginning)
                    hitCursor.current = root.page.firstUpcomingHit
                }
            }
        }

        delegate: PlainHandButton {
            id: hit
            required property int index
            required property string title
            required property string snippet
            required property string dateText
            required property string accessibleName

            objectName: "searchHit"
            width: ListView.view.width
            Accessible.name: hit.accessibleName
            Accessible.focusable: true
            RowCursor.cursor: hitCursor
            RowCursor.index: hit.index
            RowCursor.onOpened: root.page.selectSearchHit(hit.index)
            onClicked: root.page.selectSearchHit(hit.index)

            FocusRing {
                shown: hit.RowCursor.showsRing
                innerRadius: Theme.metrics.cornerRadiusMedium
            }

            contentItem: Row { // qmllint disable deferred-property-id
                spacing: Theme.metrics.space(2)
                CalendarDot {
                    y: (titleText.implicitHeight - height) / 2
                }
                Column {
                    width: hit.width - x
                    spacing: Theme.metrics.space(0)
                    Text {
                        id: titleText
                        width: parent.width
                        text: hit.title
                        textFormat: Text.PlainText
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: hit.snippet.length > 0
                        width: parent.width
                        text: hit.snippet
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: hit.dateText.length > 0
                        text: hit.dateText
                        textFormat: Text.PlainText
                        font: Theme.typography.caption
                        color: Theme.colors.textTertiary
                    }
                }
            }
        }
    }
}
