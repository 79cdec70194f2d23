pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.EditorKit
import Vantle.Theming

// A plain multi-line input that grows from `minimumLines` to `maximumLines`
// and scrolls beyond. Tab moves the focus on instead of typing a tab. With
// `singleParagraph` Return is left to the host (its Ctrl+Return saves) and
// pasted line breaks become spaces. Focus is the host's: `isFocused` in,
// `focusEdited` out.
Flickable {
    id: root

    property alias text: area.text
    property string placeholder
    property string accessibleName
    property string accessibleDescription
    property int minimumLines: 1
    property int maximumLines: 2
    property bool singleParagraph: false
    property bool isFocused: false
    readonly property alias area: area

    // A text as the area shows it: one paragraph keeps no line break.
    function shown(text: string): string {
        return EditorTextEdits.shown(text, root.singleParagraph);
    }

    function takeReturn(event: KeyEvent) {
        event.accepted = root.singleParagraph;
        if (root.singleParagraph && event.modifiers === Qt.NoModifier)
            root.returnPressed();
    }

    signal focusEdited(bool focused)
    // A title's plain Return, which it takes and drops: the host's default action.
    signal returnPressed()

    // The laid-out lines' own height where there is text: the layout rounds
    // each line, so the font's spacing alone would cut the last shown line.
    readonly property real lineHeight: area.lineCount > 0 ? Math.max(metrics.lineSpacing, area.contentHeight / area.lineCount)
        : metrics.lineSpacing
    implicitWidth: 200
    implicitHeight: Math.min(Math.max(area.implicitHeight, minimumLines * lineHeight + area.topPadding + area.bottomPadding),
        maximumLines * lineHeight + area.topPadding + area.bottomPadding)
    contentWidth: width
    contentHeight: area.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onIsFocusedChanged: if (isFocused && !area.activeFocus) area.forceActiveFocus()

    FontMetrics {
        id: metrics
        font: area.font
    }

    TextArea.flickable: TextArea {
        id: area
        padding: 0
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font: Theme.typography.body
        color: Theme.colors.textPrimary
        placeholderText: root.placeholder
        placeholderTextColor: Theme.colors.textTertiary
        selectByMouse: true
        background: null
        Accessible.name: root.accessibleName
        Accessible.description: root.accessibleDescription
        Keys.onTabPressed: event => {
            const next = area.nextItemInFocusChain(true);
            if (next && next !== area)
                next.forceActiveFocus(Qt.TabFocusReason);
            event.accepted = true;
        }
        Keys.onBacktabPressed: event => {
            const previous = area.nextItemInFocusChain(false);
            if (previous && previous !== area)
                previous.forceActiveFocus(Qt.BacktabFocusReason);
            event.accepted = true;
        }
        // Taken and dropped in a title; a note's Return goes on to the text.
        Keys.onReturnPressed: event => root.takeReturn(event)
        Keys.onEnterPressed: event => root.takeReturn(event)
        onActiveFocusChanged: if (activeFocus !== root.isFocused) root.focusEdited(activeFocus)
        onTextChanged: {
            if (!root.singleParagraph || !/[\r\n\u2028\u2029]/.test(text))
                return;
            const position = cursorPosition;
            text = root.shown(text);
            cursorPosition = Math.min(position, text.length);
        }
    }
}
