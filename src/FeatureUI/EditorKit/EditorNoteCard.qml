pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The notes card of an editor sheet: the notes (two to four lines, then
// scrolling) and, once asked for or already set, the link. A click on the
// card outside its controls focuses the notes. Everything is the host's:
// texts, the link flag and both focus flags come in, edits go out.
Item {
    id: root

    property string notes
    property string url
    property bool showsLink: false
    property bool notesFocused: false
    property bool linkFocused: false
    property string urlAccessibilityLabel

    // Blanks count: a URL of one space still shows its row.
    readonly property bool hasLink: root.showsLink || root.url.length > 0
    // The link's input, once its row is made.
    property Item linkField: null
    readonly property var look: EditorLooks.look(EditorLooks.NoteCard, root.notesFocused || root.linkFocused ? EditorLooks.Focused : 0, "transparent",
        Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    signal notesEdited(string text)
    signal urlEdited(string text)
    signal showsLinkEdited(bool shows)
    signal notesFocusEdited(bool focused)
    signal linkFocusEdited(bool focused)

    implicitWidth: 400
    implicitHeight: Math.max(88, column.implicitHeight + 2 * Theme.metrics.space(4))
    containmentMask: ShapeMask {
        shape: ShapeMask.RoundedRectangle
        width: root.width
        height: root.height
        radius: 16
    }

    Rectangle {
        objectName: "noteCardFrame"
        anchors.fill: parent
        radius: 16
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
    TapHandler {
        onTapped: {
            notesInput.area.forceActiveFocus();
            root.notesFocusEdited(true);
        }
    }

    ColumnLayout {
        id: column
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: root.width - 2 * Theme.metrics.space(4)
        spacing: Theme.metrics.space(2)

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.space(3)
            Symbol {
                Layout.alignment: Qt.AlignTop
                name: "note.text"
                pointSize: Theme.typography.body.pixelSize
                color: Theme.colors.textSecondary
            }
            GrowingTextArea {
                id: notesInput
                objectName: "notesInput"
                Layout.fillWidth: true
                minimumLines: 2
                maximumLines: 4
                placeholder: qsTr("Add a note (optional)…")
                accessibleName: qsTr("Notes")
                text: root.notes
                isFocused: root.notesFocused
                onFocusEdited: focused => root.notesFocusEdited(focused)
                Connections {
                    target: notesInput.area
                    function onTextChanged() {
                        if (notesInput.area.text !== root.notes)
                            root.notesEdited(notesInput.area.text);
                    }
                }
            }
            PlainHandButton {
                objectName: "addLinkButton"
                visible: !root.hasLink
                Layout.alignment: Qt.AlignTop
                Accessible.name: qsTr("Add link")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Add a link (Ctrl+3)")
                ToolTip.delay: 600
                onClicked: {
                    root.showsLinkEdited(true);
                    linkSlot.wanted = true;
                    root.linkField.forceActiveFocus();
                    root.linkFocusEdited(true);
                }
                contentItem: Symbol {
                    name: "link"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.textSecondary
                }
            }
        }
        Rectangle {
            visible: root.hasLink
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.colors.separator
        }
        // Made once there is a link or one is asked for (most notes never
        // have one), then kept.
        FirstUseSlot {
            id: linkSlot
            visible: root.hasLink
            Layout.fillWidth: true
            component: RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Theme.metrics.space(3)
                Symbol {
                    name: "link"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.textSecondary
                }
                TextField {
                    id: linkInput
                    objectName: "linkInput"
                    Layout.fillWidth: true
                    padding: 0
                    background: null
                    text: root.url
                    placeholderText: qsTr("https://…")
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    Accessible.name: root.urlAccessibilityLabel
                    onTextEdited: root.urlEdited(text)
                    onActiveFocusChanged: if (activeFocus !== root.linkFocused) root.linkFocusEdited(activeFocus)
                    readonly property bool wanted: root.linkFocused
                    onWantedChanged: if (wanted && !activeFocus) forceActiveFocus()
                    Component.onCompleted: {
                        root.linkField = linkInput;
                        // Made while the focus is already asked for.
                        if (wanted && !activeFocus)
                            forceActiveFocus();
                    }
                }
            }
        }
    }
}
