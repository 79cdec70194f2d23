import QtQuick
import Vantle.NotchKit
import Vantle.Notch

// The notch panel's root: the silhouette; while expanded, the panel's
// content, made anew at each expansion and removed on collapse; while
// collapsed with a focus timer running or paused, the timer's ring and
// countdown in the wings the window widens the notch by.
Item {
    id: root

    property notchContext context
    property NotchPanelModel panelModel
    property NotchPanelActions panelActions
    // Today's agenda and the focus timer, from the application.
    property var agenda: null
    property var focusTimer: null

    // A little after start-up, out of the first frame's way, the views the
    // panel loads when it opens are compiled, then the content is made and
    // drawn unseen (twice) so the first opening is as quick as the later ones.
    Component.onCompleted: contentView.loading.scheduleWarmUps()
    Connections {
        target: contentView.loading
        function onPrepareViewsRequested() {
            NotchTabInfo.prepareViews(root);
        }
    }

    NotchContentView {
        id: contentView
        anchors.fill: parent
        context: root.context
        content: Component {
            // The notch view instantiates this component in its own context,
            // so it cannot be bound; the root stays in scope.
            NotchPanelContent {
                model: root.panelModel // qmllint disable unqualified
                actions: root.panelActions // qmllint disable unqualified
                agenda: root.agenda // qmllint disable unqualified
                focusTimer: root.focusTimer // qmllint disable unqualified
                menuBarHeight: root.context.topInset // qmllint disable unqualified
                notchGap: root.context.notchSize.width // qmllint disable unqualified
            }
        }
        accessory: Component {
            NotchTimerActivityView {
                timer: root.focusTimer // qmllint disable unqualified
                notchWidth: root.context.notchSize.width // qmllint disable unqualified
            }
        }
    }
}
