pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Onboarding

// The strip across the top of the tour: the five chapter segments in the
// centre, "Skip tour" and the sound toggle at the trailing edge.
Item {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null
    readonly property var segments: {
        root.model?.step;
        root.model?.furthestStep;
        return OnboardingChapters.segments(root.model);
    }

    implicitHeight: 64

    Row {
        anchors.centerIn: parent
        spacing: Theme.metrics.space(4)

        Repeater {
            model: root.segments

            PlainHandButton {
                id: segment
                required property var modelData
                property bool isHovered: false
                readonly property var info: segment.modelData

                objectName: "chapterSegment" + segment.info.chapter
                enabled: segment.info.isReachable
                Accessible.name: qsTr("%1 section").arg(segment.info.title)
                Accessible.description: segment.info.value
                onClicked: OnboardingChapters.open(root.model, segment.info.chapter)

                HoverHandler {
                    onHoveredChanged: segment.isHovered = hovered
                }

                contentItem: Column {
                    spacing: Theme.metrics.space(2)

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: segment.info.title
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, segment.info.isCurrent ? Font.DemiBold : Font.Medium)
                        color: segment.info.isCurrent ? Theme.colors.textPrimary
                            : (segment.isHovered && segment.info.isReachable ? Theme.colors.textSecondary : Theme.colors.textTertiary)
                    }

                    Item {
                        width: 72
                        height: 4

                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: Theme.colors.textTertiary
                            opacity: 0.22
                        }

                        Rectangle {
                            objectName: "segmentFill"
                            property real fill: segment.info.fill
                            width: 72 * fill
                            height: 4
                            radius: 2
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Qt.alpha(Theme.colors.accent, 0.75) }
                                GradientStop { position: 1; color: Theme.colors.accent }
                            }
                            // The progress glows in the accent while there is any
                            // (drawn behind the bar).
                            ShadowRect {
                                objectName: "segmentGlow"
                                anchors.fill: parent
                                z: -1
                                shape: ShadowRect.Capsule
                                blur: 4
                                color: Theme.colors.accent
                                opacity: parent.fill > 0 ? 0.5 : 0
                            }
                            Behavior on fill {
                                NumberAnimation {
                                    duration: Motion.duration(Motion.spring(0.5, 0.8))
                                    easing: Motion.easing(Motion.spring(0.5, 0.8))
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(5)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(3)

        PlainHandButton {
            id: skip
            property bool isHovered: false

            objectName: "skipTour"
            visible: root.model !== null && root.model.step !== "finish"
            implicitHeight: 28
            leftPadding: Theme.metrics.space(3)
            rightPadding: Theme.metrics.space(3)
            Accessible.name: qsTr("Skip tour")
            onClicked: if (root.actions !== null) root.actions.skip()

            HoverHandler {
                onHoveredChanged: skip.isHovered = hovered
            }
            HoverToolTip {
                text: qsTr("End the tour now")
                shown: skip.isHovered
            }

            background: Rectangle {
                radius: height / 2
                color: Theme.colors.surfaceMuted
                opacity: skip.isHovered ? 1 : 0.6
            }

            contentItem: Text {
                text: qsTr("Skip tour")
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                font: Fonts.weighted(Theme.typography.caption, Font.Medium)
                color: skip.isHovered ? Theme.colors.textPrimary : Theme.colors.textSecondary
            }
        }

        OnboardingSoundToggle {
            model: root.model
        }
    }
}
