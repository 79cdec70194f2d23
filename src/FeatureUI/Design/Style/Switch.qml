import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A capsule track in the accent colour when on, a white knob with a soft edge.
T.Switch {
    id: control

    readonly property ThemeView theme: ThemeScope.theme
    // The switch drawn smaller or larger by this factor (track, knob, borders
    // and padding), without a transform: a scaled rounded rectangle is drawn
    // apart from every other one.
    property real size: 1

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
        implicitIndicatorHeight + topPadding + bottomPadding)
    padding: theme.metrics.space(1) * size
    spacing: theme.metrics.space(2)
    opacity: enabled ? 1 : 0.45
    font: theme.typography.body
    AccessibleHint.defaultName: control.text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 36 * control.size
        implicitHeight: 20 * control.size
        x: control.text ? control.width - width - control.rightPadding : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        // The muted surface alone nearly matches a dark card; the separator laid over it keeps the
        // off track visible in both appearances.
        color: control.checked ? control.theme.colors.accent : Qt.tint(control.theme.colors.surfaceMuted, control.theme.colors.separator)
        border.width: control.checked ? 0 : control.theme.metrics.borderWidth * control.size
        border.color: control.theme.colors.separator

        FocusRing {
            shown: control.visualFocus
            innerRadius: parent.radius
        }
        Rectangle {
            readonly property real inset: 2 * control.size
            x: control.checked ? parent.width - width - inset : inset
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            color: "white"
            border.width: control.theme.metrics.borderWidth * control.size
            border.color: control.theme.colors.cardBorder
            Behavior on x {
                enabled: !control.pressed
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    contentItem: Text {
        rightPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.theme.colors.textPrimary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
