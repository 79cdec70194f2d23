import QtQuick
import Vantle.Notch

// The day header over a tab's rows, as the list's header. It lives in a file
// of its own because a list makes its header in a context of its own, where a
// component bound to the tab view's file may not be made; the list carries
// the day it shows in `headerDay`.
NotchDayHeader {
    width: ListView.view ? ListView.view.width : implicitWidth
    // The tab views' lists declare `headerDay`; the attached view is typed
    // as any item view.
    day: ListView.view ? ListView.view.headerDay : new Date(NaN) // qmllint disable type
}
