pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Notch
import Vantle.Style as Style
import Vantle.Theming

// The one-line field that turns typed text into an event, reminder or note
// of the selected tab: a live preview chip, list chips for a trailing "#"
// token, Return completing the first list or else submitting. It takes the
// focus from a quick-add request in the model, or from Tab.
Column {
    id: root

    required property NotchPanelModel model

    readonly property string kind: root.model.quickAddKind
    readonly property string hue: NotchTabInfo.hue(root.model.selectedTab)
    readonly property color hueColor: Theme.palette.color(root.hue)
    readonly property var preview: root.model.quickAddPreview
    readonly property bool hasPreview: root.preview.title !== undefined
    readonly property var matches: root.model.listCompletionMatches
    readonly property bool hasCompletion: root.matches.length > 0
    readonly property alias fieldFocused: input.activeFocus

    objectName: "notchQuickAddField"
    spacing: Theme.metrics.space(2)

    function takeRequest() {
        const pending = root.model.pendingQuickAdd;
        if (pending.length === 0 || pending !== root.kind)
            return;
        input.forceActiveFocus();
        root.model.consumeQuickAddRequest();
    }

    function returnPressed() {
        if (root.hasCompletion) {
            root.model.completeList(root.matches[0]);
            input.forceActiveFocus();
            return;
        }
        root.model.submitQuickAdd();
    }

    Component.onCompleted: root.takeRequest()

    Connections {
        target: root.model
        function onPendingQuickAddChanged() {
            root.takeRequest();
        }
    }

    Item {
        id: fieldRow
        objectName: "notchQuickAddRow"
        width: parent.width
        height: Theme.metrics.rowHeight

        VantleGlass {
            anchors.fill: parent
            shape: VantleGlass.Capsule
            interactive: true
        }
        FocusRing {
            shown: input.activeFocus
            innerRadius: fieldRow.height / 2
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: Theme.metrics.space(3)
            anchors.rightMargin: Theme.metrics.space(2)
            spacing: Theme.metrics.space(2)

            Item {
                width: Theme.metrics.iconSize
                height: parent.height
                Accessible.ignored: true
                Symbol {
                    objectName: "notchQuickAddPlus"
                    anchors.centerIn: parent
                    name: "plus"
                    pointSize: Theme.metrics.iconSize * 0.8
                    color: root.hueColor
                }
            }

            TextInput {
                id: input
                objectName: "notchQuickAddInput"
                cursorDelegate: Style.Caret {
                    field: input
                }
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Theme.metrics.iconSize - parent.spacing
                    - (root.hasPreview ? chip.width + parent.spacing + (cap.visible ? cap.width + parent.spacing : 0) : 0)
                clip: true
                text: root.model.quickAddText
                font: Theme.typography.body
                color: Theme.colors.textPrimary
                selectionColor: Theme.colors.selection
                selectByMouse: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: NotchTabInfo.placeholder(root.kind)
                onTextEdited: root.model.quickAddText = input.text
                onAccepted: root.returnPressed()

                Text {
                    objectName: "notchQuickAddPlaceholder"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text.length === 0
                    width: parent.width
                    elide: Text.ElideRight
                    text: NotchTabInfo.placeholder(root.kind)
                    textFormat: Text.PlainText
                    font: Theme.typography.body
                    color: Theme.colors.textTertiary
                }
            }

            Rectangle {
                id: chip
                objectName: "notchQuickAddPreview"
                visible: root.hasPreview
                anchors.verticalCenter: parent.verticalCenter
                width: chipRow.implicitWidth + 2 * Theme.metrics.space(2)
                height: chipRow.implicitHeight + 2 * Theme.metrics.space(0)
                radius: height / 2
                color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
                Accessible.name: root.hasPreview ? qsTr("Creates %1, %2").arg(root.preview.title).arg(root.preview.detail) : ""
                Basic.ToolTip.visible: chipHover.hovered
                Basic.ToolTip.delay: 700
                Basic.ToolTip.text: root.hasPreview ? qsTr("Creates \u201C%1\u201D").arg(root.preview.title) : ""

                HoverHandler {
                    id: chipHover
                }

                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: Theme.metrics.space(1)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.model.selectedTab === "notes" ? "note.text" : "calendar"
                        pointSize: chipText.font.pixelSize > 0 ? chipText.font.pixelSize : chipText.font.pointSize * 4 / 3
                        color: root.hueColor
                    }
                    // The title that will be written, so what the line
                    // leaves in it is seen before Return.
                    Text {
                        objectName: "notchQuickAddPreviewTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, fieldRow.width * 0.3)
                        text: root.hasPreview ? "\u201C" + root.preview.title + "\u201D" : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        id: chipText
                        objectName: "notchQuickAddPreviewText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.hasPreview ? root.preview.detail : ""
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                        color: root.hueColor
                    }
                }
            }

            KeyCap {
                id: cap
                objectName: "notchQuickAddReturn"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasPreview && !root.hasCompletion
                key: "\u21A9"
            }
        }
    }

    Flickable {
        id: lists
        objectName: "notchQuickAddLists"
        visible: root.hasCompletion
        opacity: root.hasCompletion ? 1 : 0
        width: parent.width
        height: root.hasCompletion ? listRow.implicitHeight : 0
        contentWidth: listRow.implicitWidth + 2 * Theme.metrics.space(1)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Behavior on height {
            enabled: !Theme.motion.reduceMotion
            NumberAnimation {
                duration: 160
                easing.type: Easing.OutQuad
            }
        }

        Row {
            id: listRow
            x: Theme.metrics.space(1)
            spacing: Theme.metrics.space(2)

            Repeater {
                model: root.matches

                PlainHandButton {
                    id: listChip

                    required property string modelData
                    required property int index

                    objectName: "notchListChip_" + listChip.index
                    Accessible.name: qsTr("Add to list %1").arg(listChip.modelData)
                    Basic.ToolTip.visible: listChip.hovered
                    Basic.ToolTip.delay: 700
                    Basic.ToolTip.text: qsTr("Add to %1").arg(listChip.modelData)
                    onClicked: {
                        root.model.completeList(listChip.modelData);
                        input.forceActiveFocus();
                    }

                    contentItem: Row {
                        spacing: Theme.metrics.space(1)
                        TagChip {
                            anchors.verticalCenter: parent.verticalCenter
                            text: listChip.modelData
                            symbol: "list.bullet"
                            hue: root.model.listHue(listChip.modelData)
                        }
                        KeyCap {
                            objectName: "notchListChipReturn"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: listChip.index === 0
                            key: "\u21A9"
                        }
                    }
                }
            }
        }
    }
}
