import QtQuick
import Vantle.Theming

// After a refused save: what happened, and what the next Save does. Hidden
// while there is nothing to say.
Text {
    id: root

    property string notice

    objectName: "saveNotice"
    visible: root.notice.length > 0
    text: root.notice
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Theme.typography.callout
    color: Theme.colors.textPrimary
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
