import QtQuick
import Vantle.App

// The assembled main window on the reminders section in calendar mode: this month with today, a day fuller than its cell, days outside the month and the undated count.
MainWindowScene {
    implicitWidth: 1520
    implicitHeight: 900
}
