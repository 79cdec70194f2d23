pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.Onboarding
import Vantle.OnboardingIntro

// The first step: the animated hero (three rings, three app icons orbiting
// the brand mark), the title, one line of detail and the capsule saying the
// app is running. A tap on the brand mark bounces the hero and plays the
// next note. Everything that moves by itself stands still under reduce motion.
OnboardingScrollSafe {
    id: root

    property OnboardingModel model: null
    property OnboardingActions actions: null
    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property alias taps: hero.taps

    objectName: "welcomeStep"

    Item {
        implicitWidth: Math.max(hero.width, texts.width, capsule.implicitWidth)
        implicitHeight: stack.implicitHeight + Theme.metrics.space(4)

        Column {
            id: stack
            width: parent.width
            spacing: Theme.metrics.space(5)

            OnboardingReveal {
                index: 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: 330
                height: 300

                Item {
                    id: hero
                    objectName: "welcomeHero"
                    width: 330
                    height: 300

                    property int taps: 0
                    property real bounce: 1

                    function tap() {
                        hero.taps += 1;
                        bounceTrack.restart();
                        if (root.model !== null && root.model.playsSound)
                            root.model.playPick(hero.taps);
                    }

                    Item {
                        anchors.fill: parent
                        scale: hero.bounce

                        Repeater {
                            model: 3
                            delegate: Item {
                                id: ripple
                                required property int index
                                readonly property real startPhase: ripple.index / 3
                                property real elapsed
                                readonly property real phase: root.still ? ripple.startPhase : (ripple.startPhase + ripple.elapsed) % 1
                                readonly property var ring: IntroLook.ring(ripple.phase)

                                objectName: "heroRipple" + ripple.index
                                anchors.centerIn: parent
                                width: 320
                                height: 320

                                NumberAnimation on elapsed {
                                    running: !root.still && root.visible
                                    from: 0
                                    to: 1
                                    duration: 3600
                                    loops: Animation.Infinite
                                }
                                Rectangle {
                                    // Inset by the line so the largest ring stays inside its frame.
                                    readonly property real side: ripple.ring.diameter - 1.5
                                    anchors.centerIn: parent
                                    width: side
                                    height: side
                                    radius: side / 2
                                    color: "transparent"
                                    border.width: 1.5
                                    border.color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, ripple.ring.opacity)
                                }
                            }
                        }

                        RadialGlow {
                            anchors.centerIn: parent
                            width: 300
                            height: 300
                            color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.35)
                            radius: 150
                        }

                        TimelineDriver {
                            id: orbitClock
                            kind: TimelineDriver.Burst
                            period: 1
                            activeFraction: 1
                            frameRate: 60
                            running: !root.still && root.visible
                        }

                        Item {
                            id: orbit
                            anchors.fill: parent
                            readonly property real t: IntroLook.orbitTime(orbitClock.time, root.still)

                            Repeater {
                                model: [
                                    { "bundleID": "com.apple.iCal", "symbol": "calendar", "hue": "red" },
                                    { "bundleID": "com.apple.reminders", "symbol": "checklist", "hue": "green" },
                                    { "bundleID": "com.apple.Notes", "symbol": "note.text", "hue": "yellow" }
                                ]
                                delegate: Item {
                                    id: orbiter
                                    required property int index
                                    required property var modelData
                                    readonly property var at: IntroLook.orbit(orbiter.index, orbit.t)

                                    objectName: "heroOrbit" + orbiter.index
                                    width: 44
                                    height: 44
                                    x: (orbit.width - width) / 2 + orbiter.at.x
                                    y: (orbit.height - height) / 2 + orbiter.at.y
                                    z: orbiter.at.z
                                    scale: orbiter.at.scale

                                    ShadowRect {
                                        anchors.fill: parent
                                        anchors.margins: 4
                                        radius: 10
                                        color: Qt.rgba(0, 0, 0, 0.18)
                                        blur: 6
                                        offsetY: 3
                                    }
                                    InstalledAppIcon {
                                        anchors.fill: parent
                                        bundleID: orbiter.modelData.bundleID
                                        fallbackSymbol: orbiter.modelData.symbol
                                        hue: orbiter.modelData.hue
                                        side: 44
                                    }
                                }
                            }

                            HoverTilt {
                                objectName: "welcomeBrandMark"
                                z: 0.5
                                anchors.centerIn: parent
                                width: 132
                                height: 132
                                maxAngle: 14
                                cornerRadius: 34
                                spotlight: true

                                Breathing {
                                    amplitude: 0.012
                                    period: 3.9
                                    width: 132
                                    height: 132

                                    PlainHandButton {
                                        objectName: "brandMarkButton"
                                        width: 132
                                        height: 132
                                        Accessible.name: "Vantle"
                                        contentItem: BrandTile {
                                            side: 132
                                        }
                                        onClicked: hero.tap()
                                    }
                                }
                            }
                        }
                    }

                    // The bounce: up to 1.08 quickly, then back with a little spring.
                    SequentialAnimation {
                        id: bounceTrack
                        readonly property var up: Motion.bouncySpring(0.5, 0)
                        readonly property var back: Motion.bouncySpring(0.5, 0.3)
                        NumberAnimation { target: hero; property: "bounce"; to: 1.08; duration: 140; easing: Motion.easing(bounceTrack.up) }
                        NumberAnimation { target: hero; property: "bounce"; to: 1; duration: 400; easing: Motion.easing(bounceTrack.back) }
                    }
                }
            }

            OnboardingReveal {
                id: texts
                index: 1
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(640, root.width - 2 * Theme.metrics.space(6))

                Column {
                    width: texts.width
                    spacing: Theme.metrics.space(3)

                    // "Welcome to " and the name, painted from the accent to pink.
                    Row {
                        id: title
                        objectName: "welcomeTitle"
                        readonly property string family: Theme.typography.display.family
                        readonly property int size: Math.round(Theme.typography.baseSize * 3.6)
                        anchors.horizontalCenter: parent.horizontalCenter
                        Accessible.role: Accessible.Heading
                        Accessible.name: "Welcome to Vantle"

                        Text {
                            text: "Welcome to "
                            textFormat: Text.PlainText
                            font.family: title.family
                            font.pixelSize: title.size
                            font.bold: true
                            color: Theme.colors.textPrimary
                            Accessible.ignored: true
                        }
                        TextMetrics {
                            id: nameMetrics
                            font.family: title.family
                            font.pixelSize: title.size
                            font.bold: true
                            text: "Vantle"
                        }
                        FontMetrics {
                            id: faceMetrics
                            font.family: title.family
                            font.pixelSize: title.size
                            font.bold: true
                        }
                        Rectangle {
                            id: nameFill
                            objectName: "welcomeTitleName"
                            width: Math.ceil(nameMetrics.advanceWidth) + 2
                            height: Math.ceil(faceMetrics.height)
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Theme.colors.accent }
                                GradientStop { position: 1; color: Theme.palette.color("pink") }
                            }
                            layer.enabled: true
                            layer.effect: MaskEffect {
                                maskSource: Text {
                                    width: nameFill.width
                                    height: nameFill.height
                                    text: "Vantle"
                                    textFormat: Text.PlainText
                                    font.family: title.family
                            font.pixelSize: title.size
                            font.bold: true
                                }
                            }
                            Accessible.ignored: true
                        }
                    }
                    Text {
                        objectName: "welcomeDetail"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Your calendar, reminders and notes, right where you look: in the notch."
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Fonts.weighted(Theme.typography.title, Font.Normal)
                        color: Theme.colors.textSecondary
                    }
                }
            }

            OnboardingReveal {
                id: capsule
                index: 2
                anchors.horizontalCenter: parent.horizontalCenter

                Item {
                    objectName: "welcomeCapsule"
                    readonly property color green: Theme.palette.color("green")
                    implicitWidth: capsuleRow.implicitWidth + 2 * Theme.metrics.space(4)
                    implicitHeight: capsuleRow.implicitHeight + 2 * Theme.metrics.space(2)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: capsuleText.text

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Qt.rgba(parent.green.r, parent.green.g, parent.green.b, Theme.palette.fillOpacity)
                        border.width: Theme.metrics.borderWidth
                        border.color: Qt.rgba(parent.green.r, parent.green.g, parent.green.b, 0.3)
                    }
                    Row {
                        id: capsuleRow
                        anchors.centerIn: parent
                        spacing: Theme.metrics.space(2)
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark.shield.fill"
                            pointSize: 14
                            color: Theme.palette.color("green")
                        }
                        Text {
                            id: capsuleText
                            objectName: "welcomeCapsuleText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: IntroLook.welcomeCapsule(root.actions !== null && root.actions.canOpenNotch,
                                                           root.actions !== null && root.actions.trayAvailable)
                            textFormat: Text.PlainText
                            font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                            color: Theme.colors.textPrimary
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
