pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// The label of a pop-up menu in a pill: always the neutral, resting look
// (the menu gives its own feedback). Its title takes its own width up to
// 150 points and truncates beyond.
EditorPillChrome {
    id: root

    property string title
    property string systemImage
    property color iconTint: Theme.colors.textPrimary

    RowLayout {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: Theme.metrics.space(2)

        Symbol {
            name: root.systemImage
            pointSize: Theme.typography.body.pixelSize
            color: root.iconTint
        }
        Text {
            objectName: "menuPillTitle"
            Layout.preferredWidth: Math.min(implicitWidth, 150)
            text: root.title
            textFormat: Text.PlainText
            color: root.foreground
            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Symbol {
            name: "chevron.down"
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textSecondary
        }
    }
}
