import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor

// The event editor's card in a bare sheet (no host card, padding or shadow;
// the dim stays): the header tile, title, the strip and a fields row.
CanvasBackground {
    implicitWidth: 1000
    implicitHeight: 720

    SheetHost { id: host }

    Component {
        id: sheet
        Item {
            property bool sheetBare: true
            implicitWidth: 640
            implicitHeight: card.implicitHeight
            EventEditorCard {
                id: card
                width: parent.width
                ColumnLayout {
                    width: 640
                    spacing: Theme.metrics.space(4)
                    Item { Layout.preferredHeight: Theme.metrics.space(3) }
                    RowLayout {
                        Layout.leftMargin: Theme.metrics.space(5)
                        Layout.rightMargin: Theme.metrics.space(5)
                        spacing: Theme.metrics.space(3)
                        EventHeaderIconTile { systemImage: "calendar"; tint: Theme.colors.accent }
                        Column {
                            Layout.fillWidth: true
                            Text {
                                text: "New Event"
                                font: Fonts.weighted(Theme.typography.title, Font.Bold)
                                color: Theme.colors.textPrimary
                            }
                            Text {
                                text: "Work"
                                font: Theme.typography.callout
                                color: Theme.colors.textSecondary
                            }
                        }
                        EditorCircleButton { systemImage: "xmark"; accessibilityLabel: "Close" }
                    }
                    EditorTitleField {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.metrics.space(5)
                        Layout.rightMargin: Theme.metrics.space(5)
                        placeholder: "Event title"
                        accessibilityLabel: "Title"
                        text: "Design review"
                    }
                    EventTimelineStrip {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.metrics.space(3)
                        Layout.rightMargin: Theme.metrics.space(3)
                        start: new Date(2026, 11, 16, 9, 0)
                        end: new Date(2026, 11, 16, 10, 0)
                        title: "Design review"
                        EventDurationPillLabel { title: "1 hr" }
                    }
                    RowLayout {
                        Layout.leftMargin: Theme.metrics.space(5)
                        Layout.rightMargin: Theme.metrics.space(5)
                        spacing: Theme.metrics.space(3)
                        EventDetailField {
                            title: "Location"
                            EventFieldChrome {
                                isFocused: true
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Room 4.12"
                                    font: Theme.typography.body
                                    color: Theme.colors.textPrimary
                                }
                            }
                        }
                        EventDetailField {
                            title: "Alert"
                            EventFieldValueLabel { title: "15 minutes before" }
                        }
                        EventDetailField {
                            title: "Repeat"
                            EventFieldValueLabel { title: "Never" }
                        }
                    }
                    Item { Layout.preferredHeight: Theme.metrics.space(3) }
                }
            }
        }
    }

    Component.onCompleted: host.present(sheet, {})
}
