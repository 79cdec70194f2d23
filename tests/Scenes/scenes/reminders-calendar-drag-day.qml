pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.RemindersCalendar
import Vantle.Scenes.RemindersCalendarDrag

// A week's lane held mid-drag: "Water the plants" picked up on Tuesday and
// carried to Thursday. Its own chip stays dimmed with a dashed outline,
// Thursday is lit and shows the landing slot, and the card, lifted and
// tilted, follows the pointer.
CanvasBackground {
    id: root

    implicitWidth: 820
    implicitHeight: 260

    readonly property RemindersCalendarController controller: RemindersCalendarDragScene.controller
    readonly property ReminderDayDrag dayDrag: RemindersCalendarDragScene.dayDrag
    readonly property ReminderChipLooks looks: RemindersCalendarDragScene.looks
    property Item picked: null

    function hold() {
        const frame = root.picked.mapToItem(root, 0, 0);
        root.dayDrag.beginDrag("plants", "lane", false, Qt.rect(frame.x, frame.y, root.picked.width, root.picked.height), Qt.point(frame.x + 20, frame.y + 10));
        root.dayDrag.updateDrag(Qt.point(frame.x + 120, frame.y + 30));
        root.dayDrag.updateDrag(Qt.point(frame.x + 250, frame.y + 40));
    }
    Component.onCompleted: {
        root.controller.tracker.root = root;
        root.controller.tracker.bounds = Qt.size(root.width, root.height);
        root.dayDrag.rowHeight = Theme.metrics.rowHeight;
        root.dayDrag.space1 = Theme.metrics.space(1);
        Qt.callLater(root.hold);
    }

    Row {
        x: 24
        y: 24
        Repeater {
            model: root.controller.weekDays

            Rectangle {
                id: column
                required property var modelData
                required property int index
                readonly property string isoDay: modelData
                width: 110
                height: 200
                color: Theme.colors.surface
                border.width: Theme.metrics.borderWidth
                border.color: Theme.colors.separator

                Component.onCompleted: root.controller.tracker.registerItem(ReminderDragTracker.Day, column.isoDay, "", column)

                Text {
                    x: Theme.metrics.space(2)
                    y: Theme.metrics.space(1)
                    text: Qt.formatDate(new Date(column.isoDay + "T12:00:00"), "ddd d")
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
                Column {
                    x: Theme.metrics.space(1)
                    y: 28
                    width: column.width - 2 * Theme.metrics.space(1)
                    spacing: Theme.metrics.space(1)
                    Repeater {
                        model: root.controller.dayModel(column.isoDay)
                        Item {
                            id: entry
                            required property string reminderID
                            required property bool isPreview
                            width: parent.width
                            height: Theme.metrics.rowHeight * 0.8
                            ReminderChip {
                                visible: !entry.isPreview
                                anchors.fill: parent
                                look: root.looks.look(entry.reminderID, "lane", false, root.looks.revision)
                                tracker: root.controller.tracker
                                day: column.isoDay
                                reminderID: entry.isPreview ? "" : entry.reminderID
                                inFlight: root.dayDrag.card.present === true && root.dayDrag.card.reminderID === entry.reminderID
                                released: root.dayDrag.card.released === true
                                Component.onCompleted: {
                                    if (entry.reminderID === "plants" && !entry.isPreview)
                                        root.picked = this;
                                }
                            }
                            ReminderLandingSlot {
                                visible: entry.isPreview
                                anchors.fill: parent
                                look: root.looks.look(entry.reminderID, "lane", false, root.looks.revision)
                                Component.onCompleted: {
                                    if (entry.isPreview)
                                        root.controller.tracker.registerItem(ReminderDragTracker.Slot, column.isoDay, "", this);
                                }
                            }
                        }
                    }
                }
                DayDropHighlight {
                    anchors.fill: parent
                    isTargeted: root.dayDrag.card.present === true && root.controller.isDropTarget(column.isoDay)
                }
            }
        }
    }

    ReminderFloatingCard {
        drag: root.dayDrag
        looks: root.looks
    }
}
