import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Scenes.RemindersPage

// The buddy of an empty tag just after a click (reminders-buddy-celebrate):
// bounced up, squinting, "Wheee!", its confetti a quarter of the way out.
CanvasBackground {
    implicitWidth: 560
    implicitHeight: 460

    RemindersEmptyState {
        anchors.fill: parent
        state: ({ title: "Nothing tagged #Garden", message: "Reminders with this tag will gather here.", badgeSymbol: "number", hue: "pink", addTitle: "New Reminder" })
        Component.onCompleted: {
            buddy.animator = RemindersPageScene.buddy;
            buddy.confettiHold = 0.45;
            RemindersPageScene.buddy.celebrate();
        }
    }
}
