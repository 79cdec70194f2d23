import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A modal question with ordered buttons. Each button is { text, role }
// with role "destructive", "cancel" or "" (default); a click emits
// triggered(index) and closes. The dialog opens with the keys, and its ring,
// on its default button (the first that is not Cancel; a lone button,
// whatever its role, acknowledges). The keys are the desktop's: Return runs
// the button Tab has reached, else the default one, Space the reached one;
// Escape runs the Cancel button. Without a
// Cancel button, Escape, like a click outside, dismisses: only dismissed()
// is emitted, no button's handler runs.
T.Popup {
    id: root

    property string title
    property string message
    property var buttons: []

    signal triggered(int index)
    signal dismissed()

    // The keys start on the Cancel button instead (where there is one), so
    // Return alone never runs a question whose answer cannot be taken back.
    property bool opensOnCancel: false

    property bool choosing: false
    // What had the keys before the dialog: they go back to it as it closes.
    property Item keysBefore: null

    AccessibleHint.role: Accessible.Dialog
    AccessibleHint.name: root.title
    AccessibleHint.text: root.message

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside
    padding: Theme.metrics.space(4)
    width: Math.min(420, (parent ? parent.width : 420) - 2 * Theme.metrics.space(4))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    onAboutToShow: root.keysBefore = (root.parent as Item)?.Window.activeFocusItem ?? null
    onOpened: {
        choosing = false;
        const cancel = root.indexOfRole(true);
        const slot = buttonRepeater.itemAt(root.opensOnCancel && cancel >= 0 ? cancel : root.defaultButton()) as Loader;
        if (slot && slot.item)
            (slot.item as Item).forceActiveFocus(Qt.TabFocusReason);
    }
    onClosed: {
        if (!choosing)
            root.dismissed();
        // Back to what had the keys, or on along the Tab chain when the
        // answer hid it (the shared rule).
        FocusHandBack.request(root.parent as Item, FocusHandBack.PopupClosed, root.keysBefore);
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.45 : 0.25)
    }

    background: Item {
        ShadowRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: Theme.materials.shadowColor
            blur: 32
            offsetY: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusLarge
            color: Theme.colors.surfaceElevated
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth
        }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Theme.metrics.space(3)
        // Takes the keys as the dialog opens; Tab moves on to the buttons.
        focus: true
        Keys.onReturnPressed: root.chooseByKeys()
        Keys.onEnterPressed: root.chooseByKeys()
        Keys.onEscapePressed: {
            const cancel = root.indexOfRole(true);
            if (cancel >= 0)
                root.choose(cancel);
            else
                root.close();
        }

        Text {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Text {
            objectName: "dialogMessage"
            Layout.fillWidth: true
            visible: root.message.length > 0
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.body
            color: Theme.colors.textSecondary
        }
        SheetButtons {
            objectName: "dialogButtons"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.metrics.space(2)

            Repeater {
                id: buttonRepeater
                model: root.buttons
                delegate: Loader {
                    id: slot
                    required property var modelData
                    required property int index
                    readonly property string role: modelData.role || ""
                    sourceComponent: role === "cancel" ? quiet : filled
                    // A bound component cannot be loaded inside a delegate, so
                    // these two read the delegate by id.
                    Component {
                        id: quiet
                        SecondaryButton {
                            // qmllint disable unqualified
                            objectName: "dialogButton" + slot.index
                            text: slot.modelData.text
                            onClicked: root.choose(slot.index)
                            // qmllint enable unqualified
                        }
                    }
                    Component {
                        id: filled
                        PrimaryButton {
                            // qmllint disable unqualified
                            objectName: "dialogButton" + slot.index
                            text: slot.modelData.text
                            destructive: slot.role === "destructive"
                            onClicked: root.choose(slot.index)
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }

    // The first Cancel button (cancel true), or the first other one; -1 for none.
    function indexOfRole(cancel: bool): int {
        for (let i = 0; i < root.buttons.length; ++i) {
            if ((root.buttons[i].role === "cancel") === cancel)
                return i;
        }
        return -1;
    }
    // Return runs the button that has the keys, else the default one.
    function chooseByKeys() {
        const focused = root.focusedButton();
        const index = focused >= 0 ? focused : root.defaultButton();
        if (index >= 0)
            root.choose(index);
    }
    function focusedButton(): int {
        for (let i = 0; i < buttonRepeater.count; ++i) {
            const slot = buttonRepeater.itemAt(i) as Loader;
            if (slot && slot.item && (slot.item as Item).activeFocus)
                return i;
        }
        return -1;
    }
    // The button the keys start on and Return runs when Tab reached none.
    function defaultButton(): int {
        const first = root.indexOfRole(false);
        return first >= 0 ? first : (root.buttons.length === 1 ? 0 : -1);
    }

    function choose(index: int) {
        choosing = true;
        close();
        triggered(index);
    }
}
