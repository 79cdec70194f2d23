import QtQuick
import Vantle.Calendar
import Vantle.Design
import Vantle.Permissions
import Vantle.Theming

// The calendar page of the main window. Before the first load, and with
// full access, the main card: header, the search field or the quote of the
// day, and the week grid, month grid or agenda list (the search results
// while searching). Loaded without full access: the access card.
Item {
    id: root

    // Made by the page over the installed services and navigation; a test
    // or a scene may hand in its own.
    property CalendarPageModel page: CalendarPageModel {}
    // The quote of the day for the focused date; empty shows none.
    property string quote
    // The week and month grids and the access card; a test or a scene may hand in its own.
    property Component weekView: defaultWeek
    property Component monthView: defaultMonth
    property Component accessCard: defaultAccessCard

    Component.onCompleted: root.page.appear()

    // The page's keys, wherever on the page the keys are: a key the item
    // holding them leaves (a header button after its click, the grid) comes
    // up to here. Typing in the search field stays the field's.
    Keys.onPressed: event => {
        if (!secondRow.holdsKeys())
            event.accepted = root.page.handleKey(event.key, event.text);
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(5)
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.topMargin: Theme.metrics.space(4)
        anchors.bottomMargin: Theme.metrics.space(5)

        Loader {
            objectName: "accessCardSlot"
            anchors.fill: parent
            active: root.page.showsAccessCard
            sourceComponent: root.accessCard
        }

        GlassCard {
            objectName: "calendarMainCard"
            anchors.fill: parent
            visible: !root.page.showsAccessCard
            radius: Theme.metrics.cornerRadiusXLarge
            shadow: true

            Item {
                id: stack
                anchors.fill: parent

                CalendarHeader {
                    id: header
                    objectName: "calendarHeader"
                    width: stack.width
                    page: root.page
                }

                Loader {
                    id: secondRow
                    y: header.height + Theme.metrics.space(3)
                    width: stack.width
                    active: root.page.showSearchField || (Theme.showsQuotes && root.quote.length > 0)
                    height: active ? implicitHeight : 0
                    sourceComponent: root.page.showSearchField ? searchField : quoteLine

                    function holdsKeys(): bool {
                        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                            if (item === secondRow)
                                return true;
                        }
                        return false;
                    }
                }

                FocusScope {
                    id: content
                    objectName: "calendarContent"
                    y: secondRow.y + (secondRow.active ? secondRow.height + Theme.metrics.space(3) : 0)
                    width: stack.width
                    height: Math.max(0, stack.height - y)
                    focus: true
                    // The page's own keys stay here when nothing else of the page
                    // has them (after a palette command or Settings' way back): a
                    // screen reader then says which period the arrows move from.
                    Accessible.role: Accessible.Pane
                    Accessible.name: root.page.rangeTitle
                    Accessible.description: qsTr("Left and Right arrows move to the previous or next period")
                    Accessible.focusable: true

                    // The page's keys come back here once the search field closes.
                    Connections {
                        target: root.page
                        function onShowSearchFieldChanged() {
                            if (!root.page.showSearchField)
                                content.forceActiveFocus();
                        }
                    }

                    CalendarSearchResults {
                        anchors.fill: parent
                        visible: root.page.isSearching
                        page: root.page
                    }

                    Loader {
                        objectName: "calendarContentSlot"
                        anchors.fill: parent
                        visible: !root.page.isSearching
                        // The chosen view once its events are in: its first frame shows its own dates.
                        sourceComponent: root.page.shownViewModeIndex === 2 ? agenda
                            : (root.page.shownViewModeIndex === 1 ? (root.monthView !== null ? root.monthView : pendingGrid)
                                : (root.weekView !== null ? root.weekView : pendingGrid))
                    }

                    TapHandler {
                        onTapped: content.forceActiveFocus()
                    }
                }
            }
        }
    }

    // Bound components fail to load in these slots, so the components
    // below read the page through the root's id.
    Component {
        id: agenda
        AgendaListView {
            // qmllint disable unqualified
            page: root.page
            // qmllint enable unqualified
        }
    }
    Component {
        id: pendingGrid
        EmptyStateView {
            symbol: "calendar"
            // qmllint disable unqualified
            message: root.page.rangeTitle
            // qmllint enable unqualified
        }
    }
    Component {
        id: searchField
        Item {
            implicitHeight: field.implicitHeight
            CalendarSearchField {
                id: field
                width: Math.min(parent.width, 420)
                // qmllint disable unqualified
                page: root.page
                // qmllint enable unqualified
            }
        }
    }
    Component {
        id: quoteLine
        Text {
            objectName: "quoteOfTheDay"
            // qmllint disable unqualified
            text: "\u201C" + root.quote + "\u201D"
            // qmllint enable unqualified
            textFormat: Text.PlainText
            font.family: Theme.typography.body.family
            font.pointSize: Theme.typography.body.pointSize
            font.italic: true
            color: Theme.colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Component {
        id: defaultWeek
        WeekView {
            // qmllint disable unqualified
            page: root.page
            // qmllint enable unqualified
        }
    }
    Component {
        id: defaultMonth
        MonthView {
            // qmllint disable unqualified
            page: root.page
            // qmllint enable unqualified
        }
    }
    Component {
        id: defaultAccessCard
        AccessCard {
            kind: "calendar"
            title: qsTr("Calendar Access Needed")
            message: qsTr("Grant Calendar access to see and edit your events.")
            // qmllint disable unqualified
            state: root.page.model.access
            // qmllint enable unqualified
            grant: () => root.page.grantAccess()
            openSettings: () => root.page.openPermissionSettings()
            restart: () => root.page.restart()
        }
    }
}
