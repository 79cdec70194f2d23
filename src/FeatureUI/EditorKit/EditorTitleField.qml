pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The title input of an editor sheet: one paragraph over one or two lines,
// an optional leading icon, the Emoji & Symbols button and, while the host's
// quick-add reading recognises something, a preview with Apply. Text, focus
// and preview are the host's: `text`/`textEdited`, `isFocused`/`focusEdited`.
// Tab goes from the title straight on to the host's next field: the emoji
// button is no Tab stop (Tab and Space would open the palette in place of
// that field) but answers its own key, Ctrl+., from anywhere in the sheet.
ColumnLayout {
    id: root

    property string placeholder
    property string accessibilityLabel
    property string text
    property bool isFocused: false
    // Empty hides the preview row; blanks still show it.
    property string previewText
    property string previewHint
    property string leadingSystemImage

    readonly property alias input: input

    signal textEdited(string text)
    signal focusEdited(bool focused)
    signal applyPreview()
    // Return in the field: the sheet's default action, if it has one.
    signal returnPressed()

    spacing: Theme.metrics.space(2)

    function tellShownText() {
        if (input.area.text !== root.text)
            root.textEdited(input.area.text);
    }

    // The focus look animates on the field row only.
    onIsFocusedChanged: {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, () => fieldRow.focusLook = root.isFocused);
        else
            fieldRow.focusLook = root.isFocused;
    }

    Item {
        id: fieldRow
        objectName: "titleFieldRow"
        property bool focusLook: false
        readonly property var look: EditorLooks.look(EditorLooks.TitleField, focusLook ? EditorLooks.Focused : 0, "transparent", Theme.colors,
            Theme.isDark, Theme.metrics.borderWidth)
        Layout.fillWidth: true
        implicitHeight: Math.max(root.leadingSystemImage.length > 0 ? 58 : 44, row.implicitHeight + 2 * Theme.metrics.space(2))
        implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(4)

        ShadowRect {
            anchors.fill: parent
            radius: 14
            blur: 8
            color: fieldRow.look.shadow
            visible: fieldRow.look.shadow.a > 0
        }
        Rectangle {
            objectName: "titleFieldFrame"
            anchors.fill: parent
            radius: 14
            color: fieldRow.look.fill
            border.color: fieldRow.look.border
            border.width: fieldRow.look.borderWidth
            Behavior on border.color {
                enabled: Transaction.active
                ColorAnimation { duration: Transaction.duration; easing: Transaction.easing }
            }
        }
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: Theme.metrics.space(4)
            anchors.rightMargin: Theme.metrics.space(4)
            spacing: Theme.metrics.space(2)

            Symbol {
                visible: root.leadingSystemImage.length > 0
                name: root.leadingSystemImage
                pointSize: 20
                color: Theme.colors.accent
                Accessible.ignored: true
            }
            Rectangle {
                objectName: "titleRule"
                visible: root.leadingSystemImage.length > 0
                Layout.preferredWidth: 1
                Layout.preferredHeight: 26
                Layout.leftMargin: Theme.metrics.space(1)
                Layout.rightMargin: Theme.metrics.space(1)
                color: Theme.colors.separator
                Accessible.ignored: true
            }
            GrowingTextArea {
                id: input
                objectName: "titleInput"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                minimumLines: 1
                maximumLines: 2
                singleParagraph: true
                placeholder: root.placeholder
                accessibleName: root.accessibilityLabel
                accessibleDescription: qsTr("Ctrl+. opens Emoji & Symbols")
                isFocused: root.isFocused
                text: root.text
                onFocusEdited: focused => root.focusEdited(focused)
                onReturnPressed: root.returnPressed()
                Connections {
                    target: input.area
                    // What the change is, and so whether to tell the host: EditorTextEdits.Change.
                    function onTextChanged() {
                        const change = EditorTextEdits.change(input.area.text, root.text, input.singleParagraph);
                        if (change === EditorTextEdits.HostText)
                            input.area.cursorPosition = input.area.length;
                        else if (change === EditorTextEdits.HostTextShown)
                            Qt.callLater(root.tellShownText); // qmllint disable type
                        else
                            root.textEdited(input.area.text);
                    }
                }
            }
            PlainHandButton {
                id: emojiButton
                objectName: "emojiButton"
                Accessible.name: qsTr("Emoji & Symbols")
                focusPolicy: Qt.NoFocus
                action: T.Action {
                    objectName: "emojiAction"
                    shortcut: "Ctrl+."
                    enabled: root.enabled
                    onTriggered: {
                        input.area.forceActiveFocus();
                        root.focusEdited(true);
                        paletteSlot.wanted = true;
                        // After the focus has moved, so the palette keeps the input's caret.
                        Qt.callLater((paletteSlot.content as EmojiPalette).open); // qmllint disable type
                    }
                }
                // Made on the first click: most titles never open it.
                FirstUseSlot {
                    id: paletteSlot
                    anchors.fill: parent
                    wanted: false
                    component: EmojiPalette {
                        objectName: "emojiPalette"
                        target: input.area
                    }
                }
                contentItem: Symbol {
                    name: "face.smiling"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    // Its content is made the first time there is a preview (most titles
    // never have one), then kept and only hidden.
    FirstUseSlot {
        objectName: "previewRow"
        visible: root.previewText.length > 0
        Layout.fillWidth: true
        component: Rectangle {
            anchors.fill: parent
            implicitHeight: preview.implicitHeight + 2 * Theme.metrics.space(1)
            radius: height / 2
            color: Theme.colors.accentSoft

            RowLayout {
                id: preview
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.space(3)
                anchors.rightMargin: Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)
                Symbol {
                    name: "sparkles"
                    pointSize: Theme.typography.caption.pixelSize
                    color: Theme.colors.accent
                }
                Text {
                    objectName: "previewText"
                    Layout.fillWidth: true
                    text: root.previewText
                    textFormat: Text.PlainText
                    color: Theme.colors.textSecondary
                    font: Theme.typography.caption
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                PlainHandButton {
                    objectName: "applyPreview"
                    Layout.leftMargin: Theme.metrics.space(1)
                    Accessible.name: qsTr("Apply")
                    Accessible.description: root.previewHint
                    onClicked: root.applyPreview()
                    contentItem: Text {
                        text: qsTr("Apply")
                        textFormat: Text.PlainText
                        color: Theme.colors.accent
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                    }
                }
            }
        }
    }
}
