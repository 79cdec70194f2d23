import Vantle.Design

// One keyboard key as a small rounded cap (see CommandSearchField.KeyCap:
// the search field defines it, so the window's first frame loads no file of
// its own for it).
CommandSearchField.KeyCap {}
