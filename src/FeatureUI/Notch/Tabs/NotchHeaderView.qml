pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// The expanded panel's top row, level with the camera housing: the brand
// with the quit button on the left, an empty gap as wide as the housing and
// its margins in the middle, and the search capsule on the right. Every
// change of the panel model's field text asks the model to search; Return
// hands the text to its submit. Ctrl+K puts the focus into the field.
Item {
    id: root

    // The panel model (fieldText, search(), submit(), both over the model's
    // own services), the service container and the panel's actions (quit).
    property var model
    property var services
    property var actions
    property bool isFieldFocused: false
    property real notchGap: 0
    property real controlHeight: Theme.metrics.rowHeight

    readonly property alias field: field

    signal quitRequested()

    implicitHeight: controlHeight

    // Every change of the text, whatever made it; not the value it appears with.
    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onFieldTextChanged() {
            root.model?.search?.();
        }
    }

    onIsFieldFocusedChanged: if (isFieldFocused && !field.activeFocus) field.forceActiveFocus()

    // Laid out from the right, so the search capsule comes first in the Tab
    // chain: Tab from the panel's last field (the quick add) wraps to the
    // search, and Quit follows it rather than the field.
    Row {
        anchors.fill: parent
        spacing: 0
        layoutDirection: Qt.RightToLeft

        Item {
            width: (parent.width - root.notchGap) / 2
            height: parent.height

            Rectangle {
                objectName: "searchCapsule"
                anchors.fill: parent
                anchors.topMargin: Math.max(0, (parent.height - root.controlHeight) / 2)
                anchors.bottomMargin: anchors.topMargin
                radius: height / 2
                color: Theme.colors.surfaceElevated

                Row {
                    x: Theme.metrics.space(3)
                    width: parent.width - Theme.metrics.space(3) - Theme.metrics.space(2)
                    height: parent.height
                    spacing: Theme.metrics.space(2)

                    Symbol {
                        id: glass
                        anchors.verticalCenter: parent.verticalCenter
                        name: "magnifyingglass"
                        pointSize: Theme.metrics.iconSize
                        color: Theme.colors.textSecondary
                        Accessible.ignored: true
                    }
                    QQC.TextField {
                        id: field
                        objectName: "searchField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - glass.width - shortcut.width - 2 * parent.spacing)
                        padding: 0
                        background: null
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                        placeholderText: qsTr("Search")
                        placeholderTextColor: Theme.colors.textTertiary
                        selectByMouse: true
                        text: root.model && root.model.fieldText !== undefined ? root.model.fieldText : ""
                        onTextEdited: if (root.model) root.model.fieldText = text
                        onActiveFocusChanged: root.isFieldFocused = activeFocus
                        // Blank text too: the model ignores it.
                        onAccepted: root.model?.submit?.()
                    }
                    PlainHandButton {
                        id: shortcut
                        objectName: "searchShortcut"
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.name: qsTr("Focus search")
                        QQC.ToolTip.text: qsTr("Search (Ctrl+K)")
                        QQC.ToolTip.visible: hovered
                        QQC.ToolTip.delay: 600
                        hoverEnabled: true
                        onClicked: root.focusSearch()
                        contentItem: Row {
                            spacing: Theme.metrics.space(1)
                            KeyCap { key: "\u2318" }
                            KeyCap { key: "K" }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "notchGap"
            width: root.notchGap
            height: parent.height
        }

        Item {
            id: brandSlot
            width: (parent.width - root.notchGap) / 2
            height: parent.height

            Row {
                objectName: "brand"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                ArtworkImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.controlHeight
                    height: root.controlHeight
                    slot: "brandMark"
                    horizontalAlignment: Image.AlignHCenter
                    verticalAlignment: Image.AlignVCenter
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Vantle")
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: Theme.typography.headline
                    color: Theme.colors.textPrimary
                }
                NotchCircleButton {
                    id: quit
                    objectName: "quitButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "power"
                    diameter: root.controlHeight
                    opacity: 1
                    Accessible.name: qsTr("Quit Vantle")
                    QQC.ToolTip.text: qsTr("Quit Vantle")
                    QQC.ToolTip.visible: hovered
                    QQC.ToolTip.delay: 600
                    hoverEnabled: true
                    background: VantleGlass {
                        shape: VantleGlass.Circle
                        interactive: true
                    }
                    // The app's one quit path, where pending saves finish.
                    onClicked: {
                        root.quitRequested();
                        root.actions?.quit?.();
                    }
                }
            }
        }
    }

    function focusSearch() {
        isFieldFocused = true;
        field.forceActiveFocus();
    }

    Shortcut {
        sequence: "Ctrl+K"
        onActivated: root.focusSearch()
    }
}
