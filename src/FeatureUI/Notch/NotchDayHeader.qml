pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Notch
import Vantle.Theming

// The title over a day's rows in the calendar and reminders tabs: the
// relative day title, strong (accent for today), then the short date, quiet,
// unless the title is that date already.
// The clock is read on each drawing.
Item {
    id: root

    required property date day

    readonly property bool isToday: NotchDayText.isToday(root.day)

    objectName: "notchDayHeader"
    implicitWidth: row.implicitWidth + Theme.metrics.space(2)
    implicitHeight: row.implicitHeight + Theme.metrics.space(2) + Theme.metrics.space(0)
    Accessible.role: Accessible.Heading
    Accessible.name: dateLine.visible ? title.text + ", " + dateLine.text : title.text

    Row {
        id: row
        x: Theme.metrics.space(2)
        y: Theme.metrics.space(2)
        spacing: Theme.metrics.space(2)

        Text {
            id: title
            objectName: "notchDayTitle"
            text: NotchDayText.title(root.day)
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
            color: root.isToday ? Theme.colors.accent : Theme.colors.textPrimary
        }
        Text {
            id: dateLine
            objectName: "notchDayDate"
            // Aligned on the title's baseline.
            y: title.baselineOffset - baselineOffset
            visible: text !== ""
            text: NotchDayText.dateBesideTitle(root.day)
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
}
