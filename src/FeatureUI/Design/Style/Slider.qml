import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// A thin track filled with the accent up to a round white knob; dimmed to
// 0.45 when disabled, like every control of the style.
T.Slider {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 2
    opacity: enabled ? 1 : 0.45

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "sliderTrack"
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: height / 2
        // As the switch's off track: the separator over the muted surface, visible on a dark card.
        color: Qt.tint(control.theme.colors.surfaceMuted, control.theme.colors.separator)
        border.width: control.theme.metrics.borderWidth
        border.color: control.theme.colors.separator

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: control.theme.colors.accent
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        color: "white"
        border.width: control.theme.metrics.borderWidth
        border.color: control.theme.colors.cardBorder
    }
}
