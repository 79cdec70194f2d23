import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The empty state's buddy with the pointer resting on it (reminders-buddy-hover):
// leaning, the sparkles grown and turned, the dots moved out, "Hi there!".
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 460

    RemindersEmptyState {
        anchors.fill: parent
        state: ({ title: "All clear!", message: "No reminders here. Time for a little break.", badgeSymbol: "checkmark", hue: "green", addTitle: "New Reminder" })
        Component.onCompleted: {
            buddy.animator = RemindersPageScene.buddy;
            buddy.showsHover = true;
        }
    }
}
