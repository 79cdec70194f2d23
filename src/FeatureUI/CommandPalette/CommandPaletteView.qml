pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.CommandPalette
import Vantle.Design
import Vantle.Theming

// The command palette over the whole main window: a dimmed backdrop (a
// click on it closes), and a card with the search field and the grouped
// results. The field owns the keys: Up and Down move the selection (which
// stays in view), Return runs it, Escape closes; each is taken before any
// page shortcut can see it. Return while an input method composes runs nothing.
// The palette is modal: Tab and Shift+Tab stay in it (its field is its one
// stop), and Escape closes it from anything in it.
Item {
    id: root

    // Made over the installed services and navigation; a test or a scene may hand in its own.
    property CommandPaletteModel palette: CommandPaletteModel {}
    // The dim over the window behind the card. A window that draws what lies
    // behind the palette as one still image draws the dim into it and sets
    // `backdropBehind`: the view's own backdrop then draws nothing and only
    // takes the clicks, so a keystroke does not blend the whole window again.
    readonly property color backdropColor: Qt.rgba(0, 0, 0, 0.28)
    property bool backdropBehind: false

    objectName: "commandPalette"
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Command palette")

    Keys.onEscapePressed: root.palette.close()

    Component.onCompleted: {
        root.palette.open();
        field.forceActiveFocus();
        Qt.callLater(field.forceActiveFocus);
    }

    Rectangle {
        objectName: "paletteBackdrop"
        anchors.fill: parent
        color: root.backdropBehind ? "transparent" : root.backdropColor
        Accessible.ignored: true

        TapHandler {
            onTapped: root.palette.close()
        }
    }

    ShadowRect {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        radius: Theme.metrics.cornerRadiusXLarge
        blur: 40
        offsetY: 18
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    GlassCard {
        id: card
        objectName: "paletteCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.metrics.space(6)
        width: 620
        height: Math.min(420, fieldRow.height + 1 + results.contentHeight + results.bottomMargin)
        padding: 0
        radius: Theme.metrics.cornerRadiusXLarge
        shadow: true

        // Clicks on the card stay on the card.
        TapHandler {}
    }

    // The card's content lies over it rather than in it: a card holding
    // content clips it to its rounded shape through a layer, which each
    // keystroke would draw again and mask. The field and the rows stay clear
    // of the corners (the rows' text and highlight are inset), and the list
    // clips to its own rectangle.
    Item {
        objectName: "paletteCardContent"
        x: card.x
        y: card.y
        width: card.width
        height: card.height

        Item {
            id: fieldRow
            width: card.width
            height: field.implicitHeight + 2 * Theme.metrics.space(3)

            Symbol {
                id: glass
                x: Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                color: Theme.colors.textSecondary
            }

            TextField {
                id: field
                objectName: "paletteField"
                x: glass.x + glass.width + Theme.metrics.space(2)
                width: fieldRow.width - x - Theme.metrics.space(3)
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTr("Ask, create, find anything…")
                font: Theme.typography.body
                background: null
                focus: true
                Accessible.name: qsTr("Command palette search")
                // The selected row, read out as the arrows move it.
                Accessible.description: (results.currentItem as CommandPaletteRow)?.title ?? ""
                text: root.palette.query
                onTextEdited: root.palette.query = field.text

                Keys.onShortcutOverride: event => {
                    event.accepted = [Qt.Key_Up, Qt.Key_Down, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, Qt.Key_Tab, Qt.Key_Backtab].includes(event.key);
                }
                Keys.onPressed: event => {
                    switch (event.key) {
                    case Qt.Key_Down:
                        root.palette.moveSelection(1);
                        break;
                    case Qt.Key_Up:
                        root.palette.moveSelection(-1);
                        break;
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                        if (field.preeditText.length === 0)
                            root.palette.runSelected();
                        break;
                    case Qt.Key_Escape:
                        root.palette.close();
                        break;
                    case Qt.Key_Tab:
                    case Qt.Key_Backtab:
                        break;
                    default:
                        return;
                    }
                    event.accepted = true;
                }
            }
        }

        Rectangle {
            id: divider
            y: fieldRow.height
            width: card.width
            height: 1
            color: Theme.colors.separator
        }

        Text {
            objectName: "paletteNoResults"
            y: divider.y + 1 + Theme.metrics.space(3)
            x: Theme.metrics.space(3)
            visible: root.palette.isEmpty
            text: qsTr("No matching commands")
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textTertiary
        }

        ListView {
            id: results
            objectName: "paletteResults"
            y: divider.y + 1
            width: card.width
            height: Math.max(0, card.height - y)
            clip: true
            bottomMargin: Theme.metrics.space(2)
            boundsBehavior: Flickable.StopAtBounds
            model: root.palette.rows
            // Rows past the edge would be made in the background; a keystroke
            // that shortens the list under one being made has the view cancel
            // a row the model no longer has. The few rows shown are made at once.
            cacheBuffer: 0
            currentIndex: root.palette.selectedIndex
            highlightFollowsCurrentItem: false
            delegate: CommandPaletteRow {
                width: results.width
                onActivated: id => root.palette.runRow(id)
            }
            onCurrentIndexChanged: results.positionViewAtIndex(results.currentIndex, ListView.Contain)
        }
    }

    // Return runs what this window last drew selected.
    Binding {
        target: root.palette
        property: "shownIn"
        value: root.Window.window
    }

    Connections {
        target: root.palette
        function onSelectedIndexChanged() {
            results.positionViewAtIndex(root.palette.selectedIndex, ListView.Contain);
        }
    }
}
