pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The narrow card beside the main card: "More Options" with its close
// button, the sections that scroll (Show As, the time zone, alerts and
// advanced repeat), and for a loaded event the
// delete button under a separator, which stays in place.
Item {
    id: root

    required property EventEditorModel editor

    signal hideRequested()

    readonly property var availabilityOptions: [
        { "value": "busy", "title": qsTr("Busy"), "hue": "blue", "symbol": "circle.fill" },
        { "value": "free", "title": qsTr("Free"), "hue": "green", "symbol": "circle.dashed" },
        { "value": "tentative", "title": qsTr("Tentative"), "hue": "orange", "symbol": "circle.lefthalf.filled" },
        { "value": "unavailable", "title": qsTr("Unavailable"), "hue": "gray", "symbol": "minus.circle.fill" }
    ]

    objectName: "moreOptionsPanel"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.metrics.space(5)
            Layout.rightMargin: Theme.metrics.space(5)
            Layout.topMargin: Theme.metrics.space(5)
            Layout.bottomMargin: Theme.metrics.space(3)
            spacing: Theme.metrics.space(3)

            Text {
                objectName: "moreOptionsTitle"
                text: qsTr("More Options")
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.headline, Font.Bold)
                color: Theme.colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.metrics.space(2)
            }
            EditorCircleButton {
                objectName: "hideMoreOptionsButton"
                systemImage: "xmark"
                accessibilityLabel: qsTr("Hide more options")
                onClicked: root.hideRequested()
            }
        }

        Flickable {
            id: scroller
            objectName: "moreOptionsScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: sectionsColumn.implicitHeight + Theme.metrics.space(4)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: sectionsColumn
                x: Theme.metrics.space(5)
                width: scroller.width - 2 * Theme.metrics.space(5)
                spacing: Theme.metrics.space(5)

                ColumnLayout {
                    objectName: "showAsSection"
                    Layout.fillWidth: true
                    spacing: Theme.metrics.space(3)

                    EventOptionsSectionLabel {
                        title: qsTr("Show As")
                        systemImage: "circle.lefthalf.filled"
                        tint: Theme.colors.accent
                        help: qsTr("How this time appears to people who check your availability")
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Theme.metrics.space(2)
                        rowSpacing: Theme.metrics.space(2)
                        Repeater {
                            model: root.availabilityOptions
                            delegate: EventShowAsButton {
                                id: option
                                required property var modelData
                                objectName: "showAs_" + option.modelData.value
                                Layout.fillWidth: true
                                Layout.minimumWidth: 10
                                title: option.modelData.title
                                hue: option.modelData.hue
                                symbol: option.modelData.symbol
                                isSelected: root.editor.availability === option.modelData.value
                                onClicked: {
                                    const value = option.modelData.value;
                                    if (Theme.motion.enableMicroAnimations)
                                        Transaction.animate(Theme.motion.quick, () => root.editor.availability = value);
                                    else
                                        root.editor.availability = value;
                                }
                            }
                        }
                    }
                }

                EventTimeZoneSection {
                    Layout.fillWidth: true
                    editor: root.editor
                }
                EventAlertsSection {
                    Layout.fillWidth: true
                    editor: root.editor
                }
                EventAdvancedRepeatSection {
                    Layout.fillWidth: true
                    editor: root.editor
                }
            }
        }

        Rectangle {
            objectName: "deleteSeparator"
            visible: root.editor.hasOriginalEvent
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.colors.separator
            Accessible.ignored: true
        }
        PlainHandButton {
            id: deleteButton
            objectName: "deleteEventButton"
            visible: root.editor.hasOriginalEvent
            Layout.fillWidth: true
            Layout.margins: Theme.metrics.space(5)
            Layout.preferredHeight: 46
            Accessible.name: qsTr("Delete event")
            leftPadding: Theme.metrics.space(4)
            rightPadding: Theme.metrics.space(4)
            onClicked: root.editor.requestDelete()
            background: Rectangle {
                radius: height / 2
                color: Qt.alpha(Theme.colors.danger, Theme.isDark ? 0.16 : 0.08)
                border.width: 1
                border.color: Qt.alpha(Theme.colors.danger, 0.3)
            }
            contentItem: RowLayout {
                spacing: Theme.metrics.space(2)
                Symbol {
                    name: "trash"
                    pointSize: Theme.typography.body.pixelSize
                    color: Theme.colors.danger
                }
                Text {
                    text: qsTr("Delete event")
                    textFormat: Text.PlainText
                    font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
                    color: Theme.colors.danger
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
