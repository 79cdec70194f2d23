pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.Home

// One event of the home page's events card: the time column, then a block
// in the calendar's tint with the title, the summary and the meta line (the
// join button or the place, then the attendees' initials). The texts come
// worked out in the model's event rows; this only lays them out. The card
// makes the whole row clickable; the join button is the row's one control.
Item {
    id: root

    // The values of an event row of HomeAgendaModel (HomeRowText's event
    // values and colorHex), as the delegate holds them.
    property var row: ({})
    // The page's minute clock; until it is set no row is dimmed.
    property date now: new Date(NaN)
    property bool usesCalendarColors: true

    readonly property color tint: HomeRows.tint(root.row.colorHex, root.usesCalendarColors, Theme.colors.accent)
    readonly property bool dimmed: HomeRows.isDimmed(root.row.end, root.now)
    readonly property string joinLink: String(root.row.joinLink ?? "")
    readonly property string place: String(root.row.location ?? "")
    readonly property var names: root.row.attendeeNames ?? []
    readonly property bool hasMeta: root.joinLink.length > 0 || root.place.length > 0 || root.names.length > 0
    // The wide meta line when the place and the initials fit side by side.
    readonly property bool metaFitsInitials: root.names.length > 0
        && placeItem.implicitWidth + Theme.metrics.space(2) + avatars.implicitWidth <= details.width

    implicitWidth: timeColumn.width + Theme.metrics.space(3) + 200
    implicitHeight: Math.max(timeColumn.y + timeColumn.implicitHeight, block.height)
    opacity: root.dimmed ? 0.55 : 1

    Accessible.role: Accessible.Button
    Accessible.name: String(root.row.accessibleLabel ?? "")
    // The card's list hands the keys to its current row.
    Accessible.focusable: true

    Column {
        id: timeColumn
        objectName: "timeColumn"
        y: Theme.metrics.space(3)
        width: Theme.metrics.rowHeight * 2.3
        spacing: 2

        Text {
            objectName: "startLine"
            width: parent.width
            text: String(root.row.startLine ?? "")
            textFormat: Text.PlainText
            font.family: Theme.typography.callout.family
            font.pixelSize: Theme.typography.callout.pixelSize
            font.weight: Font.Medium
            color: Theme.colors.textPrimary
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.typography.callout.pixelSize * 0.8
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "endLine"
            width: parent.width
            visible: !root.row.isAllDay
            text: String(root.row.endLine ?? "")
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.typography.caption.pixelSize * 0.8
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Rectangle {
        id: block
        objectName: "eventBlock"
        x: timeColumn.width + Theme.metrics.space(3)
        width: Math.max(0, root.width - x)
        height: details.implicitHeight + 2 * Theme.metrics.space(3)
        radius: Theme.metrics.cornerRadiusMedium
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * Theme.colors.eventFillOpacity)

        Column {
            id: details
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: Math.max(0, block.width - 2 * Theme.metrics.space(3))
            spacing: Theme.metrics.space(1)

            Text {
                objectName: "title"
                width: parent.width
                text: String(root.row.title ?? "")
                textFormat: Text.PlainText
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "summary"
                width: parent.width
                visible: text.length > 0
                text: String(root.row.summary ?? "")
                textFormat: Text.PlainText
                font: Theme.typography.callout
                color: Theme.colors.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                objectName: "metaLine"
                width: parent.width
                visible: root.hasMeta
                implicitHeight: Math.max(placeItem.implicitHeight, avatars.visible ? avatars.implicitHeight : 0) + 2

                Item {
                    id: placeItem
                    y: 2 + (parent.implicitHeight - 2 - height) / 2
                    readonly property Item joinButton: joinMaker.count > 0 ? joinMaker.itemAt(0) : null
                    implicitWidth: placeItem.joinButton ? placeItem.joinButton.implicitWidth : placeRow.implicitWidth
                    implicitHeight: placeItem.joinButton ? placeItem.joinButton.implicitHeight : placeRow.implicitHeight
                    // Natural size beside the initials; free to truncate without them.
                    width: root.metaFitsInitials ? implicitWidth : Math.min(implicitWidth, parent.width)
                    height: implicitHeight

                    // Made only for a row with a link: most rows have none.
                    Repeater {
                        id: joinMaker
                        model: root.joinLink.length > 0 ? 1 : 0
                        PlainHandButton {
                            objectName: "joinButton"
                            width: Math.min(implicitWidth, placeItem.width)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Join the call")
                            ToolTip.delay: 600
                            Accessible.name: qsTr("Join the call")
                            onClicked: HomeRows.join(root.joinLink)
                            contentItem: SymbolLabel {
                                symbol: "video.fill"
                                text: String(root.row.joinService ?? "")
                            }
                        }
                    }
                    SymbolLabel {
                        id: placeRow
                        objectName: "place"
                        visible: root.joinLink.length === 0 && root.place.length > 0
                        width: Math.min(implicitWidth, parent.width)
                        symbol: "mappin.and.ellipse"
                        text: root.place
                    }
                }
                AvatarStack {
                    id: avatars
                    objectName: "initials"
                    x: parent.width - width
                    y: 2 + (parent.implicitHeight - 2 - height) / 2
                    visible: root.metaFitsInitials
                    names: root.names
                    maxVisible: 2
                }
            }
        }
    }

    // A symbol and a one-line text in the secondary colour; the text truncates when narrowed.
    component SymbolLabel: Item {
        id: label
        property string symbol
        property string text
        implicitWidth: glyph.implicitWidth + Theme.metrics.space(1) + labelText.implicitWidth
        implicitHeight: Math.max(glyph.implicitHeight, labelText.implicitHeight)
        Symbol {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            name: label.symbol
            pointSize: Theme.typography.callout.pixelSize
            color: Theme.colors.textSecondary
        }
        Text {
            id: labelText
            x: glyph.implicitWidth + Theme.metrics.space(1)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, label.width - x)
            text: label.text
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
