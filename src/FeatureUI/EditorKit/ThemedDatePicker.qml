pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// A month calendar to pick a day from: six weeks, paging, Today, a minimum
// day. The host owns the date: `selection` in, `selectionEdited` out (the
// picked day at the selection's time of day). 256 points wide; the host
// pads it and gives it a surface.
ColumnLayout {
    id: root

    property date selection
    // The zone whose clock shows the selection; empty for the user's.
    property string timeZone: ""
    // An invalid date (the default) means no limit.
    property date minimumDate: new Date(NaN)
    property bool showsSelection: true

    signal selectionEdited(date value)

    spacing: Theme.metrics.space(2)
    implicitWidth: 256
    width: 256

    MinuteClock { id: clock }

    DatePickerModel {
        id: model
        timeZone: root.timeZone
        selection: root.selection
        minimumDate: root.minimumDate
        showsSelection: root.showsSelection
        now: clock.now
        onSelectionEdited: value => root.selectionEdited(value)
    }

    // Only paging slides the grid; a pick or the host moving the selection
    // to another month swaps it at once.
    function page(months: int) {
        if (!Theme.motion.enableMicroAnimations) {
            model.changeMonth(months);
            return;
        }
        grid.paging = true;
        Transaction.animate(Theme.motion.quick, () => model.changeMonth(months));
        grid.paging = false;
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.space(1)

        RowLayout {
            Layout.fillWidth: true
            PlainHandButton {
                objectName: "previousMonth"
                Accessible.name: qsTr("Previous month")
                onClicked: root.page(-1)
                contentItem: Symbol {
                    name: "chevron.left"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.textSecondary
                }
            }
            Text {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: model.monthTitle
                textFormat: Text.PlainText
                color: Theme.colors.textPrimary
                font: Theme.typography.headline
            }
            PlainHandButton {
                objectName: "nextMonth"
                Accessible.name: qsTr("Next month")
                onClicked: root.page(1)
                contentItem: Symbol {
                    name: "chevron.right"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.textSecondary
                }
            }
        }
        PlainHandButton {
            objectName: "todayPill"
            Layout.alignment: Qt.AlignRight
            Accessible.name: qsTr("Jump to today")
            onClicked: model.pickToday()
            contentItem: Rectangle { // qmllint disable deferred-property-id
                implicitWidth: todayText.implicitWidth + 2 * Theme.metrics.space(2)
                implicitHeight: todayText.implicitHeight + 2 * Theme.metrics.space(1)
                radius: height / 2
                color: Theme.colors.accentSoft
                Text {
                    id: todayText
                    anchors.centerIn: parent
                    text: qsTr("Today")
                    textFormat: Text.PlainText
                    color: Theme.colors.accent
                    font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                }
            }
        }
    }

    Row {
        Layout.fillWidth: true
        Repeater {
            model: model.weekdaySymbols
            delegate: Text {
                required property string modelData
                width: 256 / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                color: Theme.colors.textTertiary
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
            }
        }
    }

    Grid {
        id: grid
        objectName: "dayGrid"
        // True only while a paging step changes the month.
        property bool paging: false
        readonly property bool sliding: slideIn.running
        Layout.fillWidth: true
        columns: 7
        rowSpacing: 4
        columnSpacing: 4
        // A new month comes in from the trailing edge, both ways; any other
        // move of the month ends a slide under way and shows the grid whole.
        readonly property string month: model.monthTitle
        onMonthChanged: {
            if (paging) {
                slideIn.restart();
            } else if (slideIn.running) {
                slideIn.stop();
                grid.opacity = 1;
                shift.x = 0;
            }
        }
        ParallelAnimation {
            id: slideIn
            NumberAnimation { target: grid; property: "opacity"; from: 0; to: 1; duration: Transaction.duration; easing: Transaction.easing }
            NumberAnimation { target: shift; property: "x"; from: 24; to: 0; duration: Transaction.duration; easing: Transaction.easing }
        }
        transform: Translate { id: shift }

        Repeater {
            model: model.cells
            delegate: PlainHandButton {
                id: cell
                required property var modelData
                required property int index
                readonly property bool isSelected: modelData.isSelected
                readonly property bool isDisabled: modelData.isDisabled
                width: (256 - 6 * 4) / 7
                height: 32
                enabled: !isDisabled
                opacity: isDisabled ? 0.35 * 0.45 : (down ? 0.7 : 1)
                Accessible.name: modelData.accessibleName
                Accessible.checkable: true
                Accessible.checked: isSelected
                Accessible.selectable: true
                Accessible.selected: isSelected
                onClicked: model.pick(index)
                containmentMask: ShapeMask {
                    shape: ShapeMask.Circle
                    width: cell.width
                    height: cell.height
                }
                contentItem: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        radius: 16
                        color: cell.isSelected ? Theme.colors.accent : (cell.hovered ? Theme.colors.surfaceMuted : "transparent")
                        border.width: cell.modelData.isToday && !cell.isSelected ? Theme.metrics.borderWidth + 0.5 : 0
                        border.color: Theme.colors.accent
                    }
                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData.number
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.body, cell.isSelected ? Font.DemiBold : Font.Normal)
                        color: cell.isSelected ? Theme.colors.accentText
                            : cell.isDisabled ? Qt.rgba(Theme.colors.textTertiary.r, Theme.colors.textTertiary.g, Theme.colors.textTertiary.b, 0.5 * Theme.colors.textTertiary.a)
                            : cell.modelData.isInDisplayedMonth ? Theme.colors.textPrimary : Theme.colors.textTertiary
                    }
                }
            }
        }
    }
}
