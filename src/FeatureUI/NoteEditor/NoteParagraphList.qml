import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor

// The paragraphs of an open note, one row per paragraph keyed by its id (a
// row keeps its text view, caret and selection while others come and go):
// a table grid, an image block, an attachment chip, a divider line or the
// paragraph's text, each behind its list marker. Inside a Flickable whose
// selection area tracks presses and drags across paragraphs; an optional
// header above the rows and an end area below them that puts the caret at
// the end of the note.
Flickable {
    id: root

    required property NoteEditorSession session
    // Shown above the first row (the editor's date line), as wide as the rows.
    property Item header
    // A clear area under the last row (at least 160 tall) whose click
    // emits endAreaClicked().
    property bool showsEndArea: false
    property real horizontalInset: 0
    property real verticalInset: 0
    // Every row's views are made (a long note makes those below the first
    // screen after its first frame).
    readonly property bool rowsComplete: filler.complete

    signal endAreaClicked()

    contentWidth: width
    contentHeight: area.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    // A long note shows sooner when only the rows that can be on the first
    // screen are made before its first frame; the others follow a few at a
    // time in the next turns (the selection area's, after that frame; in a
    // window never shown they wait to be asked for). Anything that needs a
    // row at once makes it: a focus request for it, and the selection
    // before it walks the views.
    QtObject {
        id: filler
        // Every row is at least 20 tall, so this many fill any first screen.
        readonly property int firstScreenRows: Math.ceil(Math.max(root.height, root.Screen.height, 1080) / (20 + Theme.metrics.space(2))) + 1
        property bool complete: false
        property int next: 0

        function reset() {
            filler.complete = false;
            filler.next = 0;
        }
        // Rows in order for about 8 ms, then the event loop gets its turn;
        // the last call makes any row that came in behind the cursor.
        function makeSome() {
            const deadline = Date.now() + 8;
            while (filler.next < rows.count) {
                if (filler.make(filler.next++) && Date.now() >= deadline)
                    return;
            }
            filler.finish();
        }
        function finish() {
            for (let i = 0; i < rows.count; ++i)
                filler.make(i);
            filler.complete = true;
        }
        function makeAll() {
            filler.next = rows.count;
            filler.makeSome();
        }
        function makeRequested() {
            for (const index of root.session.requestedRows())
                filler.make(index);
        }
        // Makes the views of the row at `index`: true when they were not made yet.
        function make(index: int): bool {
            return filler.madeNow(rows.itemAt(index));
        }
        // The rows are typed as plain items.
        function madeNow(row: var): bool {
            if (!row || row.made)
                return false;
            row.made = true;
            return true;
        }
    }

    Connections {
        target: root.session
        function onOpening() {
            filler.reset();
        }
        function onParagraphsChanged() {
            if (!filler.complete)
                filler.makeRequested();
        }
    }

    Connections {
        target: root.session.selection
        enabled: !filler.complete
        function onEveryViewWanted() {
            filler.makeAll();
        }
    }

    // Rows well outside the viewport draw nothing: at opacity 0 the renderer
    // skips their subtree, while their size, focus, caret and selection stay
    // as they are. Without it every frame drew every row of a long note, so
    // one keystroke cost as much as painting the whole note. The band moves
    // in steps so that scrolling re-evaluates the rows' bindings only once a
    // step, never per pixel; it reaches at least a step beyond either edge.
    QtObject {
        id: band
        readonly property real step: 512
        readonly property real top: Math.floor(root.contentY / band.step) * band.step - band.step - column.y
        readonly property real bottom: band.top + root.height + 3 * band.step
    }

    NoteSelectionArea {
        id: area
        pacing: !filler.complete
        onTurn: filler.makeSome()
        width: root.width
        height: Math.max(column.implicitHeight + 2 * root.verticalInset, root.showsEndArea ? root.height : 0)
        selection: root.session.selection
        flickable: root

        Column {
            id: column
            x: root.horizontalInset
            y: root.verticalInset
            width: parent.width - 2 * root.horizontalInset
            spacing: Theme.metrics.space(2)

            Item {
                visible: root.header !== null
                width: column.width
                height: root.header ? root.header.implicitHeight : 0
                children: root.header ? [root.header] : []
                onWidthChanged: if (root.header) root.header.width = width
                Component.onCompleted: if (root.header) root.header.width = width
            }

            // The rows are not component-bound: Qt 6.4 refuses to load a bound
            // component in a Loader (each Loader makes a context of its own),
            // and the block rows load their views. So the linter cannot see
            // that the rows' names resolve in this file.
            Repeater {
                id: rows
                model: root.session.rows

                delegate: Item {
                    id: row
                    required property int index
                    required property string paragraphId
                    required property int paragraphStyle
                    required property bool checked
                    required property int indent
                    required property bool quote
                    required property int number
                    required property string blockLabel
                    required property string kind
                    required property string symbol
                    required property url imageSource
                    required property string imageSize
                    required property string imageCaption
                    required property string altText
                    required property int digits
                    // The row's views, made when it can be on screen or is asked
                    // for (see the list's filler below); never unmade.
                    property bool made: false
                    objectName: "row_" + row.kind
                    // qmllint disable unqualified
                    width: column.width
                    // qmllint enable unqualified
                    height: row.made ? rowView.height : 20
                    // qmllint disable unqualified
                    opacity: row.y + row.height >= band.top && row.y <= band.bottom ? 1 : 0
                    // qmllint enable unqualified
                    // A clipping row that does not hold the pointer ends the
                    // hover walk Qt makes through every item on each frame.
                    clip: row.opacity === 0
                    // qmllint disable unqualified
                    Component.onCompleted: made = filler.complete || index < filler.firstScreenRows
                    // qmllint enable unqualified

                    Loader {
                        id: rowView
                        width: row.width
                        active: row.made
                        sourceComponent: Item {
                            id: rowBody
                            // bulleted 5, dashed 6, numbered 7, checklist 8.
                            // qmllint disable unqualified
                            readonly property bool hasMarker: row.paragraphStyle >= 5
                            readonly property real inset: Theme.metrics.space(3) * (row.indent + (row.quote ? 1 : 0))
                            // qmllint enable unqualified
                            readonly property real contentX: rowBody.inset + (rowBody.hasMarker ? markerBox.width + Theme.metrics.space(2) : 0)
                            readonly property real contentWidth: rowBody.width - rowBody.contentX
                            // qmllint disable unqualified
                            readonly property Item content: row.kind === "table" ? grid : (row.kind === "image" ? image : (row.kind === "chip" ? chip
                                : (row.kind === "divider" ? divider : text)))
                            width: row.width
                            // qmllint enable unqualified
                            height: Math.max(rowBody.content.height, rowBody.hasMarker ? markerBox.height : 0)

                            Rectangle {
                                objectName: "quoteBar"
                                // qmllint disable unqualified
                                visible: row.quote
                                // qmllint enable unqualified
                                width: 2
                                height: rowBody.height
                                color: Theme.colors.separator
                            }

                            // The marker in the paragraph's own font; numbers right
                            // aligned in a box as wide as the widest number's digits.
                            Item {
                                id: markerBox
                                objectName: "marker"
                                visible: rowBody.hasMarker
                                x: rowBody.inset
                                // qmllint disable unqualified
                                width: row.paragraphStyle === 7 ? digitsMetrics.advanceWidth * row.digits + periodMetrics.advanceWidth
                                    : Math.ceil(text.font.pixelSize > 0 ? text.font.pixelSize : text.font.pointSize * 4 / 3)
                                // qmllint enable unqualified
                                height: Math.max(markerText.implicitHeight, check.implicitHeight)
                                TextMetrics {
                                    id: digitsMetrics
                                    font: text.font
                                    text: "0"
                                }
                                TextMetrics {
                                    id: periodMetrics
                                    font: text.font
                                    text: "."
                                }
                                Text {
                                    id: markerText
                                    objectName: "markerText"
                                    // qmllint disable unqualified
                                    visible: row.paragraphStyle !== 8
                                    // qmllint enable unqualified
                                    width: parent.width
                                    // qmllint disable unqualified
                                    horizontalAlignment: row.paragraphStyle === 7 ? Text.AlignRight : Text.AlignHCenter
                                    // qmllint enable unqualified
                                    font: text.font
                                    color: Theme.colors.textTertiary
                                    // qmllint disable unqualified
                                    text: row.paragraphStyle === 5 ? "\u2022" : row.paragraphStyle === 6 ? "\u2013"
                                        : (row.number > 0 ? row.number : 1) + "."
                                    // qmllint enable unqualified
                                }
                                PlainHandButton {
                                    id: check
                                    objectName: "checkbox"
                                    // qmllint disable unqualified
                                    visible: row.paragraphStyle === 8
                                    // qmllint enable unqualified
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: Math.max(0, (markerText.implicitHeight - height) / 2)
                                    Accessible.role: Accessible.CheckBox
                                    Accessible.checkable: true
                                    // qmllint disable unqualified
                                    Accessible.checked: row.checked
                                    Accessible.name: row.checked ? qsTr("Checked") : qsTr("Unchecked")
                                    // qmllint enable unqualified
                                    contentItem: Symbol {
                                        // qmllint disable unqualified
                                        name: row.checked ? "checkmark.circle.fill" : "circle"
                                        // qmllint enable unqualified
                                        pointSize: text.font.pixelSize > 0 ? text.font.pixelSize : text.font.pointSize * 4 / 3
                                        // qmllint disable unqualified
                                        color: row.checked ? Theme.colors.accent : Theme.colors.textTertiary
                                        // qmllint enable unqualified
                                    }
                                    // qmllint disable unqualified
                                    onClicked: root.session.toggleChecked(row.paragraphId)
                                    // qmllint enable unqualified
                                }
                            }

                            NoteParagraphTextView {
                                id: text
                                objectName: "paragraphText"
                                // The note's text is reached by Tab as the toolbar is. Inside
                                // it Tab indents, so Ctrl+Tab and Ctrl+Shift+Tab leave it for
                                // the next or the previous control, as in other text areas.
                                activeFocusOnTab: true
                                Keys.onPressed: event => {
                                    if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && (event.modifiers & Qt.ControlModifier))
                                        event.accepted = FocusChain.leave(root, event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier));
                                }
                                Accessible.role: Accessible.EditableText
                                Accessible.name: qsTr("Note text")
                                // qmllint disable unqualified
                                visible: row.kind === "text"
                                // qmllint enable unqualified
                                x: rowBody.contentX
                                width: rowBody.contentWidth
                                height: Math.max(20, text.grower.preferredHeight)
                                // qmllint disable unqualified
                                paragraphId: row.kind === "text" ? row.paragraphId : ""
                                host: root.session
                                selection: root.session.selection
                                // qmllint enable unqualified
                            }

                            // Built only for table rows: a grid per row would cost every
                            // text paragraph a layout, menus and a popover.
                            Loader {
                                id: grid
                                x: rowBody.contentX
                                width: rowBody.contentWidth
                                height: implicitHeight
                                // qmllint disable unqualified
                                active: row.kind === "table"
                                // qmllint enable unqualified
                                sourceComponent: NoteTableView {
                                    id: tableView
                                    // qmllint disable unqualified
                                    table: root.session.table(row.paragraphId)
                                    // qmllint enable unqualified
                                    canDelete: true
                                    // qmllint disable unqualified
                                    focusRegion: root
                                    // qmllint enable unqualified
                                    focusRequest: {
                                        const request = root.session.tableFocus;
                                        return request && request.paragraphId === row.paragraphId ? request : null;
                                    }
                                    onTableEdited: value => root.session.setTable(row.paragraphId, value)
                                    // qmllint disable unqualified
                                    onDeleteRequested: root.session.removeParagraph(row.paragraphId)
                                    // qmllint enable unqualified
                                    // Undo and redo bring the table back from the session.
                                    Connections {
                                        // qmllint disable unqualified
                                        target: root.session
                                        // qmllint enable unqualified
                                        function onParagraphsChanged() {
                                            // qmllint disable unqualified
                                            if (row.kind === "table")
                                            // qmllint enable unqualified
                                                tableView.table = root.session.table(row.paragraphId);
                                        }
                                    }
                                }
                            }

                            Loader {
                                id: image
                                x: rowBody.contentX
                                width: rowBody.contentWidth
                                height: implicitHeight
                                // qmllint disable unqualified
                                active: row.kind === "image"
                                // qmllint enable unqualified
                                sourceComponent: NoteImageBlockView {
                                    // qmllint disable unqualified
                                    source: row.imageSource
                                    size: row.imageSize
                                    altText: row.altText
                                    caption: row.imageCaption
                                    // qmllint enable unqualified
                                    onSizeChosen: size => root.session.setImageSize(row.paragraphId, size)
                                    // qmllint disable unqualified
                                    onDeleteRequested: root.session.removeParagraph(row.paragraphId)
                                    // qmllint enable unqualified
                                }
                            }

                            Loader {
                                id: divider
                                x: rowBody.contentX
                                width: rowBody.contentWidth
                                height: implicitHeight
                                // qmllint disable unqualified
                                active: row.kind === "divider"
                                // qmllint enable unqualified
                                sourceComponent: NoteDividerRow {
                                    // qmllint disable unqualified
                                    onDeleteRequested: root.session.removeParagraph(row.paragraphId)
                                    // qmllint enable unqualified
                                }
                            }

                            Loader {
                                id: chip
                                x: rowBody.contentX
                                width: rowBody.contentWidth
                                height: implicitHeight
                                // qmllint disable unqualified
                                active: row.kind === "chip"
                                // qmllint enable unqualified
                                sourceComponent: Rectangle {
                                    objectName: "attachmentChip"
                                    implicitHeight: chipRow.implicitHeight + 2 * Theme.metrics.space(2)
                                    radius: Theme.metrics.cornerRadiusSmall
                                    color: Theme.colors.surfaceMuted
                                    Row {
                                        id: chipRow
                                        x: Theme.metrics.space(2)
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - 2 * Theme.metrics.space(2)
                                        spacing: Theme.metrics.space(2)
                                        Symbol {
                                            id: chipSymbol
                                            anchors.verticalCenter: parent.verticalCenter
                                            // qmllint disable unqualified
                                            name: row.symbol
                                            // qmllint enable unqualified
                                            pointSize: 16
                                            color: Theme.colors.textSecondary
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: chipRow.width - chipSymbol.width - chipDelete.width - 2 * chipRow.spacing
                                            // qmllint disable unqualified
                                            text: row.blockLabel
                                            // qmllint enable unqualified
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font: Theme.typography.body
                                            color: Theme.colors.textPrimary
                                        }
                                        PlainHandButton {
                                            id: chipDelete
                                            objectName: "chipDelete"
                                            anchors.verticalCenter: parent.verticalCenter
                                            Accessible.name: qsTr("Remove attachment")
                                            contentItem: Symbol {
                                                name: "xmark.circle.fill"
                                                pointSize: 15
                                                color: Theme.colors.textTertiary
                                            }
                                            // qmllint disable unqualified
                                            onClicked: root.session.removeParagraph(row.paragraphId)
                                            // qmllint enable unqualified
                                        }
                                    }
                                }
                            }

                        }
                    }
                }
            }
        }


        // Below the last row: a click puts the caret at the end of the note.
        Item {
            objectName: "endArea"
            visible: root.showsEndArea
            y: column.y + column.implicitHeight
            width: parent.width
            height: Math.max(160, area.height - y)
            HoverHandler {
                cursorShape: Qt.IBeamCursor
            }
            TapHandler {
                onTapped: root.endAreaClicked()
            }
        }
    }
}
