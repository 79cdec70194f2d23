pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// A selectable read-only text of at most two lines: taller text is cut at
// the second line's end.
TextEdit {
    id: root

    FontMetrics {
        id: metrics
        font: root.font
    }

    height: Math.min(contentHeight, 2 * metrics.lineSpacing)
    clip: true
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    selectionColor: Theme.colors.accentSoft
    selectedTextColor: Theme.colors.textPrimary
}
