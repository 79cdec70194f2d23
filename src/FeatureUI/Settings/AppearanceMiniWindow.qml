import QtQuick
import Vantle.Theming

// A tiny window of one theme document, "light" or "dark": the sidebar strip
// and two cards on the canvas, drawn from that document's tokens with the
// user's preferences, never the window's own. It fills what it is given.
Item {
    id: root

    property string appearance: "light"
    readonly property ThemeView tokens: Theme.preview(root.appearance)

    Accessible.ignored: true

    Rectangle {
        id: sidebar
        width: 22
        height: root.height
        gradient: Gradient {
            GradientStop { position: 0; color: root.tokens.colors.sidebarTop }
            GradientStop { position: 1; color: root.tokens.colors.sidebarBottom }
        }
    }
    Rectangle {
        x: sidebar.width
        width: Math.max(0, root.width - sidebar.width)
        height: root.height
        gradient: Gradient {
            GradientStop { position: 0; color: root.tokens.colors.canvasTop }
            GradientStop { position: 1; color: root.tokens.colors.canvasBottom }
        }

        Column {
            x: 6
            y: 6
            width: Math.max(0, parent.width - 12)
            spacing: 4
            Rectangle {
                width: parent.width
                height: Math.max(0, (root.height - 12 - 4) / 2)
                radius: 3
                color: root.tokens.colors.surfaceElevated
            }
            Rectangle {
                width: parent.width
                height: Math.max(0, (root.height - 12 - 4) / 2)
                radius: 3
                color: root.tokens.colors.surface
            }
        }
    }
}
