pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The card every celebration rests on: a progress ring with a checkmark,
// the title and subtitle, and a row of equal buttons (the first primary).
// No background and no motion of its own: the style drives `ringProgress`
// and `contentReveal` and decides what a button does after `action`.
Item {
    id: root

    property string title
    property string subtitle
    // [{ action, title, symbol }], in order.
    property var actions: []
    // Drawn on the black notch ("notch") or on a theme-coloured card ("theme").
    property string surface: "theme"
    property real ringProgress: 0
    property real contentReveal: 0

    signal action(int action)

    readonly property bool notchSurface: surface === "notch"

    width: 340
    height: 200
    implicitWidth: 340
    implicitHeight: 200

    // Centred in the card, inside its padding.
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.metrics.space(5)
        spacing: Theme.metrics.space(3)

        Row {
            id: header
            width: parent.width
            spacing: Theme.metrics.space(3)

            Item {
                id: ring
                objectName: "celebrationRing"
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter

                Canvas {
                    id: arc
                    anchors.fill: parent
                    property real progress: root.ringProgress
                    property color accent: Theme.colors.accent
                    onProgressChanged: requestPaint()
                    onAccentChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        const r = (width - 6) / 2;
                        ctx.lineWidth = 6;
                        ctx.strokeStyle = Qt.rgba(accent.r, accent.g, accent.b, 0.18);
                        ctx.lineCap = "butt";
                        ctx.beginPath();
                        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
                        ctx.stroke();
                        const p = Math.max(0, Math.min(1, progress));
                        if (p > 0) {
                            ctx.strokeStyle = accent;
                            ctx.lineCap = "round";
                            ctx.beginPath();
                            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * p);
                            ctx.stroke();
                        }
                    }
                }
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    pointSize: 24
                    fill: true
                    color: Theme.colors.accent
                    opacity: root.contentReveal
                    scale: 0.6 + 0.4 * root.contentReveal
                }
            }

            Column {
                width: parent.width - ring.width - header.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(1)
                opacity: root.contentReveal
                transform: Translate {
                    y: (1 - root.contentReveal) * 8
                }

                Text {
                    objectName: "celebrationTitle"
                    width: parent.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Fonts.weighted(Theme.typography.title, Font.Bold)
                    color: root.notchSurface ? "white" : Theme.colors.textPrimary
                }
                Text {
                    objectName: "celebrationSubtitle"
                    width: parent.width
                    text: root.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.typography.callout
                    color: root.notchSurface ? Qt.rgba(1, 1, 1, 0.68) : Theme.colors.textSecondary
                }
            }
        }

        Row {
            id: buttons
            width: parent.width
            spacing: Theme.metrics.space(2)
            opacity: root.contentReveal
            transform: Translate {
                y: (1 - root.contentReveal) * 12
            }

            Repeater {
                model: root.actions

                CelebrationCardButton {
                    required property var modelData
                    required property int index
                    width: (buttons.width - buttons.spacing * (root.actions.length - 1)) / Math.max(1, root.actions.length)
                    title: modelData.title
                    symbol: modelData.symbol
                    primary: index === 0
                    notchSurface: root.notchSurface
                    buttonName: "celebrationButton" + index
                    onClicked: root.action(modelData.action)
                }
            }
        }
    }
}
