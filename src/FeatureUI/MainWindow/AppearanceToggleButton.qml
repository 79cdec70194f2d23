import Vantle.MainWindow

// The top bar's light/dark toggle, for the places outside the bar that show
// it (the focus page): the bar defines it, so the window's first frame loads
// no file of its own for it.
TopBarView.AppearanceToggleButton {}
