pragma ComponentBehavior: Bound
import QtQuick

// A selectable read-only text of at most two lines: taller text is cut at
// the second line's end.
SelectableText {
    maximumLineCount: 2
}
