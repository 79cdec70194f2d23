import QtQuick
import Vantle.Clipboard
import Vantle.ClipboardPage
import Vantle.Services

// What a clip does on the page: a click opens a link or reveals files, and
// edits a text clip; Ctrl-click selects; Delete asks first.
ClipActions {
    id: root

    required property ClipboardPageModel page
    required property var row

    signal editRequested(double id)

    history: root.page.history
    clipID: root.row.id
    clickAction: ClipActions.Open
    toast: (message, milliseconds) => Services.showToast(message, milliseconds)
    deleteOverride: () => root.page.requestDelete(root.row.id)
    primaryOverride: root.row.kind === "text" ? () => root.editRequested(root.row.id) : undefined
    selectToggle: () => root.page.toggleSelection(root.row.id)
    isPicked: root.row.isSelected
}
