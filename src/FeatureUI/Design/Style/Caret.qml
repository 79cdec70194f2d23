import QtQuick

// The text cursor of the style's fields. It blinks at the desktop's rate
// while the user types or moves it, and once ten seconds pass with neither
// it rests, shown and still, as desktop toolkits' blink timeout does: a
// focused field left alone then draws no more frames. The field places it
// and gives it its height.
Rectangle {
    id: caret
    objectName: "caret"

    // The field (a TextInput or a TextEdit) that shows this caret.
    required property var field
    // A TextEdit keeps its own blink running (and asking for frames) under a
    // caret of this kind while its cursor is visible: resting, the caret
    // turns that off and shows itself in its place.
    property bool stopsFieldBlink: false
    // How long after the last typing, move or focus the blinking goes on.
    property int restAfter: 10000
    // The field shows no caret now (a selection it shares with others), as if unfocused.
    property bool hidden: false
    readonly property bool resting: !restTimer.running
    readonly property bool focused: caret.field.activeFocus && !caret.field.readOnly && !caret.hidden
    property bool blinkOn: true

    width: 1
    color: caret.field.color
    visible: caret.focused && caret.blinkOn

    function wake() {
        caret.blinkOn = true;
        if (caret.focused)
            caret.restLater();
        else
            caret.stopWithoutFocus();
        caret.blinkUnlessResting();
    }
    function restLater() {
        if (caret.stopsFieldBlink)
            caret.field.cursorVisible = true;
        restTimer.restart();
    }
    function stopWithoutFocus() {
        restTimer.stop();
        // Focused but showing no caret: the field's own blink stops too.
        if (caret.stopsFieldBlink && caret.field.activeFocus)
            caret.field.cursorVisible = false;
    }
    function blinkUnlessResting() {
        if (restTimer.running && Qt.styleHints.cursorFlashTime > 1) // qmllint disable type
            blinkTimer.restart();
        else
            blinkTimer.stop();
    }

    Timer {
        id: blinkTimer
        interval: Math.max(1, Qt.styleHints.cursorFlashTime / 2) // qmllint disable type
        repeat: true
        onTriggered: caret.blinkOn = !caret.blinkOn
    }
    Timer {
        id: restTimer
        interval: caret.restAfter
        onTriggered: {
            blinkTimer.stop();
            caret.blinkOn = true;
            if (caret.stopsFieldBlink)
                caret.field.cursorVisible = false;
        }
    }
    onFocusedChanged: caret.wake()
    Connections {
        target: caret.field
        function onCursorPositionChanged() { caret.wake(); }
        function onTextChanged() { caret.wake(); }
        function onPreeditTextChanged() { caret.wake(); }
        // Focus coming while hidden changes nothing else, and the field's own blink starts with it.
        function onActiveFocusChanged() { caret.wake(); }
    }
    Component.onCompleted: caret.wake()
}
