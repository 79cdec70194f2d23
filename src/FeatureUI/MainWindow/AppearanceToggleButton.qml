import QtQuick

// The appearance toggle where it stands on its own (the focus page): the top
// bar's round button in its appearance role.
ShellIconButton {
    objectName: "appearanceToggleButton"
    togglesAppearance: true
}
