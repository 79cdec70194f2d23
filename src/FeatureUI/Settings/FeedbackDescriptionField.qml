pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Feedback
import Vantle.Theming

// The report's description: grows from five lines (at least 110 points) to
// fourteen, then scrolls. A click anywhere in it focuses it; Ctrl+Return is
// the page's Send and never a line break here. Clipping is the model's; the
// field reads back what it kept with the cursor in place.
Item {
    id: root

    required property FeedbackModel model
    property alias placeholderText: area.placeholderText
    readonly property real inset: Theme.metrics.space(3)
    readonly property real lineHeight: lineMetrics.lineSpacing

    objectName: "feedbackDescriptionField"
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(110, Math.min(14 * root.lineHeight, Math.max(5 * root.lineHeight, area.contentHeight)) + 2 * root.inset)
    Accessible.name: "Description"

    FontMetrics {
        id: lineMetrics
        font: Theme.typography.body
    }
    FeedbackFieldBackground {
        anchors.fill: parent
        focused: area.activeFocus
    }
    TapHandler {
        onTapped: area.forceActiveFocus()
    }
    ScrollView {
        id: scroller
        anchors.fill: parent
        anchors.margins: root.inset
        clip: true

        TextArea {
            id: area
            objectName: "feedbackDescriptionArea"
            text: root.model.details
            padding: 0
            wrapMode: TextArea.Wrap
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            placeholderTextColor: Theme.colors.textTertiary
            selectionColor: Theme.colors.selection
            selectedTextColor: Theme.colors.textPrimary
            background: null
            Accessible.name: "Description"
            // Tab leaves the field as it leaves any other (the description
            // is prose, no place for a tab character); Shift+Tab already does.
            Keys.onTabPressed: event => {
                const next = area.nextItemInFocusChain(true);
                if (next)
                    next.forceActiveFocus(Qt.TabFocusReason);
                event.accepted = true;
            }
            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier))
                    event.accepted = true;
            }
            // The model clips and tells the field, whose binding reads back
            // what it kept; the cursor stays where it was.
            onTextChanged: {
                if (text === root.model.details)
                    return;
                const cursor = cursorPosition;
                root.model.details = text;
                cursorPosition = Math.min(cursor, length);
            }
        }
    }
}
