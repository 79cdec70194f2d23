import QtQuick
import Vantle.App

// The assembled main window on the reminders section in calendar mode, as a
// week with time slots: the lane of today's date-only reminders over the
// hour grid, which opens at the working day's start with its top label
// whole, today's blocks and the now line.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 900
}
